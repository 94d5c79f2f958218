// The rating prompt, the settings window and the card window.
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scene/ui/PopupFrame.h"
#include "scene/ui/SmallPopups.h"
#include "scene/ui/ThemeCardBuilder.h"
#include "scene/ui/UiStyle.h"
#include "scene/ui/UiWidgets.h"
#include "ui/effects/EffectReceiveItem.h"
#include "ui/popups/PopupOpenEffect.h"
#include "ui/popups/PopupRating.h"
#include "ui/popups/PopupSetting.h"

namespace scene::ui {
namespace {
using engine::Vector2;
const Vector2 CENTRE{0.5f, 0.5f};
constexpr float LIGHT_BACKDROP = 0.6f;

// Five stars at x -300, -150, 0, 150 and 300. The middle one is larger and raised by 12, and at
// 150 wide it still clears its 120-wide neighbours by 15 units.
void Stars(engine::Transform& card, float y) {
    engine::GameObject* row = Place("stars", card, CENTRE, {0.f, y}, {760.f, 150.f});
    for (int i = 0; i < 5; ++i) {
        const float size = i == 2 ? 150.f : 120.f;
        engine::GameObject* star = Place("star", row->transform(), CENTRE,
                                         {float(i - 2) * 150.f, i == 2 ? 12.f : 0.f}, {size, size});
        engine::SpriteDesc d = IconOnly("star", Hex(Palette::YELLOW), int(size));
        d.shadowBlur = 10;
        d.shadowOffset = {0, -5};
        d.shadowColor = {0.6f, 0.35f, 0.f, 0.35f};
        AddImage(*star, d, false)->raycastTarget = false;
    }
}

/// A switch: a pill whose two looks (children "on" and "off") show the state.
engine::Button* Switch(const std::string& name, engine::Transform& row, engine::GameObject** on,
                       engine::GameObject** off) {
    // The button sits on this parent object, not on a look, so it keeps working whichever of the
    // two looks is shown.
    engine::GameObject* go = Place(name, row, {1.f, 0.5f}, {-20.f, 0.f}, {230.f, 112.f});
    // Nearly transparent, and the only image of the switch whose `raycastTarget` is not turned
    // off; the looks, knobs and labels above it let presses through to it.
    AddImage(*go, Panel(engine::Color(1.f, 1.f, 1.f, 0.01f), 60.f, 0.f), true);  // the pressable area
    const std::pair<const char*, bool> looks[] = {{"on", true}, {"off", false}};
    // Both looks are built active and handed back through `on` and `off`, which must not be null.
    // The caller passes them to the popup; nothing here picks the one to show.
    for (const auto& [lookName, isOn] : looks) {
        engine::GameObject* look = Fill(lookName, go->transform());
        AddImage(*look, Bubbly(isOn ? Hex(Palette::GREEN) : Hex("#B8C0D6"), 56.f), true)->raycastTarget =
            false;
        // Knob and label swap sides: with ON the knob is 10 units from the right edge and the text
        // starts 24 from the left, and with OFF it is mirrored.
        engine::GameObject* knob = Place("knob", look->transform(), {isOn ? 1.f : 0.f, 0.5f},
                                         {isOn ? -10.f : 10.f, 4.f}, {88.f, 88.f});
        engine::SpriteDesc dot = Round(engine::Color::White(), 88.f, "");
        dot.lipHeight = 4;
        AddImage(*knob, dot, false)->raycastTarget = false;
        engine::GameObject* label = Place("label", look->transform(), {isOn ? 0.f : 1.f, 0.5f},
                                          {isOn ? 24.f : -24.f, 6.f}, {120.f, 90.f});
        AddLabel(*label, isOn ? "ON" : "OFF", 46, engine::Color::White(), true,
                 isOn ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight)
            ->raycastTarget = false;
        *(isOn ? on : off) = look;
    }
    return go->AddComponent<engine::Button>();
}

// Builds the row without its switch and returns the icon disc, not the row. The caller draws its
// symbol on the disc and reaches the row through `parent()`, so the disc must stay a direct child
// of the row.
engine::Transform& SettingRow(engine::Transform& card, const std::string& name, const std::string& text,
                              float y, engine::Color tint) {
    engine::GameObject* row = Place(name, card, CENTRE, {0.f, y}, {760.f, 170.f});
    AddImage(*row, Panel(engine::Color::White(), 44.f, 8.f), true)->raycastTarget = false;
    engine::GameObject* icon = Place("icon", row->transform(), {0.f, 0.5f}, {24.f, 0.f}, {120.f, 120.f});
    engine::SpriteDesc d = Round(tint, 120.f, "");
    d.lipHeight = 6;
    AddImage(*icon, d, false)->raycastTarget = false;
    // The label spans x 170 to 490 of the 760-wide row. A switch 230 wide and 20 from the right
    // edge starts at 510, so a wider label would run under it.
    engine::GameObject* label = Place("label", row->transform(), {0.f, 0.5f}, {170.f, 4.f}, {320.f, 100.f});
    AddLabel(*label, text, 50, Hex(Palette::INK), true, engine::TextAnchor::MiddleLeft)->raycastTarget =
        false;
    return icon->transform();
}

}  // namespace

// Content is placed from the card's centre, which is 450 units from its top and bottom. The lowest
// button spans y -395 to -285, so little room is left for anything below it.
void BuildRatingPopup(engine::Transform& group) {
    PopupFrame frame = BuildPopupFrame(group, "PopupRating", "RATE US", {900.f, 900.f}, Hex(Palette::ORANGE));
    auto* popup = frame.root->AddComponent<PopupRating>();
    popup->valueBlur = LIGHT_BACKDROP;
    popup->buttonClose = frame.close;
    engine::Transform& card = *frame.card;
    Stars(card, 220.f);
    engine::GameObject* ask = Place("question", card, CENTRE, {0.f, 40.f}, {780.f, 170.f});
    // The line break is explicit because `AddLabel` lets text overflow sideways instead of
    // wrapping it to the rectangle.
    engine::Text* text =
        AddLabel(*ask, "Enjoying Plumbix?\nTell us with a few stars!", 54, Hex(Palette::INK));
    text->raycastTarget = false;
    popup->buttonRate = PillButton("buttonRate", card, CENTRE, {0.f, -170.f}, {600.f, 170.f},
                                   Hex(Palette::GREEN), "LOVE IT!", 66);
    popup->buttonNoThank = PillButton("buttonNoThank", card, CENTRE, {0.f, -340.f}, {420.f, 110.f},
                                      Hex("#8A96B8"), "NOT NOW", 44);
}

// Fills in the popup's buttons and state objects in one pass. The rows are 170 high at y 110 and
// -110, which leaves 50 units between them.
PopupSetting* BuildSettingPopup(engine::Transform& group) {
    PopupFrame frame = BuildPopupFrame(group, "PopupSetting", "SETTINGS", {900.f, 760.f}, Hex(Palette::BLUE));
    auto* popup = frame.root->AddComponent<PopupSetting>();
    popup->valueBlur = LIGHT_BACKDROP;
    popup->buttonClose = frame.close;
    engine::Transform& card = *frame.card;
    engine::Transform& soundIcon = SettingRow(card, "rowSound", "SOUND", 110.f, Hex(Palette::ORANGE));
    SoundIcon(soundIcon, 120.f);
    engine::Transform& vibrateIcon = SettingRow(card, "rowVibrate", "VIBRATION", -110.f, Hex(Palette::TEAL));
    VibrationIcon(vibrateIcon, 120.f);
    // One pair of pointers serves both switches, so each pair must be stored in the popup before
    // the next `Switch` call overwrites it.
    engine::GameObject *on = nullptr, *off = nullptr;
    // `soundIcon` is the disc, so its parent is the row that the switch belongs in.
    popup->btnSound = Switch("btnSound", *soundIcon.parent(), &on, &off);
    popup->soundOnObj = on;
    popup->soundOffObj = off;
    popup->btnVibrate = Switch("btnVibrate", *vibrateIcon.parent(), &on, &off);
    popup->vibrateOnObj = on;
    popup->vibrateOffObj = off;
    engine::GameObject* hint = Place("version", card, {0.5f, 0.f}, {0.f, 60.f}, {760.f, 60.f});
    AddLabel(*hint, "Kept with your progress", 36, Hex("#8A96B8"))->raycastTarget = false;
    return popup;
}

// Two levels start hidden: `BuildClaimCard` deactivates the card's own root, and the popup's root
// is deactivated below. Activating the popup alone therefore does not show the card.
void BuildOpenEffectPopup(engine::Transform& group) {
    engine::GameObject* root = Fill("PopupOpenEffect", group);
    auto* popup = root->AddComponent<PopupOpenEffect>();
    (void)popup;
    BuildClaimCard(root->transform(), "EffectReceiveItem", "NEW THEME!", "YOURS NOW");
    root->SetActive(false);
}

}  // namespace scene::ui
