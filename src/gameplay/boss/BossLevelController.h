#pragma once
#include <string>

#include "framework/EventInterfaces.h"
#include "game/_BaseBehaviour.h"

/// Decides on every "GamePlay.GAME_INIT" whether the level about to be built is a boss level
/// and of which kind, and runs the time-attack and ball-drop countdowns while it is played.
/// It must hear "GamePlay.GAME_INIT" before the game-flow controller builds the level.
class BossLevelController : public _BaseBehaviour,
                            public IController,
                            public IEventUpdate,
                            public IEventListener {
  public:
    bool IsActive() override { return gameObject().activeSelf(); }
    void LocateController() override;
    void OnEventRaise(const std::string& gameEvent, EventParam param) override;
    void BehaviourUpdate(float deltaTime) override;

  private:
    void CheckActiveBossLevel();
    void ActiveTimeAttack();
    void ActiveBallDrop();
};
