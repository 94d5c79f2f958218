/*
 * Blends linearly between the two keys around a time and holds the end colours outside them.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

Color Gradient::Evaluate(float t) const {
    if (keys.empty()) return Color::White();
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            const float span = b.time - a.time;
            // Keys at 0.2 and 0.6 put t = 0.3 a quarter of the way.
            return Lerp(a.color, b.color, span > 0.f ? (t - a.time) / span : 1.f);
        }
    }
    return keys.back().color;
}

}  // namespace engine
