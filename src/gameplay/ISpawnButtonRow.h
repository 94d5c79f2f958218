#pragma once
#include "game/GameEnums.h"

namespace engine {
class Transform;
}

/// What the level asks of the spawn-button row. BottomButtonGroup implements it; the level
/// finds it in the scene (inactive objects included).
class ISpawnButtonRow {
  public:
    virtual ~ISpawnButtonRow() = default;
    /// The first button whose display ball has that size, hidden buttons included; 0 if none.
    virtual int GetIndex(BallSize ballSize) = 0;
    /// The display ball of button `index`, or null.
    virtual engine::Transform* GetBall(int index) = 0;
};
