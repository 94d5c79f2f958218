/*
 * Adapts the advert SDK to load, show and hide requests that answer through callbacks. Init sets
 * the key and waits for the SDK's initialized event; until that has been handled, Load and Show
 * report FAIL. After it, SDK events are filtered by advert unit, moved through the dispatcher and
 * handed to the module, which keeps separate states for interstitial and rewarded adverts. Update
 * watches the time since a show began and gives the show up if no report arrives before the
 * timeout.
 */
#include "services/ads/ApplovinModule.h"

#include "engine/platform/Network.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "engine/time/Time.h"
#include "services/controller/RuntimePlatform.h"

namespace Korvo {

namespace {

// Text made only of blanks gives an empty string, so a blank id counts as missing in the later
// empty() checks. For " \tabc\n" the first and last kept positions are 2 and 4, and substr(2, 3)
// gives "abc".
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

AdsPlatformConfig ApplovinModule::PlatformConfig(const AdsConfig& adsConfig) {
    // A copy, so trimming and the key override leave the caller's configuration as it was.
    AdsPlatformConfig platform = RuntimePlatform::IsAndroid() ? adsConfig.android : adsConfig.ios;
    platform.appID = Trim(platform.appID);
    platform.bannerID = Trim(platform.bannerID);
    platform.interstitialID = Trim(platform.interstitialID);
    platform.rewardID = Trim(platform.rewardID);
    // The key is a setting over the authored one (an empty setting: no key, adverts off).
    if (auto key = engine::Settings::Get(SDK_KEY_SETTING)) platform.appID = Trim(*key);
    return platform;
}

// m_Alive holds a pointer to this module, and event handlers keep only weak references to it. Once
// it is released, work still waiting in the dispatcher finds nothing to lock and does nothing.
ApplovinModule::ApplovinModule(engine::AdNetwork& sdk, std::shared_ptr<MainThreadDispatcher> dispatcher)
    : m_Sdk(sdk), m_Dispatcher(std::move(dispatcher)), m_Alive(std::make_shared<ApplovinModule*>(this)) {}

ApplovinModule::~ApplovinModule() {
    // The stored functions refer to the SDK's events, so the SDK object must outlive this module.
    for (const auto& unsubscribe : m_Unsubscribe) unsubscribe();
}

// Subscribes `handler` to one SDK event for one advert unit and records how to undo it. The SDK
// may raise events away from the main thread, so the handler goes through the dispatcher and the
// module is looked up only when it runs.
template <class Event, class Handler>
void ApplovinModule::On(Event& event, const std::string& adUnitId, Handler handler) {
    std::weak_ptr<ApplovinModule*> alive = m_Alive;
    std::shared_ptr<MainThreadDispatcher> dispatcher = m_Dispatcher;
    const int id =
        event.Subscribe([alive, dispatcher, adUnitId, handler](const auto& info, const auto&... rest) {
            // Units of one format share an event, so reports about another unit are dropped before
            // they reach the queue.
            if (info.adUnitId != adUnitId) return;
            // The event data is copied into the queued function, because the references may no
            // longer be valid when it runs.
            dispatcher->Enqueue([alive, handler, info, rest...] {
                if (auto module = alive.lock()) handler(**module, info, rest...);
            });
        });
    m_Unsubscribe.push_back([&event, id] { event.Unsubscribe(id); });
}

void ApplovinModule::Init(const AdsConfig& adsConfig, bool isAcceptConsent, bool isAutoReload,
                          std::function<void(bool)> afterInitCallback) {
    m_Config = PlatformConfig(adsConfig);
    m_IsAutoReload = isAutoReload;
    m_IsAcceptConsent = isAcceptConsent;
    // Without a key m_IsInit stays false, so later Load and Show calls report FAIL and never reach
    // the SDK.
    if (m_Config.appID.empty()) {
        engine::Log::Error("Ads: no SDK key configured; adverts stay off");
        return;
    }
    m_Sdk.SetSdkKey(m_Config.appID);
    if (engine::PreferenceStore::Instance().GetInt(APPLOVIN_VERBOSE_LOGGING, 0) != 0)
        m_Sdk.SetVerboseLogging(true);
    std::weak_ptr<ApplovinModule*> alive = m_Alive;
    std::shared_ptr<MainThreadDispatcher> dispatcher = m_Dispatcher;
    // Subscribed before Initialize, so the event is caught even if the SDK raises it during that
    // call.
    const int id = m_Sdk.initialized.Subscribe([alive, dispatcher, afterInitCallback](const auto&) {
        // Handled on the main thread: the callback starts the game's advert loads.
        dispatcher->Enqueue([alive, afterInitCallback] {
            if (auto module = alive.lock()) (*module)->OnInitialized(afterInitCallback);
        });
    });
    m_Unsubscribe.push_back([this, id] { m_Sdk.initialized.Unsubscribe(id); });
    m_Sdk.Initialize();
}

void ApplovinModule::OnInitialized(const std::function<void(bool)>& afterInitCallback) {
    if (m_IsInit) return;  // the SDK raises it again for a later Initialize of its own
    m_IsInit = true;
    m_Sdk.SetHasUserConsent(true);
    // The flag and the subscriptions must both be in place before the callback below: it may load
    // adverts at once, and Load would fail without the flag, while the SDK's answer would go
    // unheard without the handlers.
    Subscribe();
    if (afterInitCallback) afterInitCallback(true);
}

// Banner events are only logged, since banner requests are answered at the call itself.
// Interstitial and rewarded events go to the module's own handlers, because those adverts load and
// close some time after the request.
void ApplovinModule::Subscribe() {
    using M = ApplovinModule;
    engine::BannerAdEvents& banner = m_Sdk.bannerEvents;
    const std::string& bannerId = m_Config.bannerID;
    On(banner.clicked, bannerId, [](M&, auto&) { AdsStateData::DebugLog("BannerAd_OnAdClicked"); });
    On(banner.loaded, bannerId, [](M&, auto&) { AdsStateData::DebugLog("BannerAd_OnAdLoaded"); });
    On(banner.loadFailed, bannerId, [](M&, auto&, const engine::AdError& e) {
        AdsStateData::DebugLog("BannerAd_OnAdFailedToLoad:" + std::to_string(e.code));
    });
    On(banner.expanded, bannerId, [](M&, auto&) { AdsStateData::DebugLog("BannerAd_OnAdExpanded"); });
    On(banner.collapsed, bannerId, [](M&, auto&) { AdsStateData::DebugLog("BannerAd_OnAdCollapsed"); });

    engine::FullscreenAdEvents& inter = m_Sdk.interstitialEvents;
    const std::string& interId = m_Config.interstitialID;
    On(inter.loaded, interId, [](M& m, auto&) { m.OnInterLoaded(); });
    On(inter.loadFailed, interId, [](M& m, auto&, const engine::AdError& e) { m.OnInterLoadFailed(e.code); });
    On(inter.displayFailed, interId,
       [](M& m, auto&, const engine::AdError& e) { m.OnInterDisplayFailed(e.code); });
    On(inter.hidden, interId, [](M& m, auto&) { m.OnInterHidden(); });

    engine::FullscreenAdEvents& reward = m_Sdk.rewardedEvents;
    const std::string& rewardId = m_Config.rewardID;
    On(reward.loaded, rewardId, [](M& m, auto&) { m.OnRewardLoaded(); });
    On(reward.loadFailed, rewardId,
       [](M& m, auto&, const engine::AdError& e) { m.OnRewardLoadFailed(e.code); });
    On(reward.displayFailed, rewardId,
       [](M& m, auto&, const engine::AdError& e) { m.OnRewardDisplayFailed(e.code); });
    // The reward and the closing of the advert arrive as separate events, so each has its own
    // handler.
    On(reward.rewardReceived, rewardId, [](M& m, auto&, const engine::AdReward&) { m.OnRewardReceived(); });
    On(reward.hidden, rewardId, [](M& m, auto&) { m.OnRewardHidden(); });
}

std::string ApplovinModule::GetInfo(AdsEnum type) {
    if (IsBanner(type)) return m_Config.bannerID;
    if (type == AdsEnum::INTERSTITIAL) return m_Config.interstitialID;
    if (type == AdsEnum::REWARD) return m_Config.rewardID;
    return "ApplovinAds";
}

// A banner counts as loaded as soon as the SDK is ready. For the other formats a ready advert is
// not enough: the network must be reachable too. Types other than banner and REWARD are asked
// about as interstitials.
bool ApplovinModule::IsLoaded(AdsEnum type) {
    if (!m_IsInit) return false;
    if (IsBanner(type)) return true;
    const bool rewarded = type == AdsEnum::REWARD;
    const engine::AdFormat format = rewarded ? engine::AdFormat::Rewarded : engine::AdFormat::Interstitial;
    return m_Sdk.IsReady(format, rewarded ? m_Config.rewardID : m_Config.interstitialID) &&
           engine::Network::IsReachable();
}

void ApplovinModule::Load(AdsEnum type, Callback callback) {
    if (!m_IsInit) return ReportNow(callback, AdsEventArgs::FAIL);
    if (IsBanner(type)) return LoadBanner(type, callback);
    if (type == AdsEnum::INTERSTITIAL) return LoadInterstitial(std::move(callback));
    LoadReward(std::move(callback));
}

void ApplovinModule::Show(AdsEnum type, Callback callback) {
    if (!m_IsInit) return ReportNow(callback, AdsEventArgs::FAIL);
    if (IsBanner(type)) {
        m_Sdk.SetBannerBackgroundColor(m_Config.bannerID, engine::AdColor{255, 255, 255, 255});
        m_Sdk.ShowBanner(m_Config.bannerID);
        // DONE here means the show call was made; it does not wait for the banner to load.
        return ReportNow(callback, AdsEventArgs::DONE);
    }
    if (type == AdsEnum::INTERSTITIAL) return ShowInterstitial(std::move(callback));
    ShowReward(std::move(callback));
}

void ApplovinModule::Hide(AdsEnum type) {
    if (m_IsInit && IsBanner(type) && !m_Config.bannerID.empty()) m_Sdk.HideBanner(m_Config.bannerID);
}

// Scales a height of 50, or 90 on a tablet, from a base of 160 dpi to pixels. At 320 dpi that
// gives 100 on a phone and 180 on a tablet; without the setting the factor is 1.
float ApplovinModule::GetBannerHeight() {
    const float dpi = engine::Settings::GetFloat("app.screenDpi", 160.f);
    return dpi / 160.f * (m_Sdk.IsTablet() ? 90.f : 50.f);
}

void ApplovinModule::ResetLoadCount() {
    m_LoadFullAdCount = 0;
    m_LoadRewardCount = 0;
}

void ApplovinModule::LoadBanner(AdsEnum type, const Callback& callback) {
    if (m_Config.bannerID.empty()) return ReportNow(callback, AdsEventArgs::FAIL_NO_ID);
    // Any banner type other than BANNER_TOP goes to the bottom. A later load failure of the banner
    // reaches the log, not this callback.
    m_Sdk.CreateBanner(m_Config.bannerID, type == AdsEnum::BANNER_TOP ? engine::BannerPosition::TopCenter
                                                                      : engine::BannerPosition::BottomCenter);
    ReportNow(callback, AdsEventArgs::DONE);
}

// For requests kept in a slot: the slot is cleared as it is reported. ReportNow serves callbacks
// that were never stored.
void ApplovinModule::Report(Callback& slot, const AdsEventArgs& args) {
    AdsStateData::Report(*m_Dispatcher, slot, args);
}

void ApplovinModule::ReportNow(const Callback& callback, const AdsEventArgs& args) {
    AdsStateData::SafeInvoke(*m_Dispatcher, callback, args);
}

// One clock serves both fullscreen formats, so m_ShowType records which state GiveUpShow must
// clean up.
void ApplovinModule::StartShowClock(AdsEnum type) {
    m_ShowType = type;
    m_ShowStartedAt = engine::Time::realtimeSinceStartup();
}

void ApplovinModule::Update() {
    // A negative start time means that no show is being timed.
    if (m_ShowStartedAt < 0) return;
    // Read on each update while a show is timed, so a changed setting applies to the show in
    // progress. With a timeout of 10 and a start at 50, the show is given up at the first update
    // from 60 on.
    const float timeout = engine::Settings::GetFloat(SHOW_TIMEOUT_SETTING, DEFAULT_SHOW_TIMEOUT);
    if (engine::Time::realtimeSinceStartup() - m_ShowStartedAt >= timeout) GiveUpShow();
}

void ApplovinModule::GiveUpShow() {
    const bool rewarded = m_ShowType == AdsEnum::REWARD;
    engine::Log::Warning(std::string("Ads: no report from the ") +
                         (rewarded ? "rewarded advert" : "interstitial") + " shown; given up");
    // Stopped before anything is reported: a callback may run at once and start a new show, whose
    // clock must not be wiped afterwards. It also keeps the next Update from giving up again.
    m_ShowStartedAt = -1;
    m_Sdk.Close();  // whatever is still on screen goes; a late reward finds no request to pay
    AdsStateData& state = rewarded ? m_RewardAdsState : m_FullAdsState;
    state.Reset();
    if (rewarded) {
        state.onShow = nullptr;
    } else {
        Report(state.onShow, AdsEventArgs::FAIL);
    }
    // The reload has no waiting caller, hence the null callback. It comes after the reset, so the
    // old show's flags do not affect it.
    if (m_IsAutoReload) Load(m_ShowType, nullptr);
}

}  // namespace Korvo
