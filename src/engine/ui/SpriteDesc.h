#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

/// A procedural UI sprite: a rounded rectangle or a circle (or nothing) with an optional
/// vertical gradient, inner border, darker bottom lip, soft drop shadow and an icon on top.
/// Sizes are sprite pixels (at 100 per unit: one pixel is one canvas unit). The shadow
/// spills outside the body; only the body is the Image's rect.
struct SpriteDesc {
    std::string shape = "roundedRect";  ///< "roundedRect", "circle" or "none" (the icon alone)
    int width = 128;
    int height = 128;
    float radius = 24.f;  ///< corners of a rounded rectangle
    Color fill = Color::White();
    std::optional<Color> gradientTop;  ///< the fill at the top; `fill` is the bottom
    float borderWidth = 0.f;
    Color borderColor{0, 0, 0, 0.25f};
    float lipHeight = 0.f;          ///< a darker band under the face, like a pressable key
    std::optional<Color> lipColor;  ///< default: the fill, darker
    /// A shadow shows when it has blur or an offset (and some alpha).
    float shadowBlur = 0.f;
    Vector2 shadowOffset{0.f, 0.f};
    Color shadowColor{0, 0, 0, 0.3f};
    std::string icon;  ///< one of Icons::Names(), empty for none
    Color iconColor = Color::White();
    float iconScale = 0.6f;  ///< of the body's smaller side
    Vector2 iconOffset{0, 0};
    /// Sets the 9-slice border (the corners) so a Sliced image stretches only the middle.
    bool sliced = true;

    /// A text that identifies the look (cache key).
    std::string Key() const;
};

/// Reads a description from JSON, e.g. {"shape": "roundedRect", "width": 96, "height": 96,
/// "radius": 32, "fill": "#FFB02E", "gradientTop": "#FFD35C", "border": {"width": 4,
/// "color": "#00000040"}, "lip": {"height": 8}, "shadow": {"blur": 12, "offset": [0, -6],
/// "color": "#00000050"}, "icon": "play", "iconColor": "#FFFFFF", "iconScale": 0.5}.
/// False with `error` naming the field and the value; unknown fields are errors.
bool ParseSpriteDesc(const nlohmann::json& json, SpriteDesc& out, std::string* error);

}  // namespace engine
