#pragma once
#include <cstdint>
#include <random>

namespace Korvo {

/// Draws from a seeded generator with the same ranges as the host's shared one.
struct SeededDraw {
    /// Int in [min, max); min when max <= min.
    static int Range(std::mt19937& rng, int min, int max) {
        if (max <= min) return min;
        const uint64_t span = uint64_t(int64_t(max) - int64_t(min));
        return int(int64_t(min) + int64_t((uint64_t(rng()) * span) >> 32));
    }
    /// Float in [0, 1).
    static float Unit(std::mt19937& rng) { return float(rng() >> 8) * (1.0f / 16777216.0f); }
    /// A seed for a generator made without one, taken from the host's shared generator so a
    /// seeded run stays repeatable.
    static uint32_t FreshSeed();
};

}  // namespace Korvo
