/*
 * Builds sprites with usable defaults for a missing texture, an empty rectangle or a non-positive
 * scale, and turns their pixel rectangle into texture coordinates.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    if (!texture) texture = Texture::White();
    if (rect.width <= 0 || rect.height <= 0)
        rect = Rect(0, 0, float(texture->width()), float(texture->height()));
    s->name = texture->name;
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.f;
    return s;
}

Rect Sprite::uvRect() const {
    // In a texture 256 wide, a rect at x = 64 starts at u = 0.25.
    const float w = texture ? float(texture->width()) : 1.f, h = texture ? float(texture->height()) : 1.f;
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
