/*
 * Forwards plain ranges to the engine's shared generator, while a seeded draw builds a local
 * mt19937 from its seed on each call.
 */
#include "util/RandomHelper.h"

#include <random>

#include "engine/core/Random.h"
#include "util/SeededDraw.h"

namespace Korvo {

int RandomHelper::Range(int min, int max) {
    return engine::Random::Range(min, max);
}

float RandomHelper::Range(float min, float max) {
    return engine::Random::Range(min, max);
}

int RandomHelper::RangeWithSeed(int seed, int min, int max) {
    std::mt19937 rng(static_cast<uint32_t>(seed));
    return SeededDraw::Range(rng, min, max);
}

}  // namespace Korvo
