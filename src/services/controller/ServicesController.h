#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/HttpUrl.h"
#include "engine/platform/Result.h"
#include "engine/routine/Routine.h"
#include "framework/BaseBehaviour.h"
#include "framework/EventInterfaces.h"
#include "framework/IConsentStep.h"
#include "services/controller/AnalyticEvent.h"
#include "services/controller/IAdsService.h"
#include "services/controller/IAnalyticABTestService.h"
#include "services/controller/IAnalyticEvent.h"
#include "services/controller/ServiceData.h"
#include "services/controller/ServicesConfig.h"
#include "services/controller/SocialServices.h"
#include "services/data/IDataService.h"
#include "services/data/IJsonService.h"
#include "services/support/EventCountModule.h"
#include "services/support/ISetUpSdkService.h"
#include "services/support/ITimeService.h"
#include "services/support/MainThreadDispatcher.h"
#include "services/support/RetentionModule.h"
#include "services/time/ITimeServer.h"
#include "services/time/IUserLocation.h"

namespace engine {
class AdNetwork;
struct AdBehaviour;
class CanvasScaler;
class FacebookSdk;
class FirebaseAnalytics;
}  // namespace engine

namespace Korvo {

class AdvertPolicy;
class ApplovinModule;

/// The one hub through which the game reaches every outside service: binds the data stores,
/// clocks and counters, starts the SDKs, adverts and A/B tests, pushes every analytics event
/// to every sink with the standard parameters, and saves its own record on pause and quit.
/// Reached as Controllers::Get<ServicesController>().
class ServicesController : public BaseBehaviour,
                           public IController,
                           public IEventListener,
                           public IEventAwake,
                           public IEventStart,
                           public IEventUpdate,
                           public IEventPauseApp,
                           public IEventQuitApp,
                           public IServicesConfigSource {
  public:
    static constexpr const char* SERVICE_DATA_KEY = "ServiceData";
    static constexpr const char* SERVICE_FIRST_TIME = "ServiceFirstTime";
    static constexpr const char* SERVER_URL_KEY = "ServerUrl";
    static constexpr const char* USER_IDFA = "UserIDFA";
    /// The maker's analytics host for the tracking-consent report (always over HTTPS).
    static constexpr const char* ATT_HOST_SETTING = "services.attAnalyticsHost";
    static constexpr const char* DEFAULT_ATT_HOST = "analytics.plumbix.net";
    static constexpr const char* ATT_PATH = "/sendAnalyticEvent.php";
    /// The Facebook app settings; the client token has no built-in value.
    static constexpr const char* FACEBOOK_APP_ID_SETTING = "services.facebookAppId";
    static constexpr const char* DEFAULT_FACEBOOK_APP_ID = "1000000000000001";
    static constexpr const char* FACEBOOK_CLIENT_TOKEN_SETTING = "services.facebookClientToken";

    /// The authored services configuration.
    ServicesConfig config;
    bool isInit = false;             ///< the modules are bound
    bool isInitAllServices = false;  ///< InitServices has run
    bool isInitAwake = false;        ///< the awake step has run
    /// Real time of the last interstitial (or cool-down resetting rewarded advert); < 0: none.
    float lastFullAdsTime = -1;
    /// Whether the developer wipe ran, as the game's records say: the service data is then
    /// not written back. The game wires it; unset, the data is always saved.
    std::function<bool()> dataWasReset;

    ServicesController();
    ~ServicesController() override;
    ServicesController(const ServicesController&) = delete;
    ServicesController& operator=(const ServicesController&) = delete;

    // Lifecycle, called by the event bus.
    void LocateController() override;
    bool IsActive() override { return gameObject().activeSelf(); }
    void BehaviourAwake() override;
    void BehaviourStart() override;
    void BehaviourUpdate(float deltaTime) override;
    void BehaviourPauseApp(bool isPaused) override;
    void BehaviourQuitApp() override;
    void OnEventRaise(const std::string& gameEvent, EventParam param) override;
    ServicesConfig* GetServicesConfig() override { return &config; }

    /// Binds the modules once; every accessor calls it first.
    void Init();
    /// Starts the SDKs, adverts, sinks and A/B tests once.
    void InitServices();
    void SetUpAbTest(const ABTestConfig& abTest, int versionCode);
    /// A service init event: queued until the start step, from then on raised at once
    /// (sender = this controller).
    void RaiseInitEvent(const std::string& name);
    /// Runs SDK callbacks of other threads on the frame step; shared with whatever posts.
    const std::shared_ptr<MainThreadDispatcher>& Dispatcher() const { return m_Dispatcher; }

    // Modules bound by Init.
    IDataService& DataNormal();
    IDataService& DataSecure();
    IJsonService& Json();
    ITimeService& Time();
    ITimeServer& TimeServer();
    IUserLocation& Location();
    EventCountModule& EventCount();
    RetentionModule& Retention();
    /// The record published in Pool.
    ServiceData& GetServiceData();
    // Modules bound by InitServices; null before it.
    IDataService* DataRemote();
    IAdsService* Ads();
    IAnalyticABTestService* ABTest();
    ILeaderBoardService* LeaderBoard();
    IScoreService* Score();
    ILoginService* Login();
    engine::FacebookSdk* FacebookSdk() { return m_FacebookSdk.get(); }
    engine::FirebaseAnalytics* FirebaseSdk() { return m_FirebaseSdk.get(); }
    /// The advert network stand-in behind the bound advert service; null in the authoring
    /// environment and before InitServices.
    engine::AdNetwork* AdNetwork() { return m_AdNetworks.empty() ? nullptr : m_AdNetworks.front().get(); }
    /// Every advert network of the run (several when alternative sources are configured).
    std::vector<engine::AdNetwork*> AdNetworks() const;
    /// The developer menu's advert debugger: opens the SDK's mediation debugger window (each
    /// network's `isDebuggerOpen`, drawn by the developer GUI from `DebuggerEntries()`).
    void ShowMediationDebugger();
    ISetUpSdkService* SetUpFacebook() { return m_SetUpFacebook.get(); }
    ISetUpSdkService* SetUpFirebase() { return m_SetUpFirebase.get(); }
    const std::vector<std::shared_ptr<IAnalyticEvent>>& Analytics() const { return m_ListAnalytics; }
    /// The device's advertising identifier, once known.
    const std::optional<std::string>& UserIDFA() const { return m_UserIDFA; }

    // Analytics.
    void PushEvent(const AnalyticEvent& evt);
    /// Adds "count", "Dx", "Dy" and the custom parameters of `eventName` to `param` (a new
    /// map when null), then hands the same map to every sink in order.
    void PushEvent(const std::string& eventName, float value, AnalyticParamsPtr param = nullptr);
    void PushCachedEvents();
    void SetUserProperty(const std::string& name, const std::string& property);
    /// The remote switch for the Firebase sink's custom events.
    void SetPushCustomEventFirebase();

    // Platform conveniences.
    void RequestTimeServer();
    void SendEmail();
    /// Posts the tracking-consent event to the maker's analytics host; the answer is ignored.
    void SendATTAnalytic(const std::string& eventName);
    void OpenAppSetingIos() {}
    /// "major.minor[...]" as major * 1000 + minor; nothing unless both parts are numbers.
    static std::optional<int> GetIntDeviceVerion(const std::string& version);
    /// "https://" + the ATT host setting + ATT_PATH; an error for a host that is not plain HTTPS.
    static engine::Result<std::string> ATT_URL();

    /// Writes the service data and flushes both stores.
    void SaveData();

    // Advert operations: defined in services/ads/ServicesControllerAds.cpp, where they hand
    // over to the advert policy (services/ads/AdvertPolicy.h, which documents them).
    using AdsAction = std::function<void()>;
    bool IsCanShowFullAds();
    void ShowFullAds(AdsAction closeCallback, AdsAction canShowCallback, AdsAction cantShowCallback);
    bool IsCanShowFullAdsWithTime(float timeCondition);
    bool ShowFullAdsWithTime(float timeCondition, AdsAction closeCallback, AdsAction canShowCallback);
    void ShowRewardAds(AdsAction closeCallback, AdsAction skipCallback, bool isResetInterCD = true);
    bool IsRewardLoaded();
    bool IsConfigNoAds();
    void ActiveNoAds(bool isActive);
    void SetActiveBanner(AdsEnum bannerType, bool isActive);
    float GetBannerHeight(const engine::CanvasScaler& canvasScaler);
    /// Replaces the bound advert service (the advert adapter once it exists, or a test's).
    void BindAds(std::unique_ptr<IAdsService> ads);

  private:
    void InitBindingInjection();
    void BindPlaceholders();
    void StartSdkSetUp();
    void BuildAnalytics();
    void InitAdsAfterGDPR(bool isAcceptConsent, bool isAlowAppTracking);
    void RequestUserIdfa();
    /// The advert SDK is up: the first loads, then "Service.INIT_AD_DONE".
    void OnAdsInitialised();
    /// An advert adapter over a network of its own (attached to the screen's overlay).
    ApplovinModule& AddAdSource(const engine::AdBehaviour& behaviour);
    void OnTimeServer(bool ok);
    engine::Routine IE_CountOneSec();
    engine::Routine IE_SendATTAnalytic(std::string url, engine::FormFields form);
    AdvertPolicy AdsPolicy();

    std::shared_ptr<ServiceData> m_ServiceData;
    bool m_IsRewardLoaded = false;
    bool m_IsNewInstall = true;
    bool m_IsInitializing = true;
    std::vector<std::string> m_InitEvents;
    std::optional<std::string> m_UserIDFA;
    std::shared_ptr<MainThreadDispatcher> m_Dispatcher;

    // Declared in dependency order: later members use earlier ones and go first.
    std::unique_ptr<IJsonService> m_Json;
    std::unique_ptr<ITimeService> m_Time;
    std::unique_ptr<IDataService> m_DataNormal;
    std::unique_ptr<IDataService> m_DataSecure;
    IDataService* m_DataRemote = nullptr;
    std::unique_ptr<IUserLocation> m_Location;
    std::unique_ptr<ITimeServer> m_TimeServer;
    std::unique_ptr<EventCountModule> m_EventCount;
    std::unique_ptr<RetentionModule> m_Retention;
    std::unique_ptr<engine::FacebookSdk> m_FacebookSdk;
    std::unique_ptr<engine::FirebaseAnalytics> m_FirebaseSdk;
    std::unique_ptr<ISetUpSdkService> m_SetUpFacebook;
    std::unique_ptr<ISetUpSdkService> m_SetUpFirebase;
    std::vector<std::unique_ptr<engine::AdNetwork>> m_AdNetworks;
    std::vector<std::shared_ptr<ApplovinModule>> m_AdSources;  // the default first
    std::shared_ptr<IAdsService> m_Ads;
    std::unique_ptr<ILeaderBoardService> m_LeaderBoard;
    std::unique_ptr<IScoreService> m_Score;
    std::unique_ptr<ILoginService> m_Login;
    std::unique_ptr<IAnalyticABTestService> m_ABTest;
    std::vector<std::shared_ptr<IAnalyticEvent>> m_ListAnalytics;
    std::shared_ptr<IAnalyticEvent> m_FirebaseAnalytic;
};

}  // namespace Korvo
