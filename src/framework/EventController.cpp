/*
 * Starts the game's event bus, then relays host callbacks and named events to the behaviours it
 * collected. Awake settles which bus is current, keeps the static container, lets controllers and
 * groups register, and collects the receivers at once or after consent. The later callbacks walk
 * the arrays filled there and do nothing on a bus that isn't current. Registration has to precede
 * the consent step, which finds the services config through the registered controllers.
 */
#include "framework/EventController.h"

#include <stdexcept>
#include <vector>

#include "engine/context/Context.h"
#include "engine/core/Scene.h"
#include "engine/time/Application.h"
#include "engine/time/Log.h"
#include "engine/time/Time.h"
#include "framework/Controllers.h"
#include "framework/HierarchyWalk.h"
#include "framework/IConsentStep.h"

using engine::Log;

namespace {

// The game's one bus, as this game's context knows it.
struct BusState {
    engine::Ref<EventController> instance;
    engine::Ref<StaticObjectsContainer> staticObjects;
    // Set by the first bus to wake and cleared by Start, so buses waking in between share one
    // scan's result.
    bool isCheckInstance = false;
};

BusState& Bus() {
    return engine::ContextState<BusState>();
}

}  // namespace

EventController* EventController::Instance() {
    return Bus().instance.Get();
}
StaticObjectsContainer* EventController::StaticObjects() {
    return Bus().staticObjects.Get();
}

void EventController::Awake() {
    if (!CheckInstance()) return;
    Log::Info("EventController Awake");
    if (m_IsDontDestroy) engine::SceneManager::DontDestroyOnLoad(&gameObject());
    // Has to precede LocateController, which walks the container's parent and would otherwise miss
    // the controllers under it.
    RetainStaticObjects();
    LocateController();
    LocateGroup();
    if (!WaitForConsent()) InitFromAwake();
}

// The newest scene's bus wins over a retained one; two new ones in a scene are an
// authoring error that stops the start-up.
bool EventController::CheckInstance() {
    if (!Bus().isCheckInstance) {
        Bus().isCheckInstance = true;
        std::vector<EventController*> others;
        for (EventController* bus : engine::FindObjectsOfType<EventController>(true)) {
            if (bus != Bus().instance.Get()) others.push_back(bus);
        }
        // With bus A retained and B new, `others` is {B}: A's object is destroyed and B takes
        // over. With B and C new, the count is 2 and start-up throws. With none new, A stays.
        if (others.size() > 1) {
            Log::Exception("More than 1 EventController on Scene");
            throw std::runtime_error("More than 1 EventController on Scene");
        }
        if (!others.empty()) {
            if (EventController* current = Bus().instance.Get()) engine::Destroy(&current->gameObject());
            Bus().instance = others.front();
        }
    }
    return IsInstance();
}

// For containers the retained one wins.
void EventController::RetainStaticObjects() {
    if (!Bus().staticObjects) {
        if (auto* container = engine::FindObjectOfType<StaticObjectsContainer>()) {
            Bus().staticObjects = container;
            engine::SceneManager::DontDestroyOnLoad(&container->gameObject());
        }
        return;
    }
    for (StaticObjectsContainer* container : engine::FindObjectsOfType<StaticObjectsContainer>(true)) {
        if (container != Bus().staticObjects.Get()) engine::Destroy(&container->gameObject());
    }
}

void EventController::LocateController() {
    Controllers::Add<EventController>(this);
    if (StaticObjectsContainer* container = Bus().staticObjects.Get()) {
        if (engine::Transform* parent = container->staticControllersParent.Get()) LocateController(*parent);
    }
    LocateController(transform());
}

void EventController::LocateController(engine::Transform& parent) {
    ForEachTwoLevels(parent, [](engine::GameObject& object) {
        // Skips this object only: the walk still visits its children, and the flag read is each
        // object's own, so an active child of an inactive object is still located.
        if (!object.activeSelf()) return;
        if (auto* controller = object.GetComponent<IController>()) controller->LocateController();
    });
}

void EventController::LocateGroup() {
    for (IGroup* group : engine::FindObjectsOfType<IGroup>()) group->LocateGroup();
}

// With a consent screen in the scene nothing runs until consent is settled: the bus's
// object stays inactive, so the host sends it no callbacks either.
bool EventController::WaitForConsent() {
    IConsentStep* consent = engine::FindObjectOfType<IConsentStep>();
    if (!consent) return false;
    // Comes before the step starts, so that a callback run inside StartGetConsent can switch the
    // object back on and have it stay on.
    gameObject().SetActive(false);
    Korvo::ServicesConfig* config = nullptr;
    if (auto* source = Controllers::FindImplementing<IServicesConfigSource>())
        config = source->GetServicesConfig();
    // Weak, since the answer may come after the bus is destroyed. The shared flag makes a second
    // answer do nothing; collecting twice would append every receiver again.
    engine::Ref<EventController> self = this;
    auto done = std::make_shared<bool>(false);
    consent->StartGetConsent(config, [self, done] {
        EventController* bus = self.Get();
        if (*done || !bus) return;
        *done = true;
        bus->gameObject().SetActive(true);
        bus->InitFromAwake();
    });
    return true;
}

void EventController::InitFromAwake() {
    // All arrays are filled before the first BehaviourAwake runs, so an event raised from there
    // already reaches the listeners.
    GetEventArray(m_Listeners);
    GetEventArray(m_AwakeEvents);
    GetEventArray(m_StartEvents);
    GetEventArray(m_UpdateEvents);
    GetEventArray(m_FixedUpdateEvents);
    GetEventArray(m_PauseAppEvents);
    GetEventArray(m_QuitAppEvents);
    GetEventArray(m_LateUpdateEvents);
    Log::SetFilter(engine::Application::isEditor() ? engine::LogLevel::Log : engine::LogLevel::Warning);
    engine::Application::SetTargetFrameRate(60);
    m_AwakeEvents.Walk([](IEventAwake& b) { b.BehaviourAwake(); });
}

template <class I>
void EventController::GetEventArray(EventArray<I>& array) {
    if (StaticObjectsContainer* container = Bus().staticObjects.Get()) {
        if (engine::Transform* parent = container->staticControllersParent.Get())
            GetListFromObject(*parent, array);
    }
    GetListFromObject(transform(), array);
}

// Only what is active at collection is ever walked, even if it becomes active later.
template <class I>
void EventController::GetListFromObject(engine::Transform& parent, EventArray<I>& array) {
    ForEachTwoLevels(parent, [&array](engine::GameObject& object) {
        // An object adds at most one entry per interface. The cast below finds the engine object
        // for the entry's weak owner; a behaviour that isn't one would get a null owner and be
        // skipped by every walk.
        I* behaviour = object.GetComponent<I>();
        if (behaviour && behaviour->IsActive())
            array.Append(dynamic_cast<engine::Object*>(behaviour), behaviour);
    });
}

void EventController::Start() {
    if (!IsInstance()) return;
    Log::Info("EventController Start");
    // Lets the next scene's bus scan again; with the flag left set, that bus would not become
    // current and its Awake would stop early.
    Bus().isCheckInstance = false;
    m_StartEvents.Walk([](IEventStart& b) { b.BehaviourStart(); });
}

void EventController::Update() {
    if (!IsInstance()) return;
    const float dt = engine::Time::deltaTime();
    m_UpdateEvents.Walk([dt](IEventUpdate& b) { b.BehaviourUpdate(dt); });
}

void EventController::FixedUpdate() {
    if (!IsInstance()) return;
    const float dt = engine::Time::fixedDeltaTime();
    m_FixedUpdateEvents.Walk([dt](IEventFixedUpdate& b) { b.BehaviourFixedUpdate(dt); });
}

void EventController::LateUpdate() {
    if (!IsInstance()) return;
    const float dt = engine::Time::deltaTime();
    m_LateUpdateEvents.Walk([dt](IEventLateUpdate& b) { b.BehaviourLateUpdate(dt); });
}

void EventController::OnApplicationPause(bool paused) {
    if (!IsInstance()) return;
    m_PauseAppEvents.Walk([paused](IEventPauseApp& b) { b.BehaviourPauseApp(paused); });
}

void EventController::OnApplicationQuit() {
    if (!IsInstance()) return;
    m_QuitAppEvents.Walk([](IEventQuitApp& b) { b.BehaviourQuitApp(); });
}

void EventController::RaiseEvent(const std::string& gameEvent, EventParam param) {
    if (EventController* bus = Bus().instance.Get()) bus->RaiseEventLocal(gameEvent, param);
}

void EventController::RaiseEventLocal(const std::string& gameEvent, const EventParam& param) {
    // OnEventRaise takes the payload by value, so a listener that reassigns a value in it doesn't
    // change what the next one gets.
    m_Listeners.Walk([&](IEventListener& listener) { listener.OnEventRaise(gameEvent, param); });
}

void EventController::RaiseEventDelay(float timeDelay, const std::string& gameEvent, EventParam param) {
    EventController* bus = Bus().instance.Get();
    if (!bus) return;
    // The coroutine holds its own copy of the name, because the caller's string may be gone when
    // the wait ends.
    bus->StartCoroutine(bus->IERaiseEventDelay(timeDelay, gameEvent, std::move(param)));
}

// Owned by the bus's object: destroyed or deactivated first, the event is never delivered.
engine::Routine EventController::IERaiseEventDelay(float timeDelay, std::string gameEvent, EventParam param) {
    if (!Bus().instance) co_return;
    co_await engine::WaitForSeconds(timeDelay);
    // Looked up again after the wait, because the bus seen before it may no longer be current.
    if (EventController* bus = Bus().instance.Get()) bus->RaiseEventLocal(gameEvent, param);
}
