#include "engine/core/Random.h"

#include "engine/context/Context.h"

namespace engine {

namespace {
struct RandomState {
    std::mt19937 engine{12345u};
};
}  // namespace

std::mt19937& Random::Engine() {
    return ContextState<RandomState>().engine;
}

void Random::InitState(uint32_t seed) {
    Engine().seed(seed);
}

float Random::value() {
    // 24 random bits over 2^24 - 1: both ends reachable, same on every standard library.
    return float(Engine()() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    uint64_t draw = (uint64_t(Engine()()) * span) >> 32;  // unbiased enough, no modulo skew at small spans
    return int(int64_t(min) + int64_t(draw));
}

}  // namespace engine
