#pragma once
#include <string>

#include "framework/EventParam.h"

// The lifecycle interfaces the event bus forwards the host's callbacks through. Every
// implementation of IsActive answers its scene object's own active flag.

class IEventBehaviour {
  public:
    virtual ~IEventBehaviour() = default;
    virtual bool IsActive() = 0;
};

class IEventAwake : public IEventBehaviour {
  public:
    virtual void BehaviourAwake() = 0;
};

class IEventStart : public IEventBehaviour {
  public:
    virtual void BehaviourStart() = 0;
};

class IEventUpdate : public IEventBehaviour {
  public:
    virtual void BehaviourUpdate(float deltaTime) = 0;
};

class IEventFixedUpdate : public IEventBehaviour {
  public:
    virtual void BehaviourFixedUpdate(float deltaTime) = 0;
};

class IEventLateUpdate : public IEventBehaviour {
  public:
    virtual void BehaviourLateUpdate(float deltaTime) = 0;
};

class IEventPauseApp : public IEventBehaviour {
  public:
    /// true when pausing, false when resuming.
    virtual void BehaviourPauseApp(bool isPause) = 0;
};

class IEventQuitApp : public IEventBehaviour {
  public:
    virtual void BehaviourQuitApp() = 0;
};

class IEventListener : public IEventBehaviour {
  public:
    virtual void OnEventRaise(const std::string& gameEvent, EventParam param) = 0;
};

/// A controller registers itself in Controllers under its own type.
class IController {
  public:
    virtual ~IController() = default;
    virtual void LocateController() = 0;
};

/// A group puts itself into Pool under its own type.
class IGroup {
  public:
    virtual ~IGroup() = default;
    virtual void LocateGroup() = 0;
};
