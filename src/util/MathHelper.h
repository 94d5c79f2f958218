#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Korvo {

/// Integer and vector math, and weighted index picks over the host's shared generator.
class MathHelper {
  public:
    /// `min` first, then `max`: so `max` wins when min > max.
    static int ClampInt(int value, int min, int max);
    static engine::Vector3 DivideVector(const engine::Vector3& a, const engine::Vector3& b);
    static engine::Vector3 MultiplyVector(const engine::Vector3& a, const engine::Vector3& b);
    /// Seeds the shared generator.
    static void SetRandomSeed(uint32_t seed);

    /// An index drawn in proportion to the positive ratios (ratios below 1 never win); a
    /// uniform index in [0, itemLength) when there is no ratio or none qualifies.
    static int GetRandomIndexByRatioList(const std::vector<int>& ratio, int itemLength);
    /// The same; ratios at most 0 never win.
    static int GetRandomIndexByRatioList(const std::vector<float>& ratio, int itemLength);
    /// A uniform index in [0, itemCount) not in `listUsed`; fails (std::out_of_range) when
    /// every index is used.
    static int GetRandomIndexByList(const std::vector<int>& listUsed, int itemCount);

  private:
    template <class N>
    static int PickByRatio(const std::vector<N>& ratio, int itemLength, bool (*counts)(N));
    static thread_local std::vector<int> listTemp;
};

}  // namespace Korvo
