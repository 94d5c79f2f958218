#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;

/// Two colliders pressing into each other at a point, by how much (for tuning and tests).
struct PenetratingContact {
    Collider* a = nullptr;
    Collider* b = nullptr;
    float depth = 0.f;
    Vector3 point{0.f};
};

}  // namespace engine
