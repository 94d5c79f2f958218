/*
 * Builds two overlays under one safe-area holder: a hint with a strip of text and a pointing hand,
 * and a banner warning of too many balls. Each has a holder carrying its behaviour and a separate
 * child with the visible parts, which starts inactive. The builders only create objects and hand
 * the behaviours their references; showing and hiding is left to those behaviours.
 */
#include "scene/ui/CoachBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "scene/ui/UiStyle.h"
#include "ui/coach/FirstDropHint.h"
#include "ui/coach/OverfullBanner.h"
#include "ui/hud/InGameGroup.h"

namespace scene::ui {
namespace {
const engine::Vector2 TOP{0.5f, 1.f}, CENTRE{0.5f, 0.5f};
constexpr float HAND_SIZE = 190.f;

/// A dark rounded strip with a white line of text, letting the pointer through.
engine::Text* Strip(engine::GameObject& strip, const std::string& labelName, const std::string& text,
                    int size) {
    // Image and label each have raycastTarget off, because either one left on would still catch
    // presses over the strip.
    AddImage(strip, Panel(engine::Color(0.12f, 0.16f, 0.3f, 0.82f), 40.f, 18.f), true)->raycastTarget = false;
    engine::GameObject* label = Fill(labelName, strip.transform(), 18.f);
    engine::Text* t = AddLabel(*label, text, size);
    t->horizontalOverflow = engine::Text::HorizontalOverflow::Wrap;
    t->raycastTarget = false;
    return t;
}

void BuildHint(engine::Transform& coach) {
    engine::GameObject* holder = Fill("firstDropHint", coach);
    auto* hint = holder->AddComponent<FirstDropHint>();
    engine::GameObject* content = Fill("hintContent", holder->transform());
    engine::GameObject* text = Place("hintText", content->transform(), TOP, {0.f, -196.f}, {720.f, 170.f});
    Strip(*text, "hintLabel", "Hold to drop \u2014 keep every ball under the line", 44);
    engine::GameObject* hand =
        Place("hintHand", content->transform(), CENTRE, {0.f, 0.f}, {HAND_SIZE, HAND_SIZE});
    engine::SpriteDesc icon = IconOnly("hand", engine::Color::White(), int(HAND_SIZE));
    icon.shadowBlur = 10;
    icon.shadowOffset = {0, -6};
    icon.shadowColor = {0.f, 0.f, 0.f, 0.45f};
    AddImage(*hand, icon, false)->raycastTarget = false;
    // Pointing down at the button from above: turned about its fingertip.
    hand->GetComponent<engine::RectTransform>()->SetPivot({0.42f, 0.95f});
    // 165 degrees about z is 15 short of a half turn, so the hand ends up nearly upside down with
    // a slight tilt.
    hand->transform().SetLocalEulerAngles({0.f, 0.f, 165.f});
    // Only the content is switched off. The holder stays active, so the behaviour on it is not
    // disabled together with what it shows.
    content->SetActive(false);
    hint->content = content;
    hint->hand = hand->GetComponent<engine::RectTransform>();
}

void BuildOverfull(engine::Transform& coach, InGameGroup* hud) {
    engine::GameObject* holder = Fill("overfull", coach);
    auto* overfull = holder->AddComponent<OverfullBanner>();
    // Same anchor, offset and size as the hint's strip, so a change to one needs the same change
    // to the other to keep them in one place.
    engine::GameObject* banner =
        Place("overfullBanner", holder->transform(), TOP, {0.f, -196.f}, {720.f, 170.f});
    overfull->bannerTxt = Strip(*banner, "overfullText", "Too full!", 40);
    banner->SetActive(false);
    overfull->banner = banner;
    overfull->hud = hud;
}

}  // namespace

void BuildCoach(engine::Transform& root, InGameGroup* hud) {
    engine::GameObject* coach = Fill("coach", root);
    coach->AddComponent<engine::SafeArea>();
    BuildHint(coach->transform());
    BuildOverfull(coach->transform(), hud);
}

}  // namespace scene::ui
