#pragma once
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// What a procedural texture looks like. Kinds and the colours they read:
///  "solid"    colors[0]
///  "stripes"  bands cycling through colors, `scale` repeats across, turned by `angle`
///  "dots"     colors[1] dots of relative size `size` on colors[0], `scale` x `scale` cells
///  "checks"   colors[0]/colors[1] checkerboard of `scale` x `scale`
///  "gradient" colors spread evenly from bottom to top (turned by `angle`)
///  "noise"    smooth value noise from colors[0] to colors[1], `scale` features across
///  "face"     a smiling face at the middle: skin colors[0], features colors[1], cheeks
///             colors[2], hair colors[3] covering `size` of the top (made for shape "ball")
/// Patterns repeat an integer number of times so they wrap seamlessly around a ball.
/// `shape` "ball" draws the pattern as seen on a lit ball (transparent around it: shop icons),
/// "rounded" as a card with transparent round corners; "rect" (default) fills the texture.
struct TextureDesc {
    std::string kind = "solid";
    std::vector<Color> colors{Color::White(), Color::Black()};
    float scale = 4.f;
    float angle = 0.f;       ///< degrees
    float size = 0.5f;       ///< dot diameter relative to its cell
    float softness = 0.02f;  ///< edge blur, relative to a cell
    int width = 256;
    int height = 256;
    uint32_t seed = 1;
    std::string shape = "rect";
};

class ProceduralTexture {
  public:
    /// Null with `error` naming the bad field and value.
    static TexturePtr Generate(const TextureDesc& desc, std::string* error = nullptr);
    static const std::vector<std::string>& Kinds();
};

}  // namespace engine
