/*
 * Provides the shared look of the interface in two steps: functions that fill in a `SpriteDesc`,
 * and helpers that create UI objects and put images or labels on them. A typical element takes a
 * rectangle from `Place` or `Fill`, then passes a description to `AddImage`. Descriptions are
 * plain values, so callers can adjust the lip, border or shadow before that call.
 */
#include "scene/ui/UiStyle.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"

namespace scene::ui {

engine::Color Hex(const char* hex) {
    engine::Color c;
    engine::Color::FromHex(hex, c);
    return c;
}

engine::SpriteDesc Bubbly(engine::Color fill, float radius, int width, int height) {
    engine::SpriteDesc d;
    // Without an explicit size the sprite is just its two corners plus 16 units of middle to
    // stretch, for example 2 * 56 + 16 = 128. Width and height fall back separately when zero or
    // negative.
    const int side = int(2 * radius) + 16;
    d.width = width > 0 ? width : side;
    d.height = height > 0 ? height : side;
    d.radius = radius;
    d.fill = fill;
    d.gradientTop = engine::Lerp(fill, engine::Color::White(), 0.25f);
    d.lipHeight = 10;
    d.shadowBlur = 16;
    d.shadowOffset = {0, -8};
    d.shadowColor = {0.05f, 0.12f, 0.3f, 0.32f};
    return d;
}

// The radius is half the size, so the body is a full circle. Slicing is turned off because
// stretching the middle would spoil it, so pass `sliced` as false to `AddImage` as well.
engine::SpriteDesc Round(engine::Color fill, float size, const std::string& icon, float iconScale) {
    engine::SpriteDesc d = Bubbly(fill, size * 0.5f, int(size), int(size));
    d.shape = "circle";
    d.icon = icon;
    d.iconScale = iconScale;
    d.iconOffset = {0, 4};
    d.sliced = false;
    return d;
}

engine::SpriteDesc Panel(engine::Color fill, float radius, float shadow) {
    engine::SpriteDesc d;
    d.width = d.height = int(2 * radius) + 24;
    d.radius = radius;
    d.fill = fill;
    d.shadowBlur = shadow;
    // The offset follows the blur: 24 drops the shadow by 9.6, and 0 removes both blur and offset.
    d.shadowOffset = {0, -shadow * 0.4f};
    d.shadowColor = {0.05f, 0.1f, 0.3f, 0.25f};
    return d;
}

// Starts from `Round` and removes what makes it look solid: no lip, and a warm shadow with no
// offset, so it spreads evenly. A size of 520 gives a blur of 52.
engine::SpriteDesc Halo(engine::Color color, float size) {
    engine::SpriteDesc d = Round(color, size, "");
    d.lipHeight = 0;
    d.shadowBlur = size * 0.1f;
    d.shadowOffset = {0, 0};
    d.shadowColor = {1.f, 0.8f, 0.3f, 0.6f};
    return d;
}

engine::SpriteDesc IconOnly(const std::string& icon, engine::Color color, int size) {
    engine::SpriteDesc d;
    d.shape = "none";
    d.width = d.height = size;
    d.icon = icon;
    d.iconColor = color;
    d.iconScale = 1.f;
    d.sliced = false;
    return d;
}

engine::GameObject* Place(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                          engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* go = engine::CreateUIObject(name, &parent);
    auto* rect = go->GetComponent<engine::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    // With the pivot on the anchor, `at` is measured between matching edges: anchor (1, 0.5) with
    // x -20 puts the object's right edge 20 units inside the parent's.
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return go;
}

engine::GameObject* Fill(const std::string& name, engine::Transform& parent, float margin) {
    engine::GameObject* go = engine::CreateUIObject(name, &parent);
    go->GetComponent<engine::RectTransform>()->Stretch({margin, margin}, {margin, margin});
    return go;
}

// `sliced` only sets how the image is drawn and is not checked against `desc.sliced`, so the two
// have to agree.
engine::Image* AddImage(engine::GameObject& go, const engine::SpriteDesc& desc, bool sliced) {
    auto* image = go.AddComponent<engine::Image>();
    image->sprite = engine::SpriteLibrary::Get(desc);
    image->type = sliced ? engine::Image::Type::Sliced : engine::Image::Type::Simple;
    return image;
}

engine::Image* AddTint(engine::GameObject& go, engine::Color color) {
    auto* image = go.AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Text* AddLabel(engine::GameObject& go, const std::string& text, int size, engine::Color color,
                       bool bold, engine::TextAnchor align) {
    auto* label = go.AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->font = engine::Font::Default(bold);
    label->alignment = align;
    label->horizontalOverflow = engine::Text::HorizontalOverflow::Overflow;
    // Only near-white text gets the shadow, which keeps it readable on bright fills. All three
    // channels must exceed 0.9: CREAM passes with its blue at about 0.91, INK does not.
    if (color.r > 0.9f && color.g > 0.9f && color.b > 0.9f) {
        label->shadowColor = {0.1f, 0.15f, 0.35f, 0.35f};
        label->shadowOffset = {0, -4};
    }
    return label;
}

}  // namespace scene::ui
