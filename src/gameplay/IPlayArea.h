#pragma once

namespace engine {
class Camera;
}

/// What the level asks of the game-play group. GamePlayGroup implements it; the level finds
/// it in the scene (inactive objects included).
class IPlayArea {
  public:
    virtual ~IPlayArea() = default;
    /// The camera that draws the spawn-button row (`bottomGroupCamera`), or null.
    virtual engine::Camera* BottomGroupCamera() = 0;
};
