#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/MonoBehaviour.h"
#include "framework/EventArray.h"
#include "framework/EventInterfaces.h"
#include "framework/EventParam.h"
#include "framework/StaticObjectsContainer.h"

/// The one event bus. It receives the host's lifecycle callbacks and forwards them, in the
/// order of the hierarchy, to the controllers it collected at start-up from under its two
/// parents (the retained static container's `staticControllersParent` and its own object),
/// and delivers named events synchronously to every active listener.
///
/// Scene authors: the bus registers and collects in its Awake, so build its hierarchy (and
/// every group and the consent screen) first and activate the bus's object last.
class EventController : public engine::MonoBehaviour {
  public:
    /// Whether the bus's object survives scene loads (authored).
    bool m_IsDontDestroy = false;

    /// Delivers at once to the current bus's listeners, depth-first; nothing without a bus.
    static void RaiseEvent(const std::string& gameEvent, EventParam param = {});
    /// Delivers after `timeDelay` seconds of game time, unless the bus goes away first.
    static void RaiseEventDelay(float timeDelay, const std::string& gameEvent, EventParam param = {});

    static EventController* Instance();
    static StaticObjectsContainer* StaticObjects();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    const EventArray<IEventListener>& Listeners() const { return m_Listeners; }
    const EventArray<IEventUpdate>& UpdateEvents() const { return m_UpdateEvents; }

  private:
    bool CheckInstance();
    void RetainStaticObjects();
    void LocateController();
    void LocateController(engine::Transform& parent);
    void LocateGroup();
    bool WaitForConsent();
    void InitFromAwake();
    template <class I>
    void GetEventArray(EventArray<I>& array);
    template <class I>
    void GetListFromObject(engine::Transform& parent, EventArray<I>& array);
    void RaiseEventLocal(const std::string& gameEvent, const EventParam& param);
    engine::Routine IERaiseEventDelay(float timeDelay, std::string gameEvent, EventParam param);
    bool IsInstance() const { return Instance() == this; }

    EventArray<IEventListener> m_Listeners;
    EventArray<IEventAwake> m_AwakeEvents;
    EventArray<IEventStart> m_StartEvents;
    EventArray<IEventUpdate> m_UpdateEvents;
    EventArray<IEventFixedUpdate> m_FixedUpdateEvents;
    EventArray<IEventPauseApp> m_PauseAppEvents;
    EventArray<IEventQuitApp> m_QuitAppEvents;
    EventArray<IEventLateUpdate> m_LateUpdateEvents;
};
