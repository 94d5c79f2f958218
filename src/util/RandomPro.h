#pragma once
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

#include "util/RandomUtils.h"
#include "util/SeededDraw.h"

namespace Korvo {

/// A random source of its own. Made without a seed it takes one from the shared generator.
class RandomPro {
  public:
    RandomPro() : m_RNG(SeededDraw::FreshSeed()) {}
    explicit RandomPro(int seed) : m_RNG(uint32_t(seed)) {}

    /// [min, max).
    int Range(int min, int max) { return SeededDraw::Range(m_RNG, min, max); }
    /// (max - min) * [0, 1) + min.
    float Range(float min, float max) { return (max - min) * SeededDraw::Unit(m_RNG) + min; }

    template <class T>
    const T& Sample(const std::vector<T>& list) {
        const int i = Range(0, int(list.size()));
        if (size_t(i) >= list.size()) throw std::out_of_range("RandomPro: sample of an empty list");
        return list[size_t(i)];
    }
    template <class T>
    void Shuffle(std::vector<T>& list) {
        RandomUtils::ShuffleWith(list, m_RNG);
    }

  private:
    std::mt19937 m_RNG;
};

}  // namespace Korvo
