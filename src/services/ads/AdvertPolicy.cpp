/*
 * Decides whether an advert may be shown and turns the service's report into the caller's
 * callbacks. Settings, saved data, counters and the time of the last interstitial all come through
 * the shared host, so the gates and the report handlers work on the same state. Show requests
 * first pass the no-ads and editor checks, then go to the service with a guarded callback that
 * updates counters and times before it runs the caller's actions.
 */
#include "services/ads/AdvertPolicy.h"

#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/time/Application.h"
#include "engine/time/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace Korvo {

namespace {
void Run(const AdvertPolicy::Action& action) {
    if (action) action();
}

/// An advert service may report one show more than once (a late close after the reward);
/// only the first report decides, so no callback can run twice.
class OnceGuard {
  public:
    bool First() {
        if (*m_Done) return false;
        *m_Done = true;
        return true;
    }

  private:
    // Shared rather than a plain bool, because a std::function may be copied with its captures:
    // every copy must see that a report was already taken.
    std::shared_ptr<bool> m_Done = std::make_shared<bool>(false);
};
}  // namespace

bool AdvertPolicy::IsCanShowFullAds() {
    IAdsService* ads = m_Host->Ads();
    return ads && ads->IsLoaded(AdsEnum::INTERSTITIAL);
}

bool AdvertPolicy::IsAdsAllowed() {
    return !m_Host->Config().IsNoAds && !m_Host->Data().isNoAds;
}

// On a report, `canShowCallback` or `cantShowCallback` runs before `closeCallback`. When adverts
// are off, or in the editor, only `closeCallback` runs and nothing is counted.
void AdvertPolicy::ShowFullAds(Action closeCallback, Action canShowCallback, Action cantShowCallback) {
    if (!IsAdsAllowed() || engine::Application::isEditor()) {
        Run(closeCallback);
        return;
    }
    IAdsService* ads = m_Host->Ads();
    if (!ads) {
        engine::Log::Warning("interstitial: no advert service is bound");
        Run(cantShowCallback);
        Run(closeCallback);
        return;
    }
    // The callback holds the host itself and not `this`, so a late report still works after the
    // policy is gone.
    std::shared_ptr<IAdvertHost> host = m_Host;
    OnceGuard once;
    ads->Show(AdsEnum::INTERSTITIAL, [host, once, closeCallback, canShowCallback,
                                      cantShowCallback](const AdsEventArgs& args) mutable {
        if (!once.First()) return;
        if (args.isSuccess()) {
            const int count = host->PushCounted(SHOW_FULL_AD);
            host->LastFullAdsTime() = engine::Time::realtimeSinceStartup();
            // Equality makes the milestone event go out at the count of 50 alone, not at 51 and
            // after.
            if (count == INTER_MILESTONE) host->PushCounted(INTER_50);
            Run(canShowCallback);
        } else {
            Run(cantShowCallback);
        }
        Run(closeCallback);
    });
}

bool AdvertPolicy::IsCoolDownOver(float timeCondition) {
    const float last = m_Host->LastFullAdsTime();
    // A negative time means no advert has been recorded yet, so there is nothing to wait for. With
    // a last time of 100 and a condition of 30, the answer turns true at 130.
    return last < 0 || engine::Time::realtimeSinceStartup() - last >= timeCondition;
}

bool AdvertPolicy::IsCanShowFullAdsWithTime(float timeCondition) {
    return IsCoolDownOver(timeCondition) && IsCanShowFullAds();
}

bool AdvertPolicy::ShowFullAdsWithTime(float timeCondition, Action closeCallback, Action canShowCallback) {
    if (IsAdsAllowed() && IsCoolDownOver(timeCondition)) {
        // True means the request was passed on, not that an advert appeared: a failed show still
        // ends in `closeCallback`.
        ShowFullAds(std::move(closeCallback), std::move(canShowCallback), nullptr);
        return true;
    }
    Run(closeCallback);
    return false;
}

// Here `closeCallback` is the paying outcome and `skipCallback` the other. The editor and both
// no-ads switches checked here pay at once without an advert.
void AdvertPolicy::ShowRewardAds(Action closeCallback, Action skipCallback, bool isResetInterCD) {
    if (engine::Application::isEditor() || m_Host->Config().IsNoAds || m_Host->Data().isNoAdsReward) {
        Run(closeCallback);
        return;
    }
    engine::Log::Info("Show reward ads");
    IAdsService* ads = m_Host->Ads();
    if (ads && ads->IsLoaded(AdsEnum::REWARD)) {
        std::shared_ptr<IAdvertHost> host = m_Host;
        OnceGuard once;
        ads->Show(AdsEnum::REWARD, [host, once, closeCallback, skipCallback,
                                    isResetInterCD](const AdsEventArgs& args) mutable {
            if (!once.First()) return;
            if (args.isSuccess()) {
                // A successful report restarts the interstitial cool-down, unless the caller opted
                // out, so an interstitial does not follow closely on a rewarded advert. This and
                // the count below apply even if the player skipped; the skip only decides which
                // callback runs.
                if (isResetInterCD) host->LastFullAdsTime() = engine::Time::realtimeSinceStartup();
                if (host->PushCounted(SHOW_REWARD_AD) == REWARD_MILESTONE) host->PushCounted(REWARD_15);
                if (!args.isSkip()) {
                    Run(closeCallback);
                    return;
                }
            }
            Run(skipCallback);
        });
        return;
    }
    if (m_Host->Data().isInterFallbackForReward) {
        // The actions change places: the reward is passed as `canShowCallback`, so it is paid when
        // the interstitial is shown, and `skipCallback` runs when it cannot be.
        ShowFullAds(nullptr, std::move(closeCallback), std::move(skipCallback));
        return;
    }
    Run(skipCallback);
}

bool AdvertPolicy::IsRewardLoaded(bool editorAnswer) {
    if (engine::Application::isEditor()) return editorAnswer;
    IAdsService* ads = m_Host->Ads();
    return ads && ads->IsLoaded(AdsEnum::REWARD);
}

bool AdvertPolicy::IsConfigNoAds() {
    engine::Log::Info("config:" + m_Host->Config().ToLogString());
    return m_Host->Config().IsNoAds;
}

void AdvertPolicy::ActiveNoAds(bool isActive) {
    // The flag must change before the banner call, which reads it: when switching no-ads off, an
    // old true value would stop the banner from coming back.
    m_Host->Data().isNoAds = isActive;
    m_Host->SaveData();
    SetActiveBanner(AdsEnum::BANNER_TOP, !isActive);
}

void AdvertPolicy::SetActiveBanner(AdsEnum, bool isActive) {
    // Only showing is blocked by the flag; hiding goes through, which ActiveNoAds relies on.
    if (m_Host->Data().isNoAds && isActive) return;
    IAdsService* ads = m_Host->Ads();
    if (!ads) return;
    if (isActive) {
        ads->Show(AdsEnum::BANNER_BOTTOM, nullptr);
    } else {
        ads->Hide(AdsEnum::BANNER_BOTTOM);
    }
}

float AdvertPolicy::GetBannerHeight(const engine::CanvasScaler& canvasScaler) {
    const float scale = canvasScaler.transform().localScale().y;
    IAdsService* ads = m_Host->Ads();
    const float banner = ads ? ads->GetBannerHeight() : 0.f;
    engine::Log::Info("m_Ads.GetBannerHeight() : " + std::to_string(banner));
    // For a safe area offset of 34, a banner of 150 and a scale of 1.5 the result is 34 + 100 =
    // 134.
    engine::Log::Info(std::to_string(scale));
    // A scaler whose transform was never scaled would divide by zero; treat it as unit scale.
    return engine::Canvas::safeArea().y + banner / (scale != 0.f ? scale : 1.f);
}

}  // namespace Korvo
