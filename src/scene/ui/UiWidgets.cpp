/*
 * Builds buttons, badges, a progress bar and icons as small trees of game objects under a parent
 * the caller supplies. Each widget follows one path: Place or Fill makes the object and its rect,
 * a style helper describes the sprite, AddImage attaches it, and a button, slider or label goes on
 * last. The icon functions add white shapes and toolkit glyphs to an existing button, with
 * positions given as fractions of the button's size so that one drawing fits different sizes.
 * Nothing is kept between calls, so calling an icon function twice on one button adds a second set
 * of parts.
 */
#include "scene/ui/UiWidgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scene/ui/UiStyle.h"

namespace scene::ui {
namespace {
const engine::Vector2 CENTRE{0.5f, 0.5f};

// Gives round and pill buttons the same press and disabled look, so a change here reaches both.
// The disabled colour also lowers alpha to 0.7, which makes the button partly transparent as well
// as darker.
engine::Button* MakeButton(engine::GameObject& go) {
    auto* button = go.AddComponent<engine::Button>();
    button->colors.pressedColor = {0.85f, 0.85f, 0.88f, 1.f};
    button->colors.disabledColor = {0.8f, 0.8f, 0.8f, 0.7f};
    button->colors.fadeDuration = 0.08f;
    return button;
}

/// One flat part of a composed icon.
engine::Image* Part(engine::Transform& parent, engine::Vector2 at, engine::Vector2 size, float radius,
                    engine::Color fill, float rotation = 0.f, float border = 0.f) {
    engine::GameObject* go = Place("Icon", parent, CENTRE, at, size);
    engine::SpriteDesc d;
    d.width = int(size.x) + 4;
    d.height = int(size.y) + 4;
    d.radius = radius;
    d.fill = fill;
    // A positive border turns the shape into an outline: the inside becomes clear and `fill`
    // colours the border instead. With the default 0 the shape is solid.
    if (border > 0) {
        d.fill = engine::Color::Clear();
        d.borderWidth = border;
        d.borderColor = fill;
    }
    d.sliced = false;
    engine::Image* image = AddImage(*go, d, false);
    // Parts lie over a button, so they must not catch the pointer, or presses on the icon would
    // miss the button below.
    image->raycastTarget = false;
    go->transform().SetLocalEulerAngles({0.f, 0.f, rotation});
    return image;
}

engine::Image* IconPart(engine::Transform& parent, const std::string& icon, engine::Vector2 at, float size,
                        float rotation = 0.f) {
    engine::GameObject* go = Place("Icon", parent, CENTRE, at, {size, size});
    engine::Image* image = AddImage(*go, IconOnly(icon, engine::Color::White(), int(size)), false);
    image->raycastTarget = false;
    go->transform().SetLocalEulerAngles({0.f, 0.f, rotation});
    return image;
}
}  // namespace

engine::Button* RoundButton(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                            engine::Vector2 at, float size, engine::Color fill, const std::string& icon) {
    engine::GameObject* go = Place(name, parent, anchor, at, {size, size});
    AddImage(*go, Round(fill, size, icon), false);
    return MakeButton(*go);
}

engine::Button* PillButton(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                           engine::Vector2 at, engine::Vector2 size, engine::Color fill,
                           const std::string& text, int fontSize) {
    engine::GameObject* go = Place(name, parent, anchor, at, size);
    // The corner radius is half the height, which gives full round ends, but stops at 64: a height
    // of 100 gives 50, while 160 gives 64 rather than 80.
    AddImage(*go, Bubbly(fill, std::min(size.y * 0.5f, 64.f)), true);
    engine::GameObject* label = Fill("Label", go->transform());
    label->GetComponent<engine::RectTransform>()->Stretch({0, 10}, {0, 0});  // over the face, not the lip
    AddLabel(*label, text, fontSize);
    return MakeButton(*go);
}

engine::GameObject* VideoMarker(const std::string& name, engine::Transform& parent, engine::Vector2 at,
                                float size) {
    engine::GameObject* go = Place(name, parent, CENTRE, at, {size, size});
    // The style's own lip and shadow are replaced with smaller ones after Round has filled the
    // description, so these assignments must stay below that call.
    engine::SpriteDesc d = Round(engine::Color::White(), size, "video", 0.55f);
    d.iconColor = Hex(Palette::RED);
    d.lipHeight = 4;
    d.shadowBlur = 8;
    d.iconOffset = {0, 2};
    AddImage(*go, d, false)->raycastTarget = false;
    return go;
}

engine::Text* CountBadge(const std::string& name, const std::string& labelName, engine::Transform& parent,
                         engine::Vector2 at, float size, engine::Color fill) {
    engine::GameObject* go = Place(name, parent, CENTRE, at, {size, size});
    engine::SpriteDesc d = Round(fill, size, "");
    d.lipHeight = 4;
    d.shadowBlur = 8;
    d.borderWidth = 5;
    d.borderColor = engine::Color::White();
    AddImage(*go, d, false)->raycastTarget = false;
    engine::GameObject* label = Fill(labelName, go->transform());
    // The bottom offset of 4 equals the lip height set above, so the number is centred on the
    // face. Change the two together.
    label->GetComponent<engine::RectTransform>()->Stretch({0, 4}, {0, 0});
    return AddLabel(*label, "", int(size * 0.55f));
}

// The slider sits on the track and resizes "Fill" inside "FillArea", so the inset is held by the
// area and is not disturbed as the value changes. `inset` should stay below half the height, since
// it is taken off the fill's corner radius.
engine::Slider* ProgressBar(const std::string& name, engine::Transform& parent, engine::Vector2 at,
                            engine::Vector2 size, engine::Color fill, float inset) {
    engine::GameObject* bar = Place(name, parent, CENTRE, at, size);
    AddImage(*bar, Panel(Hex("#E3E9F6"), size.y * 0.5f, 0.f), true)->raycastTarget = false;
    engine::GameObject* area = Fill("FillArea", bar->transform(), inset);
    engine::GameObject* part = Fill("Fill", area->transform());
    // Taking the inset off the radius keeps the two outlines parallel at the corners: a height of
    // 40 with an inset of 6 gives the track 20 and the fill 14.
    engine::SpriteDesc face = Bubbly(fill, size.y * 0.5f - inset);
    face.shadowBlur = 0;
    face.lipHeight = 6;
    AddImage(*part, face, true)->raycastTarget = false;
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->fillRect = part->GetComponent<engine::RectTransform>();
    slider->SetInteractable(false);
    return slider;
}

// The pill needs a RectTransform whose sizeDelta already holds its real size, because the coin and
// label are measured from it here and do not follow later changes. For 200 by 60 the coin is 80
// square, the label box 140 by 60 and the font int(33.0) = 33.
engine::Text* GoldPill(engine::GameObject& pill, engine::GameObject** coin) {
    AddImage(pill, Panel(Hex("#1E2A55"), 50, 12), true)->color = {1, 1, 1, 0.55f};
    const engine::Vector2 size = pill.GetComponent<engine::RectTransform>()->sizeDelta();
    engine::GameObject* icon =
        Place("goldIcon", pill.transform(), {0.f, 0.5f}, {-10.f, 0.f}, {size.y + 20, size.y + 20});
    engine::SpriteDesc d = IconOnly("coin", Hex(Palette::GOLD), int(size.y + 20));
    AddImage(*icon, d, false)->raycastTarget = false;
    // `coin` may be null when the caller has no use for the icon object.
    if (coin) *coin = icon;
    engine::GameObject* label =
        Place("goldTxt", pill.transform(), {1.f, 0.5f}, {-28.f, 0.f}, {size.x - size.y, size.y});
    return AddLabel(*label, "0", int(size.y * 0.55f), engine::Color::White(), true,
                    engine::TextAnchor::MiddleRight);
}

// At size 100 the two triangles are 42 wide with centres at -12 and 14. They are 26 apart, so
// their boxes overlap by 16 and read as one double arrow.
void SkipIcon(engine::Transform& button, float size) {
    IconPart(button, "play", {-size * 0.12f, 4.f}, size * 0.42f);
    IconPart(button, "play", {size * 0.14f, 4.f}, size * 0.42f);
}

// An outlined upright body with two bars on each side, mirrored through `side`. At size 100 the
// inner bars stand at 27 and are 22 tall, the outer at 36 and 13 tall, so they shrink outwards.
void VibrationIcon(engine::Transform& button, float size) {
    const engine::Color white = engine::Color::White();
    Part(button, {0.f, 4.f}, {size * 0.3f, size * 0.48f}, size * 0.06f, white, 0.f, size * 0.05f);
    for (float side : {-1.f, 1.f}) {
        Part(button, {side * size * 0.27f, 4.f}, {size * 0.05f, size * 0.22f}, size * 0.025f, white);
        Part(button, {side * size * 0.36f, 4.f}, {size * 0.05f, size * 0.13f}, size * 0.025f, white);
    }
}

void SoundIcon(engine::Transform& button, float size) {
    const engine::Color white = engine::Color::White();
    Part(button, {-size * 0.17f, 4.f}, {size * 0.12f, size * 0.2f}, size * 0.02f, white);
    // The play triangle turned by 180 degrees points left into the small box, and together they
    // form a loudspeaker. The two bars to its right grow from 0.18 to 0.3 of the size, like
    // spreading waves.
    IconPart(button, "play", {-size * 0.06f, 4.f}, size * 0.36f, 180.f);
    Part(button, {size * 0.16f, 4.f}, {size * 0.05f, size * 0.18f}, size * 0.025f, white);
    Part(button, {size * 0.26f, 4.f}, {size * 0.05f, size * 0.3f}, size * 0.025f, white);
}

void ShakeIcon(engine::Transform& button, float size) {
    const engine::Color white = engine::Color::White();
    Part(button, {0.f, 2.f}, {size * 0.26f, size * 0.46f}, size * 0.08f, white, -14.f, size * 0.05f);
    // A radius of half the side makes these squares into round dots. Their offsets lean to the
    // right going up, matching the -14 degree tilt of the outline.
    Part(button, {-size * 0.02f, -size * 0.08f}, {size * 0.07f, size * 0.07f}, size * 0.035f, white);
    Part(button, {size * 0.04f, size * 0.02f}, {size * 0.07f, size * 0.07f}, size * 0.035f, white);
    for (float side : {-1.f, 1.f})
        Part(button, {side * size * 0.3f, 6.f}, {size * 0.05f, size * 0.2f}, size * 0.025f, white,
             side * 12.f);
}

void ShopIcon(engine::Transform& button, float size) {
    const engine::Color white = engine::Color::White();
    // At size 100 this ring spans heights 1 to 25 and the body below reaches up to 11, so the body
    // hides the ring's lower part and leaves a handle. This relies on later children being drawn
    // over earlier ones, as does the star on the body.
    Part(button, {0.f, size * 0.13f}, {size * 0.24f, size * 0.24f}, size * 0.12f, white, 0.f, size * 0.045f);
    Part(button, {0.f, -size * 0.06f}, {size * 0.44f, size * 0.34f}, size * 0.07f, white);
    engine::Image* star = IconPart(button, "star", {0.f, -size * 0.06f}, size * 0.2f);
    // The glyph is made white so that the image colour, which multiplies it, gives the exact
    // yellow.
    star->color = Hex(Palette::YELLOW);
}

// The play triangle is turned by a quarter to point up, above a flat bar.
void RaiseLineIcon(engine::Transform& button, float size) {
    IconPart(button, "play", {0.f, size * 0.1f}, size * 0.34f, 90.f);
    Part(button, {0.f, -size * 0.18f}, {size * 0.46f, size * 0.08f}, size * 0.04f, engine::Color::White());
}

// Both radii are half the side, giving a circular ring 52 across and a dot 16 across at size 100,
// with a shared centre.
void TargetIcon(engine::Transform& button, float size) {
    const engine::Color white = engine::Color::White();
    Part(button, {0.f, 4.f}, {size * 0.52f, size * 0.52f}, size * 0.26f, white, 0.f, size * 0.05f);
    Part(button, {0.f, 4.f}, {size * 0.16f, size * 0.16f}, size * 0.08f, white);
}

}  // namespace scene::ui
