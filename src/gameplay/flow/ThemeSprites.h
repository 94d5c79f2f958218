#pragma once
#include <string>

#include "engine/render/Sprite.h"
#include "game/config/AssetRef.h"

/// The theme backgrounds by the names the shop data uses; the scene builder fills it.
class ThemeSprites {
  public:
    /// The sprite, or null (a warning names it) for an unknown name; null for none.
    static engine::SpritePtr Get(const SpriteRef& ref);
    static void Add(const std::string& name, engine::SpritePtr sprite);
    static void Clear();
};
