#pragma once
#include <cstdint>
#include <vector>

namespace engine {

/// One mipmap level of tightly packed 8-bit pixels.
struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

/// The level below `width` x `height` (each side halved, at least 1): every pixel is the
/// bilinear sample of the level above at its centre, edges clamped, as a GPU's mipmap
/// generation blits it.
MipLevel HalveLevel(const uint8_t* pixels, int width, int height, int channels);

/// Levels 1.. down to 1x1 below a base level (empty for a 1x1 base).
std::vector<MipLevel> MipChainBelow(const uint8_t* pixels, int width, int height, int channels);

}  // namespace engine
