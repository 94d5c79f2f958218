/*
 * Creates the HUD under a safe-area root and gives InGameGroup the widgets that game code changes.
 * The play layer and the main menu each have a full-size parent kept in `g`, so one switch shows
 * or hides a whole layer. The top bar and the buttons placed by the level hang from the HUD itself
 * and are not affected by that switch. BuildHud adds the layers first, then the top bar, then the
 * placed buttons, and later ones draw on top. Buttons are only stored here, without listeners.
 */
#include "scene/ui/HudBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "scene/ui/UiMotion.h"
#include "scene/ui/UiStyle.h"
#include "scene/ui/UiWidgets.h"
#include "ui/hud/BossLevelGroup.h"
#include "ui/hud/InGameGroup.h"

namespace scene::ui {
namespace {
using engine::Vector2;
// Anchors are fractions of the parent with y 1 at the top, so offsets from a top anchor are
// negative and those from a bottom anchor positive.
const Vector2 TOP_LEFT{0.f, 1.f}, TOP{0.5f, 1.f}, TOP_RIGHT{1.f, 1.f};
const Vector2 BOTTOM_LEFT{0.f, 0.f}, BOTTOM{0.5f, 0.f}, BOTTOM_RIGHT{1.f, 0.f}, CENTRE{0.5f, 0.5f};
constexpr float TOP_BUTTON = 150.f;
constexpr float SIDE_BUTTON = 150.f;

// Spans the HUD's width and hangs from its top edge: both anchors have y 1, so the size delta's
// 360 is the actual height. That holds both rows, as the lower round buttons end at 214 + 124 =
// 338.
engine::GameObject* TopBar(engine::Transform& hud) {
    engine::GameObject* top = engine::CreateUIObject("groupTop", &hud);
    auto* rect = top->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    rect->SetPivot({0.5f, 1.f});
    rect->SetSizeDelta({0.f, 360.f});
    rect->SetAnchoredPosition({0.f, 0.f});
    return top;
}

// The offsets line up buttons of different sizes. The restart button's centre is 40 + 75 = 115
// from the left edge, and the smaller vibration button's is 53 + 62 = 115. Changing one size means
// changing its offset by half as much.
void BuildTopBar(InGameGroup& g, engine::Transform& hud) {
    engine::GameObject* top = TopBar(hud);
    g.groupTop = top;
    engine::Transform& t = top->transform();
    g.btnRestart =
        RoundButton("btnRestart", t, TOP_LEFT, {40.f, -40.f}, TOP_BUTTON, Hex(Palette::ORANGE), "restart");
    // No icon name is passed, because SkipIcon adds the picture as children of the button.
    engine::Button* skip =
        RoundButton("btnSkip", t, TOP_RIGHT, {-40.f, -40.f}, TOP_BUTTON, Hex(Palette::PURPLE));
    SkipIcon(skip->transform(), TOP_BUTTON);
    VideoMarker("skipVideo", skip->transform(), {54.f, 54.f}, 62.f);
    g.btnSkip = skip;
    engine::GameObject* level = Place("levelTxt", t, TOP, {0.f, -62.f}, {640.f, 120.f});
    g.levelTxt = AddLabel(*level, "LEVEL 1", 88);
    // White on the pale sky needs a dark rim and a firm shadow to be read.
    g.levelTxt->outlineColor = Hex(Palette::INK);
    g.levelTxt->outlineWidth = 5.f;
    g.levelTxt->shadowColor = {0.1f, 0.13f, 0.3f, 0.6f};
    g.levelTxt->shadowOffset = {0, -8};

    engine::Button* vibration =
        RoundButton("btnVibration", t, TOP_LEFT, {53.f, -214.f}, 124.f, Hex(Palette::TEAL));
    VibrationIcon(vibration->transform(), 124.f);
    // The slash that marks vibration as off. Turned by 45 degrees, the 112 by 16 bar covers about
    // 91 units each way, so it stays inside the 124-unit button. It starts hidden, which reads as
    // vibration on.
    engine::GameObject* off =
        Place("vibrationOff", vibration->transform(), CENTRE, {0.f, 4.f}, {112.f, 16.f});
    engine::SpriteDesc slash = Panel(Hex(Palette::RED), 8.f, 0.f);
    slash.borderWidth = 4;
    slash.borderColor = engine::Color::White();
    AddImage(*off, slash, true)->raycastTarget = false;
    off->transform().SetLocalEulerAngles({0.f, 0.f, 45.f});
    off->SetActive(false);
    g.btnVibration = vibration;
    g.vibrationOff = off;

    // Opens the settings window, over the menu and over play alike.
    RoundButton("btnSetting", t, TOP_RIGHT, {-53.f, -214.f}, 124.f, Hex(Palette::BLUE), "gear");

    // GameUiBuilder searches this group for a child called "goldIcon" and makes it the destination
    // of the flying coins, so that child's name and place under the group matter outside the HUD.
    engine::GameObject* gold = Place("uiGoldGroup", t, TOP, {0.f, -196.f}, {320.f, 96.f});
    g.goldTxt = GoldPill(*gold, nullptr);
    g.uiGoldGroup = gold;
}

// Play and shop share a centre line: 250 + 88 and 263 + 75 both give 338 above the bottom. Play is
// shifted 50 right of the middle to make room for the shop button at the left edge.
void BuildMainMenu(InGameGroup& g, engine::Transform& hud) {
    engine::GameObject* menu = Fill("groupUiMainMenu", hud);
    engine::Transform& t = menu->transform();
    engine::Button* play = PillButton("btnTapPlay", t, BOTTOM, {50.f, 250.f}, {640.f, 176.f},
                                      Hex(Palette::GREEN), "TAP TO PLAY", 70);
    play->gameObject().AddComponent<Pulse>();
    g.btnTapPlay = play;
    engine::GameObject* hint = Place("menuHint", t, BOTTOM, {0.f, 150.f}, {900.f, 60.f});
    AddLabel(*hint, "Hold a button to drop the balls", 42)->raycastTarget = false;
    engine::Button* shop =
        RoundButton("btnShop", t, BOTTOM_LEFT, {50.f, 263.f}, SIDE_BUTTON, Hex(Palette::YELLOW));
    ShopIcon(shop->transform(), SIDE_BUTTON);
    g.btnShop = shop;
    g.groupUiMainMenu = menu;
}

// The count badge and the video marker have the same place and size, so showing both would cover
// one with the other. Whoever updates the HUD picks one through `undoObj` and `adsObj`.
void BuildUndo(InGameGroup& g, engine::Transform& play) {
    engine::Button* undo =
        RoundButton("btnUndo", play, BOTTOM_RIGHT, {-40.f, 620.f}, SIDE_BUTTON, Hex(Palette::BLUE), "undo");
    engine::Transform& t = undo->transform();
    engine::Text* count = CountBadge("undoObj", "undoTxt", t, {54.f, 54.f}, 66.f, Hex(Palette::RED));
    // CountBadge returns only its text, so the badge is reached as the text's parent. This relies
    // on the text being a direct child of the badge.
    g.undoObj = &count->transform().parent()->gameObject();
    g.undoTxt = count;
    g.adsObj = VideoMarker("adsObj", t, {54.f, 54.f}, 66.f);
    engine::GameObject* more = Place("undoAdsObj", t, CENTRE, {-54.f, -50.f}, {56.f, 56.f});
    engine::SpriteDesc plus = Round(Hex(Palette::GREEN), 56.f, "plus", 0.55f);
    plus.lipHeight = 4;
    plus.shadowBlur = 8;
    AddImage(*more, plus, false)->raycastTarget = false;
    g.undoAdsObj = more;
    g.btnUndo = undo;
}

// Stands above the undo button: 810 - 620 = 190, which leaves 40 units between two buttons of 150.
void BuildShake(InGameGroup& g, engine::Transform& play) {
    engine::Button* shake =
        RoundButton("btnShakeTube", play, BOTTOM_RIGHT, {-40.f, 810.f}, SIDE_BUTTON, Hex(Palette::PINK));
    engine::Transform& t = shake->transform();
    ShakeIcon(t, SIDE_BUTTON);
    // Inside the button's lower right, ringed so it reads over the button and the scene alike.
    engine::GameObject* times = Place("txtShakeTimes", t, BOTTOM_RIGHT, {-6.f, 4.f}, {84.f, 56.f});
    engine::Text* label =
        AddLabel(*times, "x1", 44, engine::Color::White(), true, engine::TextAnchor::MiddleRight);
    label->outlineColor = {0.45f, 0.05f, 0.2f, 1.f};
    label->outlineWidth = 4.f;
    label->shadowColor = {0.3f, 0.02f, 0.12f, 0.6f};
    label->shadowOffset = {0, -4};
    g.txtShakeTimes = label;
    g.shakeVideoIcon = VideoMarker("shakeVideoIcon", t, {54.f, 54.f}, 62.f);
    g.btnShakeTube = shake;
}

// Holds the countdown at the top and the drop progress in the middle. The component is added to
// the panel early, but its fields are filled before the panel is hidden at the end.
void BuildBossPanel(InGameGroup& g, engine::Transform& play) {
    engine::GameObject* panel = Fill("bossLevelGroup", play);
    auto* boss = panel->AddComponent<BossLevelGroup>();
    // Takes nearly the same spot as the gold pill, 300 by 100 at -200 against 320 by 96 at -196,
    // so only one of the two can be read at a time.
    engine::GameObject* timer =
        Place("timeAttackGroup", panel->transform(), TOP, {0.f, -200.f}, {300.f, 100.f});
    AddImage(*timer, Panel(Hex(Palette::RED), 50.f, 14.f), true)->raycastTarget = false;
    engine::GameObject* clock =
        Place("clockIcon", timer->transform(), {0.f, 0.5f}, {14.f, 0.f}, {72.f, 72.f});
    AddImage(*clock, IconOnly("restart", engine::Color::White(), 72), false)->raycastTarget = false;
    engine::GameObject* text =
        Place("txtTimeAttack", timer->transform(), {1.f, 0.5f}, {-30.f, 0.f}, {190.f, 90.f});
    boss->txtTimeAttack =
        AddLabel(*text, "0:59", 60, engine::Color::White(), true, engine::TextAnchor::MiddleRight);
    boss->timeAttackGroup = timer;

    engine::GameObject* drop = Place("dropBallGroup", panel->transform(), CENTRE, {0.f, 0.f}, {130.f, 130.f});
    engine::SpriteDesc track = Round(engine::Color(1.f, 1.f, 1.f, 0.8f), 130.f, "");
    track.lipHeight = 0;
    AddImage(*drop, track, false)->raycastTarget = false;
    // The margin and the sprite size belong together: 130 - 2 * 12 = 106. Change one and the other
    // has to follow, or the disc is scaled.
    engine::GameObject* fill = Fill("dropBallProgress", drop->transform(), 12.f);
    engine::SpriteDesc ring = Round(Hex(Palette::ORANGE), 106.f, "");
    // Without a lip or a shadow the disc looks the same all round, so the radial fill cuts nothing
    // but plain colour.
    ring.lipHeight = 0;
    ring.shadowBlur = 0;
    engine::Image* progress = AddImage(*fill, ring, false);
    // The fill starts at the top of the circle, so an amount of 0.25 shows a quarter of the disc
    // beginning there.
    progress->type = engine::Image::Type::Filled;
    progress->fillMethod = engine::Image::FillMethod::Radial360;
    progress->fillOrigin = engine::Image::ORIGIN360_TOP;
    progress->raycastTarget = false;
    boss->dropBallProgress = progress;
    boss->dropBallGroup = drop;
    g.bossLevelGroup = boss;
    panel->SetActive(false);
}

void BuildPlayLayer(InGameGroup& g, engine::Transform& hud) {
    engine::GameObject* play = Fill("groupUiGamePlay", hud);
    BuildUndo(g, play->transform());
    BuildShake(g, play->transform());
    BuildBossPanel(g, play->transform());
    g.groupUiGamePlay = play;
}

/// Placed by the level over the 3D scene: anchored at the HUD's centre, the anchored
/// position is the point in the HUD's own units.
void BuildPlacedButtons(InGameGroup& g, engine::Transform& hud) {
    // This offset is just a starting value until the level places the button. As a child of the
    // HUD and not of the play layer, it has to be hidden on its own when play ends.
    engine::Button* raise =
        RoundButton("btnCheckerRaise", hud, CENTRE, {400.f, 300.f}, 136.f, Hex(Palette::GREEN));
    RaiseLineIcon(raise->transform(), 136.f);
    VideoMarker("raiseVideo", raise->transform(), {50.f, 50.f}, 58.f);
    raise->gameObject().AddComponent<Pulse>();
    raise->gameObject().SetActive(false);
    g.btnCheckerRaise = raise;

    engine::Button* range =
        RoundButton("btnRemoveRangeBall", hud, CENTRE, {0.f, 0.f}, 120.f, Hex(Palette::RED));
    TargetIcon(range->transform(), 120.f);
    VideoMarker("rangeVideo", range->transform(), {44.f, 44.f}, 54.f);
    range->gameObject().AddComponent<Pulse>();
    range->gameObject().SetActive(false);
    g.btnRemoveRangeBall = range;
}

}  // namespace

// Returns the HUD active, unlike the popups, which hide themselves. The caller must therefore keep
// `root` inactive during the build, or InGameGroup would wake before its fields are filled.
InGameGroup* BuildHud(engine::Transform& root) {
    engine::GameObject* hud = Fill("inGameGroup", root);
    hud->AddComponent<engine::SafeArea>();
    auto* g = hud->AddComponent<InGameGroup>();
    BuildPlayLayer(*g, hud->transform());
    BuildMainMenu(*g, hud->transform());
    BuildTopBar(*g, hud->transform());
    BuildPlacedButtons(*g, hud->transform());
    return g;
}

}  // namespace scene::ui
