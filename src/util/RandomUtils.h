#pragma once
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "util/SeededDraw.h"

namespace Korvo {

/// Samples, shuffles and weighted picks. `rng` (used by the seeded sample and by Shuffle)
/// is made on first use from the shared generator, so a seeded run repeats.
class RandomUtils {
  public:
    template <class T>
    static const T& Sample(const std::vector<T>& list) {
        return At(list, engine::Random::Range(0, int(list.size())));
    }
    /// Replaces `rng` by a generator seeded with `seed`; later shuffles continue from it.
    template <class T>
    static const T& SampleWithSeed(const std::vector<T>& list, int seed) {
        Rng().seed(uint32_t(seed));
        return At(list, SeededDraw::Range(Rng(), 0, int(list.size())));
    }
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        ShuffleWith(list, Rng());
    }
    /// The index whose running weight first exceeds a draw in [0, total]; 0 when none does.
    static int WeightRandom(const std::vector<float>& listWeight);

    /// For n from the count down to 2: swap n - 1 with a uniform k in [0, n).
    template <class T>
    static void ShuffleWith(std::vector<T>& list, std::mt19937& rng) {
        for (size_t n = list.size(); n > 1; --n) {
            const int k = SeededDraw::Range(rng, 0, int(n));
            std::swap(list[size_t(k)], list[n - 1]);
        }
    }

  private:
    static std::mt19937& Rng();
    template <class T>
    static const T& At(const std::vector<T>& list, int index) {
        if (size_t(index) >= list.size()) throw std::out_of_range("RandomUtils: sample of an empty list");
        return list[size_t(index)];
    }
};

}  // namespace Korvo
