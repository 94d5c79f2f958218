// Interstitial and rewarded adverts: loads with their capped reloads, shows, and the SDK's
// reports, all handled on the main thread.
#include "engine/sdk/AdNetwork.h"
#include "services/ads/ApplovinModule.h"

namespace Korvo {

using engine::AdFormat;

// An empty unit id is answered through the passed callback before the slot is touched, so a
// request already pending keeps its own. While a load is in flight the new callback replaces the
// stored one and gets that load's result; the SDK is not asked twice.
void ApplovinModule::LoadInterstitial(Callback callback) {
    AdsStateData& s = m_FullAdsState;
    if (m_Config.interstitialID.empty()) return ReportNow(callback, AdsEventArgs::FAIL_NO_ID);
    s.onLoad = std::move(callback);  // a newer request takes over a pending one
    if (s.isLoading) return;
    if (IsLoaded(AdsEnum::INTERSTITIAL)) return Report(s.onLoad, AdsEventArgs::DONE);
    s.isLoading = true;
    s.isLoaded = false;
    s.isWaitToShow = false;
    m_Sdk.Load(AdFormat::Interstitial, m_Config.interstitialID);
}

void ApplovinModule::LoadReward(Callback callback) {
    AdsStateData& s = m_RewardAdsState;
    if (m_Config.rewardID.empty()) return ReportNow(callback, AdsEventArgs::FAIL_NO_ID);
    s.onLoad = std::move(callback);
    // Returning while isLoading is set keeps a single rewarded load in flight.
    if (s.isLoading || IsLoaded(AdsEnum::REWARD)) return;
    s.isLoading = true;
    s.isLoaded = false;
    m_Sdk.Load(AdFormat::Rewarded, m_Config.rewardID);
}

void ApplovinModule::ShowInterstitial(Callback callback) {
    m_FullAdsState.isWaitToShow = true;
    // The refusal goes to the passed callback directly, so the stored onShow of an earlier show is
    // left alone.
    if (!IsLoaded(AdsEnum::INTERSTITIAL)) return ReportNow(callback, AdsEventArgs::FAIL);
    m_FullAdsState.onShow = std::move(callback);
    // The callback is stored and the clock started before the SDK is called, so whatever it
    // reports about this show finds both in place.
    StartShowClock(AdsEnum::INTERSTITIAL);
    m_Sdk.Show(AdFormat::Interstitial, m_Config.interstitialID);
}

void ApplovinModule::ShowReward(Callback callback) {
    if (!IsLoaded(AdsEnum::REWARD)) return ReportNow(callback, AdsEventArgs::FAIL_NOT_LOADED);
    m_RewardAdsState.onShow = std::move(callback);
    StartShowClock(AdsEnum::REWARD);
    m_Sdk.Show(AdFormat::Rewarded, m_Config.rewardID);
}

void ApplovinModule::OnInterLoaded() {
    AdsStateData::DebugLog("InterstitialAd_OnAdLoaded");
    m_FullAdsState.isLoading = false;
    m_FullAdsState.isLoaded = true;
    Report(m_FullAdsState.onLoad, AdsEventArgs::DONE);
}

void ApplovinModule::OnInterLoadFailed(int code) {
    AdsStateData::DebugLog("InterstitialAd_OnAdFailedToLoad : " + std::to_string(code));
    OnLoadFailed(AdsEnum::INTERSTITIAL, m_FullAdsState, m_LoadFullAdCount,
                 "Reload full ad after failed to load:");
}

// The caller passes its own kind's state and counter, so the two kinds use up their reloads
// separately. With MAX_RELOADS at 3, the first three failures raise the counter to 1, 2 and 3 and
// reload; the fourth finds 3 >= 3 and only reports. A successful load does not lower the counter.
void ApplovinModule::OnLoadFailed(AdsEnum type, AdsStateData& state, int& reloads, const char* reloadLog) {
    // Must be cleared before the reload below, which would otherwise return early as still
    // loading.
    state.isLoading = false;
    state.isLoaded = false;
    // Reported before the reload, because Load puts its null callback into the same onLoad slot
    // and the waiting caller would get no answer.
    Report(state.onLoad, AdsEventArgs::FAIL);
    if (reloads >= MAX_RELOADS) return;
    ++reloads;
    AdsStateData::DebugLog(reloadLog + std::to_string(reloads));
    Load(type, nullptr);
}

void ApplovinModule::OnInterHidden() {
    AdsStateData::DebugLog("InterstitialAd_OnAdClosed");
    // Both kinds share one show clock, so a close stops it only if its own kind started it last.
    if (m_ShowType == AdsEnum::INTERSTITIAL) m_ShowStartedAt = -1;
    m_FullAdsState.isLoading = false;
    m_FullAdsState.isLoaded = false;
    Report(m_FullAdsState.onShow, AdsEventArgs::DONE);
    // This reload is not counted against MAX_RELOADS; only failed loads raise the counter.
    if (m_IsAutoReload) Load(AdsEnum::INTERSTITIAL, nullptr);
}

void ApplovinModule::OnInterDisplayFailed(int code) {
    AdsStateData::DebugLog("InterstitialAd_OnAdFailedToDisplay " + std::to_string(code));
    if (m_ShowType == AdsEnum::INTERSTITIAL) m_ShowStartedAt = -1;
    Report(m_FullAdsState.onShow, AdsEventArgs::FAIL);
    m_FullAdsState.isLoading = false;
    m_FullAdsState.isLoaded = false;
    if (m_IsAutoReload) Load(AdsEnum::INTERSTITIAL, nullptr);
}

void ApplovinModule::OnRewardLoaded() {
    AdsStateData::DebugLog("RewardedAdsView_OnAdLoaded");
    m_RewardAdsState.isLoaded = true;
    m_RewardAdsState.isLoading = false;
    Report(m_RewardAdsState.onLoad, AdsEventArgs::DONE);
}

void ApplovinModule::OnRewardLoadFailed(int code) {
    AdsStateData::DebugLog("RewardedAdsView_OnAdFailedToLoad : " + std::to_string(code));
    OnLoadFailed(AdsEnum::REWARD, m_RewardAdsState, m_LoadRewardCount, "Reload reward after failed to load:");
}

void ApplovinModule::OnRewardDisplayFailed(int code) {
    if (m_ShowType == AdsEnum::REWARD) m_ShowStartedAt = -1;
    m_RewardAdsState.isLoaded = false;
    m_RewardAdsState.isLoading = false;
    AdsStateData::DebugLog("RewardedAdsView_OnAdFailedToShow : " + std::to_string(code));
    Report(m_RewardAdsState.onShow, AdsEventArgs::FAIL);
}

// The paying result comes from this event and not from the close. The show clock is left running
// here, since the advert is still waiting for its closing report.
void ApplovinModule::OnRewardReceived() {
    // Cleared by the report: an SDK that repeats the event pays once.
    Report(m_RewardAdsState.onShow, AdsEventArgs::DONE_NO_SKIP);
}

void ApplovinModule::OnRewardHidden() {
    AdsStateData::DebugLog("RewardedAdsView_OnAdClosed");
    if (m_ShowType == AdsEnum::REWARD) m_ShowStartedAt = -1;
    m_RewardAdsState.isLoaded = false;
    m_RewardAdsState.isLoading = false;
    // Closed before the reward: nothing is reported. The request is kept, as some SDKs send
    // the reward after the close; the report clears it, so it pays once at most.
    if (m_IsAutoReload) Load(AdsEnum::REWARD, nullptr);
}

}  // namespace Korvo
