#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/SpriteDesc.h"
#include "engine/ui/SpriteMeta.h"

namespace engine {

/// The pixels of a procedural sprite: RGBA, rows bottom-up, straight alpha (transparent
/// pixels keep the colour next to them so filtering leaves no dark fringe).
struct SpriteImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    SpriteMeta meta;
};

/// Draws a description by signed distances, one pixel of anti-aliasing on every edge.
SpriteImage RasterizeSprite(const SpriteDesc& desc);
/// The size and meta RasterizeSprite gives, without drawing (its `rgba` stays empty): the
/// layout knows a sprite before any of its pixels are needed.
SpriteImage MeasureSprite(const SpriteDesc& desc);

}  // namespace engine
