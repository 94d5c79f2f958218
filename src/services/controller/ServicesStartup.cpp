#include "engine/platform/AdvertisingId.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/sdk/FacebookSdk.h"
#include "engine/sdk/FirebaseAnalytics.h"
#include "engine/time/Application.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "framework/EventList.h"
#include "services/controller/AdsMock.h"
#include "services/controller/AnalyticABTestUnbound.h"
#include "services/controller/AnalyticEventMock.h"
#include "services/controller/ServiceBindings.h"
#include "services/controller/ServicesController.h"
#include "services/controller/SocialPlaceholders.h"
#include "services/controller/SupportMail.h"
#include "services/support/SetUpFacebookModule.h"
#include "services/support/SetUpFirebaseModule.h"

namespace Korvo {

namespace {
engine::FacebookSettings FacebookSettingsFromSettings() {
    engine::FacebookSettings settings;
    settings.appId = engine::Settings::GetString(ServicesController::FACEBOOK_APP_ID_SETTING,
                                                 ServicesController::DEFAULT_FACEBOOK_APP_ID);
    settings.clientToken = engine::Settings::GetString(ServicesController::FACEBOOK_CLIENT_TOKEN_SETTING, "");
    return settings;
}
}  // namespace

void ServicesController::InitServices() {
    if (isInitAllServices) return;
    // Set before the work, so a call that comes back here while the body is running returns
    // instead of starting the SDKs twice.
    isInitAllServices = true;
    Init();
    // On a first run the key is absent, the default true is read and false is stored; once that is
    // saved, later runs read false.
    m_IsNewInstall = m_DataNormal->GetBool(SERVICE_FIRST_TIME, true);
    if (m_IsNewInstall) m_DataNormal->SetBool(SERVICE_FIRST_TIME, false);
    // Comes before BuildAnalytics, whose factory receives this controller and can then reach both
    // SDK objects.
    StartSdkSetUp();
    BindPlaceholders();
    const ServiceBindings::ABTestFactory& abTest = ServiceBindings::ABTest();
    m_ABTest = abTest ? abTest(*m_DataNormal) : nullptr;
    // Covers both a missing factory and one that returns null, so m_ABTest is set from here on.
    if (!m_ABTest) m_ABTest = std::make_unique<AnalyticABTestUnbound>(*m_DataNormal);
    BuildAnalytics();
    // A borrowed pointer: m_DataNormal stays the owner, and values read as remote come from the
    // normal store.
    m_DataRemote = m_DataNormal.get();
    InitAdsAfterGDPR(false, false);
    for (const std::shared_ptr<IAnalyticEvent>& sink : m_ListAnalytics) sink->Init();
    for (const ABTestConfig& entry : config.abTestConfigs) SetUpAbTest(entry, config.bundleVersion);
}

void ServicesController::StartSdkSetUp() {
    engine::Ref<ServicesController> self = this;
    m_FacebookSdk = std::make_unique<engine::FacebookSdk>();
    m_SetUpFacebook =
        std::make_unique<SetUpFacebookModule>(*m_FacebookSdk, FacebookSettingsFromSettings(), m_Dispatcher);
    // The result is ignored, so FACEBOOK_LOADED is raised after a failed start too, whereas
    // FIREBASE_LOADED below needs a success.
    m_SetUpFacebook->Init([self](bool) {
        if (self) self->RaiseInitEvent(EventList::Service::FACEBOOK_LOADED);
    });
    m_FirebaseSdk = std::make_unique<engine::FirebaseAnalytics>();
    m_SetUpFirebase = std::make_unique<SetUpFirebaseModule>(*m_FirebaseSdk, m_Dispatcher);
    m_SetUpFirebase->Init([self](bool ok) {
        if (self && ok) self->RaiseInitEvent(EventList::Service::FIREBASE_LOADED);
    });
}

void ServicesController::BindPlaceholders() {
    m_Ads = std::make_unique<AdsMock>(false);
    m_Login = std::make_unique<LoginMock>();
    m_LeaderBoard = std::make_unique<LeaderBoardMock>();
    // ScoreModule keeps references to the secure store and the leaderboard, so both must exist
    // first and outlive it. Replacing m_LeaderBoard later means rebuilding m_Score as well.
    m_Score = std::make_unique<ScoreModule>(*m_DataSecure, *m_LeaderBoard);
}

void ServicesController::BuildAnalytics() {
    m_ListAnalytics.clear();
    m_FirebaseAnalytic = nullptr;
    const ServiceBindings::SinkFactory& factory = ServiceBindings::Sinks();
    if (!config.IsTestNoAnalytic && !engine::Application::isEditor() && factory) {
        AnalyticSinks built = factory(*this);
        for (std::shared_ptr<IAnalyticEvent>& sink : built.sinks) {
            // Null entries are dropped: three sinks with one null leave two, and a list of nulls
            // only falls through to the mock below.
            if (sink) m_ListAnalytics.push_back(std::move(sink));
        }
        m_FirebaseAnalytic = std::move(built.firebase);
    }
    // No sinks at all would lose every event without a trace.
    if (m_ListAnalytics.empty()) m_ListAnalytics.push_back(std::make_shared<AnalyticEventMock>());
}

void ServicesController::RequestUserIdfa() {
    const std::string stored = engine::PreferenceStore::Instance().GetString(USER_IDFA, "");
    // A stored identifier wins and the platform is not asked.
    if (!IsBlank(stored)) {
        m_UserIDFA = stored;
        engine::Log::Info("advertisingId " + stored);
        return;
    }
    engine::Ref<ServicesController> self = this;
    engine::AdvertisingId::Request(
        [self](const std::string& id, bool trackingEnabled, const std::string& error) {
            engine::Log::Info("advertisingId " + id + " , " + (trackingEnabled ? "True" : "False") + " , " +
                              error);
            // A blank answer leaves m_UserIDFA unset, so UserIDFA() still reads as not known.
            if (self && !IsBlank(id)) self->m_UserIDFA = id;
        });
}

}  // namespace Korvo
