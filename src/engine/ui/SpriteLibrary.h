#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/SpriteDesc.h"

namespace engine {

/// Makes UI sprites: procedural ones from descriptions (each look drawn once and packed into
/// the UI atlas) and pictures from PNG files.
class SpriteLibrary {
  public:
    /// The sprite for a description; the same look returns the same sprite.
    static SpritePtr Get(const SpriteDesc& desc);
    /// From a JSON description; null with `error` naming the field.
    static SpritePtr FromJson(const nlohmann::json& json, std::string* error = nullptr);
    /// A PNG (or any picture stb reads), packed when small; `border` (left, bottom, right,
    /// top pixels) makes it sliceable. Null with `error` = "<path>: <reason>".
    static SpritePtr Load(const std::string& path, std::string* error = nullptr, const Vector4& border = {});
    /// Sprites made so far (tests).
    static size_t cachedCount();
};

}  // namespace engine
