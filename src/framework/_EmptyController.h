#pragma once
#include <string>

#include "framework/BaseBehaviour.h"
#include "framework/EventInterfaces.h"

/// The pattern of a controller: registers itself, answers its object's own active flag and
/// logs the "NONE" event.
class _EmptyController : public BaseBehaviour,
                         public IController,
                         public IEventListener,
                         public IEventAwake,
                         public IEventStart {
  public:
    void LocateController() override;
    bool IsActive() override { return gameObject().activeSelf(); }
    void OnEventRaise(const std::string& gameEvent, EventParam param) override;
    void BehaviourAwake() override {}
    void BehaviourStart() override {}
};
