#include "engine/render/MipChain.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Where a destination column (or row) samples the source: its two texels and the weight of
/// the second.
struct Tap {
    int a = 0, b = 0;
    int w = 0;  ///< of 256
};

/// `a` towards `b` by `w` / 256, rounded: the blit's 8-bit weights, its rounding after each
/// of the two passes (the pictures come out the same as with the GPU's mipmaps).
int Lerp(int a, int b, int w) {
    return a + (((b - a) * w + 128) >> 8);
}

std::vector<Tap> Taps(int src, int dst) {
    std::vector<Tap> taps(static_cast<size_t>(dst));
    const float scale = float(src) / float(dst);
    for (int i = 0; i < dst; ++i) {
        const float at = (float(i) + 0.5f) * scale - 0.5f;
        const float lo = std::floor(at);
        Tap& tap = taps[size_t(i)];
        tap.a = std::clamp(int(lo), 0, src - 1);
        tap.b = std::clamp(int(lo) + 1, 0, src - 1);
        tap.w = int(std::lround((at - lo) * 256.f));
    }
    return taps;
}

}  // namespace

MipLevel HalveLevel(const uint8_t* pixels, int width, int height, int channels) {
    MipLevel out;
    out.width = std::max(1, width / 2);
    out.height = std::max(1, height / 2);
    out.pixels.resize(size_t(out.width) * size_t(out.height) * size_t(channels));
    const std::vector<Tap> xs = Taps(width, out.width), ys = Taps(height, out.height);
    const size_t stride = size_t(width) * size_t(channels);
    uint8_t* dst = out.pixels.data();
    for (const Tap& y : ys) {
        const uint8_t* r0 = pixels + size_t(y.a) * stride;
        const uint8_t* r1 = pixels + size_t(y.b) * stride;
        for (const Tap& x : xs) {
            const size_t a = size_t(x.a) * size_t(channels), b = size_t(x.b) * size_t(channels);
            for (int c = 0; c < channels; ++c) {
                const int top = Lerp(r0[a + size_t(c)], r0[b + size_t(c)], x.w);
                const int bottom = Lerp(r1[a + size_t(c)], r1[b + size_t(c)], x.w);
                *dst++ = uint8_t(Lerp(top, bottom, y.w));
            }
        }
    }
    return out;
}

std::vector<MipLevel> MipChainBelow(const uint8_t* pixels, int width, int height, int channels) {
    std::vector<MipLevel> chain;
    while (width > 1 || height > 1) {
        chain.push_back(HalveLevel(pixels, width, height, channels));
        pixels = chain.back().pixels.data();
        width = chain.back().width;
        height = chain.back().height;
    }
    return chain;
}

}  // namespace engine
