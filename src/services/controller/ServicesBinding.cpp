/*
 * Builds the service modules on first use and hands them out. Each accessor calls Init first, so
 * callers need no set-up order of their own. Accessors returning a reference give modules built
 * here; those returning a pointer can give null, because InitBindingInjection doesn't create what
 * they point to, and callers must check.
 */
#include "engine/platform/PreferenceStore.h"
#include "engine/time/Application.h"
#include "framework/Pool.h"
#include "services/controller/ServicesController.h"
#include "services/data/JsonDotNetModule.h"
#include "services/data/PrefsDataModule.h"
#include "services/data/SecurePrefsDataModule.h"
#include "services/data/SecurePrefsUtilModule.h"
#include "services/support/TimeModule.h"
#include "services/time/TimeServerModule.h"
#include "services/time/UserLocationIP.h"

namespace Korvo {

void ServicesController::Init() {
    if (isInit) return;
    // Set before building, so a nested call to Init returns instead of building everything twice.
    // During that time an accessor must not be used for a module that is still to be built, as it
    // would dereference null.
    isInit = true;
    InitBindingInjection();
}

// The order matters: each module is built over the ones before it.
void ServicesController::InitBindingInjection() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Instance();
    m_Json = std::make_unique<JsonDotNetModule>();
    m_Time = std::make_unique<TimeModule>();
    // Both stores work over the same PreferenceStore and JSON module; only the secure one differs
    // between the editor and a build.
    m_DataNormal = std::make_unique<PrefsDataModule>(*m_Json, prefs);
    if (engine::Application::isEditor())
        m_DataSecure = std::make_unique<SecurePrefsUtilModule>(*m_Json, prefs);
    else
        m_DataSecure = std::make_unique<SecurePrefsDataModule>(*m_Json, prefs);
    m_Location = std::make_unique<UserLocationIP>(this, *m_Json);
    m_TimeServer = std::make_unique<TimeServerModule>(this, *m_Json);
    m_EventCount = std::make_unique<EventCountModule>(*m_DataNormal);
    // Retention keeps its data in the normal store and takes the time server, so both must exist
    // by now.
    m_Retention = std::make_unique<RetentionModule>(*m_DataNormal, *m_TimeServer);
    // Read from the secure store, with a default ServiceData as the fallback.
    m_ServiceData = std::make_shared<ServiceData>(
        m_DataSecure->GetObjectKeepingUnreadable<ServiceData>(SERVICE_DATA_KEY, ServiceData{}));
    // Pool receives the same shared pointer, so a switch changed through it is seen by
    // GetServiceData and PushEvent as well.
    Pool::Set<ServiceData>(m_ServiceData);
}

IDataService& ServicesController::DataNormal() {
    Init();
    return *m_DataNormal;
}

IDataService& ServicesController::DataSecure() {
    Init();
    return *m_DataSecure;
}

IJsonService& ServicesController::Json() {
    Init();
    return *m_Json;
}

ITimeService& ServicesController::Time() {
    Init();
    return *m_Time;
}

ITimeServer& ServicesController::TimeServer() {
    Init();
    return *m_TimeServer;
}

IUserLocation& ServicesController::Location() {
    Init();
    return *m_Location;
}

EventCountModule& ServicesController::EventCount() {
    Init();
    return *m_EventCount;
}

RetentionModule& ServicesController::Retention() {
    Init();
    return *m_Retention;
}

ServiceData& ServicesController::GetServiceData() {
    Init();
    return *m_ServiceData;
}

// A plain pointer that may be null; SetPushCustomEventFirebase, for one, tests it before reading.
IDataService* ServicesController::DataRemote() {
    Init();
    return m_DataRemote;
}

IAdsService* ServicesController::Ads() {
    Init();
    return m_Ads.get();
}

IAnalyticABTestService* ServicesController::ABTest() {
    Init();
    return m_ABTest.get();
}

ILeaderBoardService* ServicesController::LeaderBoard() {
    Init();
    return m_LeaderBoard.get();
}

IScoreService* ServicesController::Score() {
    Init();
    return m_Score.get();
}

ILoginService* ServicesController::Login() {
    Init();
    return m_Login.get();
}

}  // namespace Korvo
