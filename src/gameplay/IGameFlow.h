#pragma once
#include "game/GameEnums.h"

/// What the level's pieces ask of the game-flow controller. GameController implements it;
/// the level finds it with Controllers::FindImplementing<IGameFlow>().
class IGameFlow {
  public:
    virtual ~IGameFlow() = default;
    /// The controller's `stateGame`.
    virtual StateGame CurrentStateGame() const = 0;
    /// The loss (the line-down descent reached its end).
    virtual void GameOver() = 0;
};
