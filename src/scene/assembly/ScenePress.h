#pragma once
#include <cstdint>

namespace scene {

/// Presses no UI takes go into the 3D scene: a ray from the main camera onto the colliders
/// of the tappable layers (the balls), whatever the camera itself draws, so the glass and
/// the table never catch a tap meant for a ball behind them.
class ScenePress {
  public:
    /// Becomes the UI event system's scene pointer handler.
    static void Install(uint32_t tapMask);
};

}  // namespace scene
