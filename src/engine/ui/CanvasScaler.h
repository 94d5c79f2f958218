#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// How a canvas on the same object scales with the screen.
class CanvasScaler final : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    /// The screen the UI was laid out for, in canvas units.
    Vector2 referenceResolution{1080.f, 1920.f};
    /// 0 keeps the width of the reference in view, 1 the height; between blends the two.
    float matchWidthOrHeight = 0.f;
    /// Screen pixels per canvas unit in ConstantPixelSize mode.
    float scaleFactor = 1.f;

    /// Screen pixels per canvas unit for a screen of this size.
    float ScaleFor(Vector2 screen) const;
};

}  // namespace engine
