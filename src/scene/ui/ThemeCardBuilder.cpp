/*
 * Builds the full-screen card reveal in two variants that differ in their buttons and texts. Both
 * go through `Reveal`, which creates the effect component, backdrop, title, glow and card, and
 * fills in the effect's references on the way. The public builder then adds its buttons and
 * deactivates the root last, so a reveal is always handed back hidden. Sibling order matters: the
 * glow is built before the card because it has to lie behind it.
 */
#include "scene/ui/ThemeCardBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scene/ui/UiMotion.h"
#include "scene/ui/UiStyle.h"
#include "scene/ui/UiWidgets.h"
#include "ui/effects/CardBase.h"
#include "ui/effects/EffectReceiveItem.h"

namespace scene::ui {
namespace {
using engine::Vector2;
const Vector2 CENTRE{0.5f, 0.5f};
const Vector2 CARD_SIZE{540.f, 720.f};
constexpr int RAY_COUNT = 8;

// Halo and rays are separate children so that the spin turns only the rays. The glow shares the
// card's centre at y 60.
engine::GameObject* Glow(engine::Transform& parent) {
    engine::GameObject* glow = Place("glowEffect", parent, CENTRE, {0.f, 60.f}, {1000.f, 1000.f});
    // A margin of 240 inside 1000 leaves 520, the size the halo sprite is made for.
    engine::GameObject* halo = Fill("halo", glow->transform(), 240.f);
    AddImage(*halo, Halo(engine::Color(1.f, 0.86f, 0.4f, 0.55f), 520.f), false)->raycastTarget = false;
    engine::GameObject* rays = Fill("rays", glow->transform());
    for (int i = 0; i < RAY_COUNT; ++i) {
        engine::GameObject* ray = Place("ray", rays->transform(), CENTRE, {0.f, 0.f}, {90.f, 980.f});
        engine::SpriteDesc beam = Panel(engine::Color(1.f, 0.95f, 0.7f, 0.35f), 45.f, 0.f);
        AddImage(*ray, beam, true)->raycastTarget = false;
        // Each beam crosses the centre and shows as two spokes, so half a turn is enough: 180 / 8
        // = 22.5 degrees apart gives 16 even spokes. Spreading them over 360 would lay beam 4
        // exactly on beam 0.
        ray->transform().SetLocalEulerAngles({0.f, 0.f, 180.f / RAY_COUNT * float(i)});
    }
    rays->AddComponent<Spin>()->degreesPerSecond = 24.f;
    return glow;
}

engine::GameObject* Face(engine::Transform& card, const char* name, engine::Color fill) {
    engine::GameObject* face = Fill(name, card);
    engine::SpriteDesc d = Panel(fill, 56.f, 30.f);
    d.borderWidth = 14;
    d.borderColor = engine::Color::White();
    AddImage(*face, d, true)->raycastTarget = false;
    return face;
}

// Builds both faces at the same size, one over the other, and also sets `effect.imgBall` to the
// picture on the front, so the effect must exist first.
CardBase* Card(engine::Transform& parent, EffectReceiveItem& effect, const std::string& caption) {
    engine::GameObject* holder = Place("cardEffect", parent, CENTRE, {0.f, 60.f}, CARD_SIZE);
    auto* card = holder->AddComponent<CardBase>();
    engine::GameObject* down = Face(holder->transform(), "faceDown", Hex(Palette::PURPLE));
    engine::GameObject* mark = Fill("mark", down->transform(), 120.f);
    AddLabel(*mark, "?", 260)->raycastTarget = false;
    // One star at (-170, -250) and one at (170, 250), in opposite corners like the marks on a
    // playing card.
    for (float side : {-1.f, 1.f}) {
        engine::GameObject* star =
            Place("star", down->transform(), CENTRE, {side * 170.f, side * 250.f}, {90.f, 90.f});
        AddImage(*star, IconOnly("star", Hex(Palette::YELLOW), 90), false)->raycastTarget = false;
    }
    engine::GameObject* up = Face(holder->transform(), "faceUp", engine::Color::White());
    engine::GameObject* picture = Fill("imgBall", up->transform(), 40.f);
    engine::SpriteDesc preview = Panel(Hex("#8CC8FF"), 36.f, 0.f);
    preview.gradientTop = Hex("#D9F0FF");
    engine::Image* image = AddImage(*picture, preview, true);
    image->raycastTarget = false;
    effect.imgBall = image;
    // Comes after the picture because it overlaps it: the caption spans 70 to 150 above the card's
    // bottom edge, and the picture starts at 40.
    engine::GameObject* label = Place("caption", up->transform(), {0.5f, 0.f}, {0.f, 70.f}, {460.f, 80.f});
    AddLabel(*label, caption, 48, Hex(Palette::INK))->raycastTarget = false;
    // The card starts on its back; the front is hidden until it is turned.
    up->SetActive(false);
    card->faceDown = down;
    card->faceUp = up;
    return card;
}

// Leaves the root active and `buttonClaim` unset; both are up to the calling builder.
EffectReceiveItem* Reveal(engine::Transform& screen, const std::string& name, const std::string& heading,
                          const std::string& caption) {
    engine::GameObject* root = Fill(name, screen);
    auto* effect = root->AddComponent<EffectReceiveItem>();
    // The backdrop's image is the only one in the reveal whose `raycastTarget` is left at its
    // default; the title, glow and card graphics turn theirs off.
    engine::GameObject* backdrop = Fill("Backdrop", root->transform());
    AddTint(*backdrop, {0.04f, 0.06f, 0.2f, 0.7f});
    engine::GameObject* title = Place("title", root->transform(), CENTRE, {0.f, 620.f}, {900.f, 140.f});
    AddLabel(*title, heading, 88)->raycastTarget = false;
    effect->glowEffect = Glow(root->transform());
    effect->cardEffect = Card(root->transform(), *effect, caption);
    return effect;
}

}  // namespace

EffectReceiveItem* BuildClaimCard(engine::Transform& screen, const std::string& name,
                                  const std::string& title, const std::string& caption) {
    EffectReceiveItem* effect = Reveal(screen, name, title, caption);
    engine::Transform& root = effect->transform();
    effect->buttonClaim = PillButton("buttonClaim", root, CENTRE, {0.f, -500.f}, {520.f, 170.f},
                                     Hex(Palette::GREEN), "CLAIM", 68);
    root.gameObject().SetActive(false);
    return effect;
}

// The two buttons are returned in the struct and not stored in the effect, so the caller has to
// connect them.
ThemeCard BuildThemeCard(engine::Transform& screen) {
    EffectReceiveItem* effect = Reveal(screen, "effectReceiveTheme", "GIFT UNLOCKED!", "NEW THEME");
    engine::GameObject* root = &effect->gameObject();
    ThemeCard out;
    out.effect = effect;
    // The leading spaces push the centred text to the right, making room for the video marker at x
    // -200.
    out.get = PillButton("btnGetTheme", root->transform(), CENTRE, {0.f, -480.f}, {600.f, 170.f},
                         Hex(Palette::GREEN), "   GET IT", 68);
    VideoMarker("getVideo", out.get->transform(), {-200.f, 6.f}, 90.f);
    out.refuse = PillButton("btnNothank", root->transform(), CENTRE, {0.f, -660.f}, {380.f, 110.f},
                            Hex("#8A96B8"), "NO, THANKS", 44);
    root->SetActive(false);
    return out;
}

}  // namespace scene::ui
