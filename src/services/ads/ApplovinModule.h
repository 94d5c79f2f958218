#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/AdsStateData.h"
#include "services/controller/AdsConfig.h"
#include "services/controller/IAdsService.h"
#include "services/support/MainThreadDispatcher.h"

namespace engine {
class AdNetwork;
}

namespace Korvo {

/// The advert service over the advert mediation SDK: initialises it, loads and shows the
/// bottom banner, the interstitial and the rewarded advert by their unit ids, reloads after
/// failed loads (three times at once per process) and after every show, and reports each
/// result on the main thread. The SDK's events arrive on its own thread; they are handled on
/// the main thread, so no state is touched from two threads.
class ApplovinModule final : public IAdsService {
  public:
    static constexpr const char* APPLOVIN_VERBOSE_LOGGING = "APPLOVIN_VERBOSE_LOGGING";
    /// Replaces the authored SDK key when set; the key is never logged.
    static constexpr const char* SDK_KEY_SETTING = "ads.sdkKey";
    /// Immediate reloads after failed loads, per kind and process.
    static constexpr int MAX_RELOADS = 3;
    /// Seconds a shown advert may stay without its closing report before the module gives it
    /// up (setting "ads.showTimeout"): an SDK that never calls back must not hold the game
    /// behind an advert. A rewarded advert given up pays nothing; an interstitial fails.
    static constexpr const char* SHOW_TIMEOUT_SETTING = "ads.showTimeout";
    static constexpr float DEFAULT_SHOW_TIMEOUT = 60.f;

    ApplovinModule(engine::AdNetwork& sdk, std::shared_ptr<MainThreadDispatcher> dispatcher);
    ~ApplovinModule() override;
    ApplovinModule(const ApplovinModule&) = delete;
    ApplovinModule& operator=(const ApplovinModule&) = delete;

    /// Starts the SDK with the running platform's ids (trimmed). Without an SDK key nothing
    /// starts and `afterInitCallback` is never called. The callback runs on the main thread.
    void Init(const AdsConfig& adsConfig, bool isAcceptConsent, bool isAutoReload,
              std::function<void(bool)> afterInitCallback);
    /// The running platform's ids, trimmed, with the SDK key of the setting when one is set.
    static AdsPlatformConfig PlatformConfig(const AdsConfig& adsConfig);

    std::string GetInfo(AdsEnum type) override;
    bool IsAcceptGDPR() override { return m_IsAcceptConsent; }
    void Load(AdsEnum type, Callback callback) override;
    void Show(AdsEnum type, Callback callback) override;
    /// Click actions are not wired to the SDK.
    void SetOnClick(AdsEnum, std::function<void()>) override {}
    bool IsLoaded(AdsEnum type) override;
    void Hide(AdsEnum type) override;
    double GetEcpm(AdsEnum) override { return m_Ecpm; }
    /// An alternative source's expected eCPM (the configured one); the default answers 0.
    void SetEcpm(double ecpm) { m_Ecpm = ecpm; }
    float GetBannerHeight() override;
    void ResetLoadCount();
    /// Gives up a show that got no closing report within the time-out; call every frame.
    void Update();

    bool IsInit() const { return m_IsInit; }
    const AdsPlatformConfig& Config() const { return m_Config; }
    engine::AdNetwork& Sdk() { return m_Sdk; }

  private:
    void OnInitialized(const std::function<void(bool)>& afterInitCallback);
    void Subscribe();
    /// Subscribes `handler` to an SDK event of our unit; it runs on the main thread.
    template <class Event, class Handler>
    void On(Event& event, const std::string& adUnitId, Handler handler);
    void LoadBanner(AdsEnum type, const Callback& callback);
    void LoadInterstitial(Callback callback);
    void LoadReward(Callback callback);
    void ShowInterstitial(Callback callback);
    void ShowReward(Callback callback);
    void OnInterLoaded();
    void OnInterLoadFailed(int code);
    void OnInterHidden();
    void OnInterDisplayFailed(int code);
    void OnRewardLoaded();
    void OnRewardLoadFailed(int code);
    /// A failed load of either kind: its report, then an immediate reload while the
    /// process's `reloads` are not used up.
    void OnLoadFailed(AdsEnum type, AdsStateData& state, int& reloads, const char* reloadLog);
    void OnRewardDisplayFailed(int code);
    void OnRewardReceived();
    void OnRewardHidden();
    void Report(Callback& slot, const AdsEventArgs& args);
    void ReportNow(const Callback& callback, const AdsEventArgs& args);

    engine::AdNetwork& m_Sdk;
    std::shared_ptr<MainThreadDispatcher> m_Dispatcher;
    std::shared_ptr<ApplovinModule*> m_Alive;  // SDK handlers reach the module only through it
    std::vector<std::function<void()>> m_Unsubscribe;
    AdsPlatformConfig m_Config;
    double m_Ecpm = 0;
    bool m_IsAutoReload = false;
    bool m_IsAcceptConsent = false;
    bool m_IsInit = false;
    int m_LoadFullAdCount = 0;
    int m_LoadRewardCount = 0;
    AdsStateData m_FullAdsState;
    AdsStateData m_RewardAdsState;
    void StartShowClock(AdsEnum type);
    void GiveUpShow();

    AdsEnum m_ShowType = AdsEnum::INTERSTITIAL;
    float m_ShowStartedAt = -1;  // real time of the show waiting for its close; < 0: none
};

}  // namespace Korvo
