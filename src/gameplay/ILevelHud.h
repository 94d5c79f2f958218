#pragma once

namespace engine {
class RectTransform;
}

/// The in-game HUD pieces the level places over the 3D scene. The in-game group implements
/// it; the level finds it in the scene (inactive objects included).
class ILevelHud {
  public:
    virtual ~ILevelHud() = default;
    /// The in-game group's rectangle, the space the buttons are placed in.
    virtual engine::RectTransform* HudRect() = 0;
    /// The raise-check-line button (`btnCheckerRaise`), or null.
    virtual engine::RectTransform* RaiseCheckLineButton() = 0;
    /// The remove-range button, or null.
    virtual engine::RectTransform* RemoveRangeButton() = 0;
};
