#pragma once
#include "engine/core/Math.h"

class ButtonSpawnBall;
class Level;
namespace engine {
class GameObject;
}

/// What the in-play hints read of the game: the running level, its spawn buttons and
/// whether the level is still being played.
namespace CoachQueries {

/// The level being played, or null (none built, or it is won or lost).
Level* LevelInPlay();
/// The first shown spawn button from the left that still has balls, or null.
ButtonSpawnBall* FirstLiveButton();
/// True when every shown spawn button is empty and none is held.
bool EveryBallDropped();
/// Whether every listed ball of the level has come to rest.
bool BallsAtRest(Level& level);
/// The centre and height of a UI object on screen (pixels, origin bottom-left).
void ScreenBox(const engine::GameObject& object, engine::Vector2& centre, float& height);

}  // namespace CoachQueries
