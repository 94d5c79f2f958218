#pragma once
#include <cstdint>
#include <string>

namespace engine {

/// Encodes `width` x `height` RGBA pixels (rows top first, tightly packed) as a PNG file's
/// bytes. Quick rather than small: screenshots are taken while the game waits. Empty when
/// zlib fails.
std::string EncodePng(const uint8_t* rgba, int width, int height);

}  // namespace engine
