#pragma once
#include "engine/core/Behaviour.h"
#include "framework/EventInterfaces.h"
#include "gameplay/IGameplayTracking.h"

/// The balls' analytics, pushed through the services controller. Lives beside the game's
/// controllers so the balls find it among them.
class GameplayTracking : public engine::Behaviour, public IController, public IGameplayTracking {
  public:
    void LocateController() override;
    void PushTapBallUndo() override;
};
