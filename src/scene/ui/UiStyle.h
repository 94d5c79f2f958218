#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/SpriteDesc.h"
#include "engine/ui/Text.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

/// The interface's look: a bright palette, bubbly rounded sprites with a lip and a soft
/// shadow, bold rounded type, and placement helpers in canvas units (1080x1920 reference).
namespace scene::ui {

engine::Color Hex(const char* hex);

namespace Palette {
inline const char* const INK = "#2F3B63";
inline const char* const GREEN = "#3FC46A";
inline const char* const BLUE = "#4A8DF7";
inline const char* const ORANGE = "#FF9A2E";
inline const char* const PINK = "#FF6F91";
inline const char* const PURPLE = "#9A6CFF";
inline const char* const TEAL = "#22C3B5";
inline const char* const YELLOW = "#FFC52E";
inline const char* const RED = "#FF4D5E";
inline const char* const CREAM = "#FFF7E8";
inline const char* const GOLD = "#FFB92E";
}  // namespace Palette

/// A rounded body with a top-light gradient, a darker lip and a soft drop shadow.
engine::SpriteDesc Bubbly(engine::Color fill, float radius, int width = 0, int height = 0);
/// The same as a circle with an icon on it.
engine::SpriteDesc Round(engine::Color fill, float size, const std::string& icon, float iconScale = 0.5f);
/// A flat rounded panel (cards, bars) with a soft shadow.
engine::SpriteDesc Panel(engine::Color fill, float radius, float shadow = 24.f);
/// A soft round glow of `size` (behind a won item).
engine::SpriteDesc Halo(engine::Color color, float size);
/// An icon alone (no body), in `color`.
engine::SpriteDesc IconOnly(const std::string& icon, engine::Color color, int size);

/// A UI object under `parent`, anchored at `anchor` of the parent (pivot there too), offset
/// by `at` from it (y up), sized `size`.
engine::GameObject* Place(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                          engine::Vector2 at, engine::Vector2 size);
/// A UI object filling its parent, inset by `margin` on every side.
engine::GameObject* Fill(const std::string& name, engine::Transform& parent, float margin = 0.f);

engine::Image* AddImage(engine::GameObject& go, const engine::SpriteDesc& desc, bool sliced = true);
/// A plain colour over the whole rect (backdrops).
engine::Image* AddTint(engine::GameObject& go, engine::Color color);
/// A bold white label with a soft shadow, by default.
engine::Text* AddLabel(engine::GameObject& go, const std::string& text, int size,
                       engine::Color color = engine::Color::White(), bool bold = true,
                       engine::TextAnchor align = engine::TextAnchor::MiddleCenter);

}  // namespace scene::ui
