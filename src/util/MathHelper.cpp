/*
 * Clamps integers, combines vectors component by component and picks random indices, either by
 * weight or among those not yet used. The picks draw from engine::Random, the generator
 * SetRandomSeed seeds.
 */
#include "util/MathHelper.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Random.h"

namespace Korvo {

// Scratch list for GetRandomIndexByList, one per thread and cleared on each call.
thread_local std::vector<int> MathHelper::listTemp;

// With min above max, max wins: ClampInt(5, 8, 3) goes to 8, then 3.
int MathHelper::ClampInt(int value, int min, int max) {
    if (value < min) value = min;
    if (value > max) value = max;
    return value;
}

engine::Vector3 MathHelper::DivideVector(const engine::Vector3& a, const engine::Vector3& b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}

engine::Vector3 MathHelper::MultiplyVector(const engine::Vector3& a, const engine::Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

void MathHelper::SetRandomSeed(uint32_t seed) {
    engine::Random::InitState(seed);
}

template <class N>
int MathHelper::PickByRatio(const std::vector<N>& ratio, int itemLength, bool (*counts)(N)) {
    if (ratio.empty()) return engine::Random::Range(0, itemLength);
    float total = 0;
    for (N r : ratio) total += float(r);
    const float draw = engine::Random::Range(0.f, total);
    float running = 0;
    for (size_t i = 0; i < ratio.size(); ++i) {
        // Skipping these keeps a draw of 0 from choosing a zero weight. For {0, 2, 3} the total is
        // 5, and a draw of 2 gives index 1.
        if (!counts(ratio[i])) continue;
        running += float(ratio[i]);
        if (draw <= running) return int(i);  // a draw on a boundary goes to the lower index
    }
    // Reached when no weight counts, or when the draw lies above the running sum.
    return engine::Random::Range(0, itemLength);
}

int MathHelper::GetRandomIndexByRatioList(const std::vector<int>& ratio, int itemLength) {
    return PickByRatio<int>(ratio, itemLength, [](int r) { return r >= 1; });
}

int MathHelper::GetRandomIndexByRatioList(const std::vector<float>& ratio, int itemLength) {
    return PickByRatio<float>(ratio, itemLength, [](float r) { return r > 0.f; });
}

int MathHelper::GetRandomIndexByList(const std::vector<int>& listUsed, int itemCount) {
    listTemp.clear();
    for (int i = 0; i < itemCount; ++i) {
        if (std::find(listUsed.begin(), listUsed.end(), i) == listUsed.end()) listTemp.push_back(i);
    }
    // With index 1 of 3 used, the list is {0, 2} and a pick of 1 returns 2. An empty list fails
    // the check below for whatever Range returns.
    const int pick = engine::Random::Range(0, int(listTemp.size()));
    if (size_t(pick) >= listTemp.size()) throw std::out_of_range("GetRandomIndexByList: every index is used");
    return listTemp[size_t(pick)];
}

}  // namespace Korvo
