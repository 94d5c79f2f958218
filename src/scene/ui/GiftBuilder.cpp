/*
 * Lays out the progress-age gift as a hidden tree and stores in PopupProgressAge the parts that
 * change while it is used. BuildGift places the backdrop, two banners, the card and the buttons
 * below it, and the helpers fill the card. Creation order is draw order, so the backdrop comes
 * first and the glow precedes the pictures it lies behind. The texts are starting values, and no
 * button gets a listener here.
 */
#include "scene/ui/GiftBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "scene/ui/EndScreenBuilder.h"
#include "scene/ui/UiMotion.h"
#include "scene/ui/UiStyle.h"
#include "scene/ui/UiWidgets.h"
#include "ui/end/GroupGameOverWinLose.h"
#include "ui/gift/PopupProgressAge.h"

namespace scene::ui {
namespace {
using engine::GameObject;
using engine::Vector2;
const Vector2 CENTRE{0.5f, 0.5f};

// Sits at the same height, 640, as the default banner, so only one of the two can be shown at a
// time; this one starts hidden.
GameObject* BirthdayBanner(engine::Transform& root) {
    GameObject* holder = Place("banerBirthDay", root, CENTRE, {0.f, 640.f}, {1080.f, 300.f});
    GameObject* ribbon = Place("ribbon", holder->transform(), CENTRE, {0.f, 0.f}, {920.f, 170.f});
    AddImage(*ribbon, Bubbly(Hex(Palette::PINK), 52.f), true)->raycastTarget = false;
    GameObject* text = Place("text", holder->transform(), CENTRE, {0.f, 6.f}, {900.f, 150.f});
    AddLabel(*text, "HAPPY BIRTHDAY!", 84)->raycastTarget = false;
    // The stars land at x -400 and 400. Each is 110 wide, so it reaches 455, just inside the
    // ribbon's edge at 460.
    for (float side : {-1.f, 1.f}) {
        GameObject* star = Place("star", holder->transform(), CENTRE, {side * 400.f, 120.f}, {110.f, 110.f});
        AddImage(*star, IconOnly("star", Hex(Palette::YELLOW), 110), false)->raycastTarget = false;
        star->AddComponent<Pulse>();
    }
    holder->SetActive(false);
    return holder;
}

engine::Slider* Bar(PopupProgressAge& gift, engine::Transform& card) {
    engine::Slider* slider =
        ProgressBar("progressAge", card, {0.f, -170.f}, {720.f, 76.f}, Hex(Palette::PINK), 7.f);
    // Added after the bar's own parts, so the percent is drawn over the fill.
    GameObject* text = Fill("txtRatioProgress", slider->transform());
    gift.txtRatioProgress = AddLabel(*text, "0%", 46);
    return slider;
}

// The two images get no sprite here; whoever shows the gift sets them. Around the card's centre
// the age picture spans x -210 to 90 and the toy 120 to 280, which leaves 30 units between them.
void Pictures(PopupProgressAge& gift, engine::Transform& card) {
    GameObject* glow = Place("glowBg", card, CENTRE, {0.f, 140.f}, {560.f, 560.f});
    AddImage(*glow, Halo(engine::Color(1.f, 0.86f, 0.4f, 0.6f), 560.f), false)->raycastTarget = false;
    glow->AddComponent<Pulse>();
    glow->SetActive(false);
    gift.glowBg = glow;
    GameObject* age = Place("iconAge", card, CENTRE, {-60.f, 140.f}, {300.f, 300.f});
    gift.iconAge = age->AddComponent<engine::Image>();
    gift.iconAge->raycastTarget = false;
    GameObject* toy = Place("iconToy", card, CENTRE, {200.f, 80.f}, {160.f, 160.f});
    gift.iconToy = toy->AddComponent<engine::Image>();
    gift.iconToy->raycastTarget = false;
}

// Only the amount is kept in `gift`; the coin and the caption are fixed. The amount's rect ends at
// x 0 and the caption's begins at -10, so a wider amount means moving the caption too.
void CoinLine(PopupProgressAge& gift, engine::Transform& card) {
    GameObject* row = Place("coinLevel", card, CENTRE, {0.f, -290.f}, {600.f, 90.f});
    GameObject* coin = Place("coin", row->transform(), CENTRE, {-150.f, 0.f}, {76.f, 76.f});
    AddImage(*coin, IconOnly("coin", Hex(Palette::GOLD), 76), false)->raycastTarget = false;
    GameObject* amount = Place("txtCoinLevel", row->transform(), CENTRE, {-60.f, 0.f}, {120.f, 80.f});
    gift.txtCoinLevel = AddLabel(*amount, "0", 56, Hex(Palette::INK), true, engine::TextAnchor::MiddleCenter);
    GameObject* per = Place("perLevel", row->transform(), CENTRE, {120.f, 0.f}, {260.f, 80.f});
    AddLabel(*per, "PER LEVEL", 40, Hex("#8A96B8"), true, engine::TextAnchor::MiddleLeft)->raycastTarget =
        false;
}

}  // namespace

PopupProgressAge* BuildGift(engine::Transform& group) {
    GameObject* root = Fill("PopupProgressAge", group);
    auto* gift = root->AddComponent<PopupProgressAge>();
    gift->valueBlur = 0.7f;
    engine::Transform& t = root->transform();
    // The shared constant keeps this name equal to the one the popup base declares. The backdrop
    // starts fully clear.
    GameObject* blur = Fill(BasePopup::BLUR_NAME, t);
    AddTint(*blur, engine::Color::Clear());
    gift->banerDefault = Banner(t, 640.f, "GROWING UP!", Hex(Palette::TEAL));
    gift->banerBirthDay = BirthdayBanner(t);
    GameObject* card = Place("card", t, CENTRE, {0.f, 40.f}, {900.f, 760.f});
    engine::SpriteDesc face = Panel(Hex(Palette::CREAM), 64.f, 30.f);
    face.borderWidth = 10;
    face.borderColor = engine::Color::White();
    AddImage(*card, face, true)->raycastTarget = false;
    Pictures(*gift, card->transform());
    gift->progressAge = Bar(*gift, card->transform());
    CoinLine(*gift, card->transform());
    // The leading spaces push the caption right, to leave room for the video marker on the left
    // half.
    engine::Button* reward = PillButton("rewardAge", t, CENTRE, {0.f, -470.f}, {600.f, 170.f},
                                        Hex(Palette::PURPLE), "   GET GIFT", 64);
    VideoMarker("rewardVideo", reward->transform(), {-200.f, 8.f}, 90.f);
    reward->gameObject().AddComponent<Pulse>();
    // Hidden until a reward is on offer, while the continue button below stays visible, so the
    // popup can still be left.
    reward->gameObject().SetActive(false);
    gift->rewardAge = reward;
    gift->buttonClose = PillButton("btnCloseAge", t, CENTRE, {0.f, -680.f}, {460.f, 150.f},
                                   Hex(Palette::GREEN), "CONTINUE", 60);
    root->SetActive(false);
    return gift;
}

}  // namespace scene::ui
