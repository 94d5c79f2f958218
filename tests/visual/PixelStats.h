#pragma once
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Texture.h"

namespace test {

/// Mean colour (0..255) of a pixel rectangle of a screenshot (bottom-left origin).
inline engine::Vector3 MeanRgb(const engine::Texture& t, int x0, int y0, int x1, int y1) {
    engine::Vector3 sum(0.f);
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const engine::Color c = t.GetPixel(x, y);
            sum += engine::Vector3(c.r, c.g, c.b) * 255.f;
            ++n;
        }
    }
    return n ? sum / float(n) : sum;
}

/// Pixels whose colour is within `tol` (0..255, per channel) of `c`.
inline int CountNear(const engine::Texture& t, const engine::Color& c, float tol) {
    int n = 0;
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            const engine::Color p = t.GetPixel(x, y);
            if (std::abs(p.r - c.r) * 255.f <= tol && std::abs(p.g - c.g) * 255.f <= tol &&
                std::abs(p.b - c.b) * 255.f <= tol)
                ++n;
        }
    }
    return n;
}

/// How two pictures of the same size differ: the mean and the largest channel difference
/// (0..255), and how many pixels differ by more than `tol` in some channel.
struct PictureDiff {
    double mean = 0;
    float largest = 0;
    int over = 0;
};
inline PictureDiff Compare(const engine::Texture& a, const engine::Texture& b, float tol = 8.f) {
    PictureDiff d;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const engine::Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            const float m = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) * 255.f;
            d.mean += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) * 255.0 / 3.0;
            d.largest = std::max(d.largest, m);
            if (m > tol) ++d.over;
        }
    }
    d.mean /= double(a.width()) * a.height();
    return d;
}

/// Standard deviation of the luminance over the whole picture (0 for a blank one).
inline float LumaSpread(const engine::Texture& t) {
    double sum = 0, sq = 0;
    const double n = double(t.width()) * t.height();
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            const engine::Color p = t.GetPixel(x, y);
            const double l = (0.3 * p.r + 0.59 * p.g + 0.11 * p.b) * 255.0;
            sum += l;
            sq += l * l;
        }
    }
    const double mean = sum / n;
    return float(std::sqrt(std::max(sq / n - mean * mean, 0.0)));
}

}  // namespace test
