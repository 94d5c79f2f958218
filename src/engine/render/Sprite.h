#pragma once
#include <memory>
#include <string>

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a texture, with a pivot and a world size given by pixels per unit.
struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect rect;                  ///< in texture pixels, bottom-left origin
    Vector2 pivot{0.5f, 0.5f};  ///< normalised within the rect
    float pixelsPerUnit = 100.f;

    /// The whole texture when `rect` is empty.
    static std::shared_ptr<Sprite> Create(TexturePtr texture, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.f);
    /// uv rectangle (x, y, width, height) within the texture.
    Rect uvRect() const;
    /// Size in world units.
    Vector2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
