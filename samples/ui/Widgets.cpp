/*
 * Builds the gallery's widgets in layers: a SpriteDesc describes the look, Place or Centred
 * creates the positioned object, and AddImage and AddLabel put components on it. Card, LabelButton
 * and IconButton combine these steps into finished pieces. Objects hang under the parent passed
 * in, and the returned pointers let the caller adjust them further.
 */
#include "Widgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"

using namespace engine;

namespace gallery {

Color Hex(const char* hex) {
    Color c;
    Color::FromHex(hex, c);
    return c;
}

SpriteDesc Bubbly(Color fill, float radius, int width, int height) {
    SpriteDesc d;
    // Without an explicit size the sprite is a square just big enough for its corners plus 16
    // pixels of middle: radius 48 gives 2 * 48 + 16 = 112.
    const int side = int(2 * radius) + 16;
    d.width = width > 0 ? width : side;
    d.height = height > 0 ? height : side;
    d.radius = radius;
    d.fill = fill;
    d.gradientTop = Lerp(fill, Color::White(), 0.22f);
    d.lipHeight = 8;
    d.shadowBlur = 14;
    d.shadowOffset = {0, -6};
    d.shadowColor = {0.05f, 0.15f, 0.3f, 0.3f};
    return d;
}

GameObject* Place(const char* name, Transform* parent, float x, float y, float w, float h) {
    GameObject* go = CreateUIObject(name, parent);
    auto* rt = go->GetComponent<RectTransform>();
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta({w, h});
    // Callers measure y downwards from the parent's top, while anchored positions grow upwards,
    // hence the sign change: y = 26 becomes -26.
    rt->SetAnchoredPosition({x, -y});
    return go;
}

// Sets neither anchors nor pivot, so it relies on the ones CreateUIObject gives. Unlike in Place,
// y is passed on unchanged, so positive values move up.
GameObject* Centred(const char* name, Transform* parent, float x, float y, float w, float h) {
    GameObject* go = CreateUIObject(name, parent);
    auto* rt = go->GetComponent<RectTransform>();
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    return go;
}

Image* AddImage(GameObject* go, const SpriteDesc& desc, bool sliced) {
    auto* img = go->AddComponent<Image>();
    img->sprite = SpriteLibrary::Get(desc);
    img->type = sliced ? Image::Type::Sliced : Image::Type::Simple;
    return img;
}

Text* AddLabel(GameObject* go, const std::string& text, int size, Color color, bool bold, TextAnchor align) {
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->font = Font::Default(bold);
    t->alignment = align;
    return t;
}

// The heading serves as both the object's name and the visible title. y is the distance from the
// parent's top edge down to the card's, with the card centred horizontally.
GameObject* Card(Transform* parent, const char* heading, float y, float height) {
    GameObject* card = CreateUIObject(heading, parent);
    auto* rt = card->GetComponent<RectTransform>();
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({1000, height});
    rt->SetAnchoredPosition({0, -y});
    SpriteDesc d;
    // Corners of 40 on each side leave 40 pixels in the middle of the 120 to stretch when sliced.
    d.width = d.height = 120;
    d.radius = 40;
    d.fill = Color::White();
    d.shadowBlur = 26;
    d.shadowOffset = {0, -10};
    d.shadowColor = {0.1f, 0.25f, 0.45f, 0.2f};
    // The background is no raycast target, so it doesn't take pointer hits itself.
    AddImage(card, d, true)->raycastTarget = false;
    GameObject* title = Place("Heading", &card->transform(), 44, 26, 900, 60);
    AddLabel(title, heading, 42, Hex("#34456B"), true, TextAnchor::MiddleLeft);
    return card;
}

Button* LabelButton(Transform* parent, const char* name, const std::string& text, Color fill, float x,
                    float y, float w, float h) {
    GameObject* go = Place(name, parent, x, y, w, h);
    // The radius is half the height, capped at 56: h = 96 gives 48, h = 140 gives 56. The width
    // plays no part in the sprite, so buttons of equal colour and radius share one description and
    // slicing stretches it to fit.
    AddImage(go, Bubbly(fill, std::min(h * 0.5f, 56.f)), true);
    auto* b = go->AddComponent<Button>();
    b->colors.pressedColor = {0.86f, 0.86f, 0.86f, 1.f};
    b->colors.disabledColor = {0.82f, 0.82f, 0.82f, 1.f};
    b->colors.fadeDuration = 0.08f;
    GameObject* label = CreateUIObject("Label", &go->transform());
    // The 8 matches lipHeight in Bubbly; change both together or the text sits off centre on the
    // face.
    label->GetComponent<RectTransform>()->Stretch({0, 8}, {0, 0});  // over the face, not the lip
    Text* t = AddLabel(label, text, 46, Color::White(), true);
    t->shadowColor = {0, 0, 0, 0.22f};
    return b;
}

Button* IconButton(Transform* parent, const std::string& icon, Color fill, float x, float y, float size) {
    GameObject* go = Place(icon.c_str(), parent, x, y, size, size);
    // Passing the size explicitly overrides Bubbly's corner-based square, which for size 100 would
    // be 116. The sprite is drawn unsliced, so it has to match the object's size.
    SpriteDesc d = Bubbly(fill, size * 0.5f, int(size), int(size));
    d.shape = "circle";
    d.icon = icon;
    d.iconScale = 0.52f;
    AddImage(go, d, false);
    auto* b = go->AddComponent<Button>();
    b->colors.fadeDuration = 0.08f;
    return b;
}

}  // namespace gallery
