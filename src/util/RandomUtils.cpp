/*
 * Holds the generator behind shuffles and seeded samples, created on first use, and picks weighted
 * indices with the engine's shared one.
 */
#include "util/RandomUtils.h"

namespace Korvo {

std::mt19937& RandomUtils::Rng() {
    static std::mt19937 rng(SeededDraw::FreshSeed());
    return rng;
}

int RandomUtils::WeightRandom(const std::vector<float>& listWeight) {
    float total = 0;
    for (float w : listWeight) total += w;
    const float draw = engine::Random::Range(0.f, total);
    float running = 0;
    for (size_t i = 0; i < listWeight.size(); ++i) {
        running += listWeight[i];
        // With weights {1, 3}, a draw of exactly 1 gives index 1.
        if (draw < running) return int(i);
    }
    return 0;
}

}  // namespace Korvo
