/*
 * Runs the services hub through its life: awake binds the modules and starts the SDKs, start
 * releases the init events held back until then, each frame runs queued SDK callbacks and then
 * updates the advert sources, and pause and quit save. An SDK that reports ready comes back in
 * through OnEventRaise, which pushes the analytics events cached so far. m_IsInitializing decides
 * whether an init event waits or goes out at once, so awake has to come before start.
 */
#include "services/controller/ServicesController.h"

#include "engine/platform/PreferenceStore.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/FacebookSdk.h"
#include "engine/sdk/FirebaseAnalytics.h"
#include "engine/sdk/SdkWorker.h"
#include "engine/time/Log.h"
#include "engine/ui/AdOverlay.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "services/ads/ApplovinModule.h"
#include "services/time/TimeServerModule.h"

namespace Korvo {

namespace {
constexpr float TIME_REQUEST_INTERVAL = 60;
}  // namespace

ServicesController::ServicesController() : m_Dispatcher(std::make_shared<MainThreadDispatcher>()) {}

// Out of line: the SDK types are complete only here.
ServicesController::~ServicesController() {
    // The destructor body runs before the members are destroyed, so each network still exists
    // while the overlay is told to drop it.
    for (const auto& network : m_AdNetworks) engine::AdOverlay::Detach(network.get());
}

void ServicesController::LocateController() {
    Controllers::Add<ServicesController>(this);
}

void ServicesController::BehaviourAwake() {
    if (isInitAwake) return;
    m_Dispatcher->Start();
    Init();
    InitServices();
    m_TimeServer->SetServerURL(m_DataSecure->GetString(SERVER_URL_KEY, TimeServerModule::REQUEST_URL()));
    m_TimeServer->SetCheckType(m_ServiceData->timeCheckType);
    // The answer can arrive after the controller is gone, so the callback holds a Ref and tests it
    // instead of capturing `this`.
    engine::Ref<ServicesController> self = this;
    m_TimeServer->RequestTimeAuto(TIME_REQUEST_INTERVAL, [self](bool ok) {
        if (self) self->OnTimeServer(ok);
    });
    StartCoroutine(IE_CountOneSec());
    isInitAwake = true;
}

void ServicesController::OnTimeServer(bool ok) {
    if (!ok) return;
    // Retention is brought up to date before the event, so listeners already see the new state; a
    // failed request changes nothing and raises nothing.
    m_Retention->UpdateTimeNow();
    EventController::RaiseEvent(EventList::Service::UPDATE_TIME_SERVER);
}

void ServicesController::RequestTimeServer() {
    // Binds m_TimeServer in case a caller gets here before the awake step.
    Init();
    engine::Ref<ServicesController> self = this;
    m_TimeServer->RequestTimeNow([self](bool ok) {
        if (self) self->OnTimeServer(ok);
    });
}

engine::Routine ServicesController::IE_CountOneSec() {
    const std::string name = EventList::Service::COUNT_ONE_SEC;  // once, not every second
    for (;;) {
        // The wait comes first, so the first event is raised one second after awake, not at once.
        co_await engine::WaitForSecondsRealtime(1);
        EventController::RaiseEvent(name, EventParam(this));
    }
}

void ServicesController::RaiseInitEvent(const std::string& name) {
    if (m_IsInitializing) {
        m_InitEvents.push_back(name);
        return;
    }
    EventController::RaiseEvent(name, EventParam(this));
}

void ServicesController::BehaviourStart() {
    // Cleared before the loop: an init event raised by a listener during the replay then goes out
    // directly instead of landing in a queue that nobody empties again. For example,
    // FACEBOOK_LOADED raised during awake waits in m_InitEvents and reaches OnEventRaise from
    // here.
    m_IsInitializing = false;
    const std::vector<std::string> queued = std::move(m_InitEvents);
    m_InitEvents.clear();
    for (const std::string& name : queued) EventController::RaiseEvent(name, EventParam(this));
}

void ServicesController::BehaviourUpdate(float) {
    m_Dispatcher->RunQueued();
    for (const auto& source : m_AdSources) source->Update();
}

void ServicesController::BehaviourPauseApp(bool isPaused) {
    // Only the pause saves; the event below is raised on resume as well.
    if (isPaused) SaveData();
    EventController::RaiseEvent(EventList::GamePlay::STOP_COROUTINE);
}

void ServicesController::BehaviourQuitApp() {
    // A run shorter than the SDKs' start-up would lose every event they cached: let them
    // finish starting, take their reports, and hand them what is still cached.
    engine::SdkWorker::FinishAll();
    m_Dispatcher->RunQueued();
    PushCachedEvents();
    SaveData();
    EventController::RaiseEvent(EventList::GamePlay::STOP_COROUTINE);
}

void ServicesController::SaveData() {
    // m_ServiceData is dereferenced below, so the modules must be bound even if awake never ran.
    Init();
    // After the developer wipe nothing may come back, neither the record nor what was written
    // since (event counters, retention): the store is wiped again and that is flushed, so the
    // wipe survives the quit that follows it.
    if (dataWasReset && dataWasReset()) {
        engine::Log::Warning("ServiceData not saved: player data was reset");
        engine::PreferenceStore::Instance().DeleteAll();
        engine::PreferenceStore::Instance().Save();
        return;
    }
    m_DataSecure->SetObject(SERVICE_DATA_KEY, *m_ServiceData);
    m_DataNormal->Save();
    m_DataSecure->Save();
}

void ServicesController::OnEventRaise(const std::string& gameEvent, EventParam) {
    if (gameEvent == EventList::Service::FACEBOOK_LOADED) {
        PushCachedEvents();
    } else if (gameEvent == EventList::Service::FIREBASE_LOADED) {
        PushCachedEvents();
        IDataService* remote = DataRemote();
        if (!remote) return;
        engine::Ref<ServicesController> self = this;
        remote->Load([self](bool) {
            if (!self) return;
            self->RaiseInitEvent(EventList::Service::REMOTE_CONFIG_LOADED);
            self->SetPushCustomEventFirebase();
        });
    }
}

}  // namespace Korvo
