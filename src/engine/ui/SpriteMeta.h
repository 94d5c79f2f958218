#pragma once
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

/// What the UI knows about a sprite beyond its rect: the 9-slice border and how far the
/// picture reaches outside the body it stands for (a soft shadow), both in sprite pixels as
/// (left, bottom, right, top).
struct SpriteMeta {
    Vector4 border{0, 0, 0, 0};
    Vector4 padding{0, 0, 0, 0};
};

/// Kept beside the sprite (the render module's Sprite has no room for it); forgotten with
/// the sprite.
void SetSpriteMeta(const SpritePtr& sprite, const SpriteMeta& meta);
SpriteMeta GetSpriteMeta(const Sprite* sprite);

}  // namespace engine
