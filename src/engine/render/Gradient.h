#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Colour along 0..1 from keys (kept sorted by time); one key is a constant colour.
struct Gradient {
    struct Key {
        float time = 0.f;
        Color color;
    };
    std::vector<Key> keys{{0.f, Color::White()}, {1.f, Color::White()}};

    static Gradient Constant(const Color& c) { return Gradient{{{0.f, c}}}; }
    static Gradient Between(const Color& a, const Color& b) { return Gradient{{{0.f, a}, {1.f, b}}}; }
    Color Evaluate(float t) const;
};

}  // namespace engine
