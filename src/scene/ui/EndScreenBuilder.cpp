/*
 * Builds the screens shown when a level ends: a win screen in two layouts and a losing screen.
 * Each starts from a full-size root with a tinted backdrop, then gets a ribbon banner, its cards
 * and its buttons. The helpers create the objects and either return the part the screen component
 * needs or write it straight into that component. Siblings added later draw over earlier ones, so
 * the order of the calls is also the drawing order. Both builders return their component with the
 * screen inactive, and the caller has to activate it.
 */
#include "scene/ui/EndScreenBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "scene/ui/ThemeCardBuilder.h"
#include "scene/ui/UiMotion.h"
#include "scene/ui/UiStyle.h"
#include "scene/ui/UiWidgets.h"
#include "ui/effects/EffectReceiveItem.h"
#include "ui/end/GameEndGroup.h"
#include "ui/end/GameOverGroup.h"
#include "ui/end/GroupGameOverWinLose.h"

namespace scene::ui {
namespace {
using engine::Vector2;
const Vector2 CENTRE{0.5f, 0.5f};

engine::GameObject* Screen(engine::Transform& root, const std::string& name) {
    engine::GameObject* screen = Fill(name, root);
    engine::GameObject* backdrop = Fill("Backdrop", screen->transform());
    AddTint(*backdrop, {0.06f, 0.1f, 0.28f, 0.6f});  // takes the presses meant for the game under it
    return screen;
}

}  // namespace

GroupGameOverWinLose* Banner(engine::Transform& screen, float y, const std::string& title,
                             engine::Color ribbon) {
    engine::GameObject* holder = Place("banner", screen, CENTRE, {0.f, y}, {1080.f, 300.f});
    auto* banner = holder->AddComponent<GroupGameOverWinLose>();
    engine::GameObject* back = Place("ribbonBack", holder->transform(), CENTRE, {0.f, -30.f}, {940.f, 150.f});
    // The back strip keeps 82% of each ribbon channel, so a channel of 1.0 becomes 0.82. It is 940
    // wide against the front's 860, which leaves 40 showing at each side, and its lower edge at
    // -30 - 75 = -105 lies 20 below the front's -85.
    AddImage(*back, Bubbly(engine::Lerp(ribbon, engine::Color::Black(), 0.18f), 46.f), true)->raycastTarget =
        false;
    engine::GameObject* front = Place("ribbon", holder->transform(), CENTRE, {0.f, 0.f}, {860.f, 170.f});
    AddImage(*front, Bubbly(ribbon, 52.f), true)->raycastTarget = false;
    engine::GameObject* text = Place("textWinLost", holder->transform(), CENTRE, {0.f, 6.f}, {860.f, 150.f});
    banner->textWinLost = AddLabel(*text, title, 92);
    engine::GameObject* crown =
        Place("imageCrown", holder->transform(), CENTRE, {0.f, 150.f}, {170.f, 170.f});
    banner->imageCrown = AddImage(*crown, IconOnly("star", Hex(Palette::YELLOW), 170), false);
    banner->imageCrown->raycastTarget = false;
    // rectangle1 is the front ribbon and rectangle2 the darker strip behind it, the reverse of the
    // order in which they were created.
    banner->rectangle1 = front->GetComponent<engine::RectTransform>();
    banner->rectangle2 = back->GetComponent<engine::RectTransform>();
    holder->AddComponent<BannerOnShow>()->banner = banner;
    return banner;
}

namespace {

/// A coin and an amount on one line; returns the amount's label.
engine::Text* CoinAmount(engine::Transform& parent, const std::string& name, Vector2 at, int fontSize) {
    // Coin, row height and label offset all follow from the font size. At 96 the coin is 115.2
    // across and the label's offset from the row's left edge is 60 + 115.2 + 24 = 199.2.
    const float coinSize = float(fontSize) * 1.2f;
    engine::GameObject* row = Place(name + "Row", parent, CENTRE, at, {420.f, float(fontSize) * 1.4f});
    engine::GameObject* coin =
        Place("coin", row->transform(), {0.f, 0.5f}, {60.f, 0.f}, {coinSize, coinSize});
    AddImage(*coin, IconOnly("coin", Hex(Palette::GOLD), int(coinSize)), false)->raycastTarget = false;
    engine::GameObject* text =
        Place(name, row->transform(), {0.f, 0.5f}, {60.f + coinSize + 24.f, 0.f}, {260.f, fontSize * 1.3f});
    // Left alignment keeps the first digit beside the coin, so a longer amount grows to the right.
    return AddLabel(*text, "0", fontSize, Hex(Palette::INK), true, engine::TextAnchor::MiddleLeft);
}

/// The gift bar: a pale track, an orange fill, the percent over it and a gift at its end.
engine::Slider* GiftBar(GameEndGroup& screen, engine::Transform& card) {
    engine::Slider* slider =
        ProgressBar("progressTheme", card, {-30.f, -120.f}, {620.f, 64.f}, Hex(Palette::ORANGE), 6.f);
    engine::GameObject* text = Fill("txtProgress", slider->transform());
    screen.txtProgress = AddLabel(*text, "0%", 40);
    engine::GameObject* gift = Place("gift", card, CENTRE, {330.f, -120.f}, {130.f, 130.f});
    // Takes fill and icon from the round badge, then replaces only the outline with a rounded
    // rectangle of radius 30.
    engine::SpriteDesc box = Round(Hex(Palette::PINK), 130.f, "star", 0.5f);
    box.shape = "roundedRect";
    box.radius = 30.f;
    AddImage(*gift, box, false)->raycastTarget = false;
    return slider;
}

// The button's content is four pieces set from left to right at x -230, -80, 50 and 170. The
// amount label is stored in the screen here, while the button itself is returned for the caller to
// store.
engine::Button* RewardButton(GameEndGroup& screen, engine::Transform& parent) {
    engine::Button* x3 =
        PillButton("btnRewardx3", parent, CENTRE, {0.f, -400.f}, {660.f, 180.f}, Hex(Palette::GREEN), "", 60);
    engine::Transform& t = x3->transform();
    VideoMarker("x3Video", t, {-230.f, 6.f}, 92.f);
    engine::GameObject* times = Place("x3", t, CENTRE, {-80.f, 8.f}, {160.f, 120.f});
    AddLabel(*times, "x3", 78);
    engine::GameObject* coin = Place("coin", t, CENTRE, {50.f, 8.f}, {80.f, 80.f});
    AddImage(*coin, IconOnly("coin", Hex(Palette::YELLOW), 80), false)->raycastTarget = false;
    engine::GameObject* amount = Place("txtRewardx3", t, CENTRE, {170.f, 8.f}, {170.f, 110.f});
    screen.txtRewardx3 =
        AddLabel(*amount, "0", 66, engine::Color::White(), true, engine::TextAnchor::MiddleLeft);
    return x3;
}

// Needs the screen component to exist already, since the reward label, the progress bar and the
// percent label are all written into it from here.
void RewardCard(GameEndGroup& screen, engine::Transform& parent) {
    engine::GameObject* card = Place("rewardCard", parent, CENTRE, {0.f, 40.f}, {900.f, 470.f});
    AddImage(*card, Panel(engine::Color::White(), 60.f), true)->raycastTarget = false;
    engine::GameObject* caption = Place("caption", card->transform(), CENTRE, {0.f, 160.f}, {800.f, 70.f});
    AddLabel(*caption, "LEVEL REWARD", 44, Hex("#8A96B8"));
    screen.txtReward = CoinAmount(card->transform(), "txtReward", {0.f, 50.f}, 96);
    screen.progressTheme = GiftBar(screen, card->transform());
}

}  // namespace

GameEndGroup* BuildGameEnd(engine::Transform& root, const std::string& name, TypeGameOver type) {
    engine::GameObject* screen = Screen(root, name);
    auto* g = screen->AddComponent<GameEndGroup>();
    // The type is stored in the component and also picks the layout below, so the two always
    // agree.
    g->typeGameOver = type;
    engine::Transform& t = screen->transform();
    const bool isReward = type == TypeGameOver::V2;
    // The reward layout lifts the banner to clear its card: the card's top is at 40 + 235 = 275
    // and the banner's bottom at 560 - 150 = 410. At the other layout's 200 the banner would reach
    // down to 50 and overlap the card.
    Banner(t, isReward ? 560.f : 200.f, isReward ? "AWESOME!" : "LEVEL CLEAR!", Hex(Palette::ORANGE));
    if (isReward) {
        RewardCard(*g, t);
        g->btnRewardx3 = RewardButton(*g, t);
        g->btnNext = PillButton("btnNext", t, CENTRE, {0.f, -610.f}, {420.f, 130.f}, Hex(Palette::BLUE),
                                "COLLECT", 54);
        // Built last, so the theme card draws over the reward card and both buttons. Its effect
        // and buttons, like the other reward parts, are assigned only in this branch; code that
        // serves both types has to check before using them.
        ThemeCard card = BuildThemeCard(t);
        g->effectReceiveTheme = card.effect;
        g->btnGetTheme = card.get;
        g->btnNothank = card.refuse;
    } else {
        // Below the tube, over the spent spawn row: the finished stack stays in view.
        g->btnNext = PillButton("btnNext", t, {0.5f, 0.f}, {0.f, 150.f}, {520.f, 170.f}, Hex(Palette::GREEN),
                                "NEXT", 70);
    }
    // Deactivating the root also takes the backdrop out, so a hidden screen blocks no presses.
    screen->SetActive(false);
    return g;
}

GameOverGroup* BuildGameOver(engine::Transform& root) {
    engine::GameObject* screen = Screen(root, "gameOver");
    auto* g = screen->AddComponent<GameOverGroup>();
    engine::Transform& t = screen->transform();
    Banner(t, 330.f, "SO CLOSE!", Hex(Palette::PURPLE));
    engine::GameObject* card = Place("keptCard", t, CENTRE, {0.f, -20.f}, {720.f, 260.f});
    AddImage(*card, Panel(engine::Color::White(), 60.f), true)->raycastTarget = false;
    engine::GameObject* caption = Place("caption", card->transform(), CENTRE, {0.f, 70.f}, {640.f, 60.f});
    AddLabel(*caption, "YOU KEEP", 42, Hex("#8A96B8"));
    g->txtReward = CoinAmount(card->transform(), "txtReward", {0.f, -30.f}, 84);
    engine::Button* retry =
        PillButton("btnRetry", t, CENTRE, {0.f, -330.f}, {560.f, 176.f}, Hex(Palette::ORANGE), "RETRY", 72);
    // Parented to the button and anchored to its left edge, so the icon moves and hides with it.
    // With raycastTarget off, it does not catch the press itself.
    engine::GameObject* icon = Place("Icon", retry->transform(), {0.f, 0.5f}, {40.f, 6.f}, {96.f, 96.f});
    AddImage(*icon, IconOnly("restart", engine::Color::White(), 96), false)->raycastTarget = false;
    g->btnRetry = retry;
    screen->SetActive(false);
    return g;
}

}  // namespace scene::ui
