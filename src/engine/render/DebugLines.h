#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// World-space lines drawn after the cameras (through the main camera) for one frame,
/// when enabled: physics shapes, rays, picking.
class DebugLines {
  public:
    struct Line {
        Vector3 a, b;
        Color color;
    };
    static void SetEnabled(bool enabled);
    static bool enabled();
    /// Ignored while disabled.
    static void Add(const Vector3& a, const Vector3& b, const Color& color = Color::White());
    static const std::vector<Line>& lines();
    static void Clear();
};

}  // namespace engine
