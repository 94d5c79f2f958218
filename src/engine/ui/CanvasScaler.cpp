#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0)
        return std::max(scaleFactor, 1e-4f);
    // Blending in log space keeps the scale symmetric: a screen twice as wide and half as
    // tall as the reference gives 1 at match 0.5.
    const float logW = std::log2(std::max(screen.x, 1.f) / referenceResolution.x);
    const float logH = std::log2(std::max(screen.y, 1.f) / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    return std::exp2(logW + (logH - logW) * match);
}

}  // namespace engine
