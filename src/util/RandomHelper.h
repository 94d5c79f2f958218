#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace Korvo {

/// Ranges over the host's shared generator, and one-off seeded draws.
class RandomHelper {
  public:
    /// [min, max); min when min == max.
    static int Range(int min, int max);
    /// [min, max], both ends included.
    static float Range(float min, float max);
    /// One integer in [min, max) from a fresh generator seeded with `seed`: the same seed
    /// always gives the same value.
    static int RangeWithSeed(int seed, int min, int max);

    /// A point inside any box with `min` and `max` corners (x, then y, then z drawn).
    template <class Box>
    static engine::Vector3 RandomPointInBounds(const Box& bounds) {
        const float x = Range(bounds.min.x, bounds.max.x);
        const float y = Range(bounds.min.y, bounds.max.y);
        const float z = Range(bounds.min.z, bounds.max.z);
        return {x, y, z};
    }
};

}  // namespace Korvo
