#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/SpriteDesc.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

/// Small builders the gallery is written with: colours, sprites and ready-made widgets.
namespace gallery {

engine::Color Hex(const char* hex);
/// A rounded body with a gentle top-light gradient, a darker lip and a soft shadow.
engine::SpriteDesc Bubbly(engine::Color fill, float radius, int width = 0, int height = 0);

/// A UI object anchored at the parent's top-left (pivot there too), at `x`, `-y`.
engine::GameObject* Place(const char* name, engine::Transform* parent, float x, float y, float w, float h);
/// The same, anchored at the parent's centre.
engine::GameObject* Centred(const char* name, engine::Transform* parent, float x, float y, float w, float h);
engine::Image* AddImage(engine::GameObject* go, const engine::SpriteDesc& desc, bool sliced);
engine::Text* AddLabel(engine::GameObject* go, const std::string& text, int size, engine::Color color,
                       bool bold, engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
/// A white card with a soft shadow and a heading.
engine::GameObject* Card(engine::Transform* parent, const char* heading, float y, float height);
/// A bubbly button with a bold label.
engine::Button* LabelButton(engine::Transform* parent, const char* name, const std::string& text,
                            engine::Color fill, float x, float y, float w, float h);
/// A round button with an icon.
engine::Button* IconButton(engine::Transform* parent, const std::string& icon, engine::Color fill, float x,
                           float y, float size);

}  // namespace gallery
