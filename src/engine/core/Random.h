#pragma once
#include <cstdint>
#include <random>

namespace engine {

/// The host's seedable random source (setting "app.seed"; every draw in the game and the
/// host comes from here so a seed repeats a run).
class Random {
  public:
    static void InitState(uint32_t seed);
    /// Float in [min, max] (inclusive, like the phone engine).
    static float Range(float min, float max);
    /// Int in [min, max) (exclusive max); min when max <= min.
    static int Range(int min, int max);
    /// Float in [0, 1].
    static float value();
    static std::mt19937& Engine();
};

}  // namespace engine
