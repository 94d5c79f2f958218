#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Coloured line segments of the physics debug view, in world space; the renderer draws
/// them as they are.
struct PhysicsDebugLines {
    struct Segment {
        Vector3 from;
        Vector3 to;
        Color color;
    };
    std::vector<Segment> segments;
    void Clear() { segments.clear(); }
};

}  // namespace engine
