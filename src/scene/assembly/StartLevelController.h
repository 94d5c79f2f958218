#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "framework/EventInterfaces.h"

/// Puts the player at a chosen level before the first level is built (`--level N`): its awake
/// step comes after the data controller has loaded the profile and before any start step.
class StartLevelController : public engine::Behaviour, public IController, public IEventAwake {
  public:
    int level = 0;  ///< 0: the profile's own

    void LocateController() override;
    bool IsActive() override { return gameObject().activeSelf(); }
    void BehaviourAwake() override;
};
