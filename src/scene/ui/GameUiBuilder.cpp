/*
 * Assembles the whole interface under one canvas and records its parts in UIGroup, which the
 * caller gets back together with the root and the spawn-row parent. Call order matters twice.
 * Later siblings draw over earlier ones, so the HUD lies lowest and the popups cover the end
 * screens. The settings button and the gold icon are also looked up by child name inside the HUD,
 * so BuildHud has to run before BuildPopups and CoinEffect.
 */
#include "scene/ui/GameUiBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "scene/ui/CoachBuilder.h"
#include "scene/ui/EndScreenBuilder.h"
#include "scene/ui/HudBuilder.h"
#include "scene/ui/PopupsBuilder.h"
#include "scene/ui/UiStyle.h"
#include "ui/UIGroup.h"
#include "ui/effects/EffectCoinClaim.h"
#include "ui/end/GameEndGroup.h"
#include "ui/end/GameOverGroup.h"
#include "ui/hud/InGameGroup.h"
#include "ui/keys/KeyboardPlay.h"
#include "ui/popups/GroupPopup.h"

namespace scene {
namespace {
using namespace scene::ui;
constexpr int COIN_COUNT = 10;
constexpr float COIN_SIZE = 84.f;
/// The bottom banner's strip: the advert network's 50 points of the 540-wide layout, in the
/// canvas's 1080-wide units. The spawn row sits above it so the banner never covers a button.
constexpr float BANNER_AREA_HEIGHT = 100.f;

engine::GameObject* Canvas() {
    return RootCanvas("UICanvas", 10);
}

// Makes a pool of hidden coins once, so that playing the effect needs no new objects. `target`
// becomes the coins' destination and may be null when the HUD has no gold icon.
EffectCoinClaim* CoinEffect(engine::Transform& root, engine::GameObject* target) {
    engine::GameObject* holder = Fill("effectCoin", root);
    auto* effect = holder->AddComponent<EffectCoinClaim>();
    engine::GameObject* coins = Fill("EffectCoins", holder->transform());
    for (int i = 0; i < COIN_COUNT; ++i) {
        engine::GameObject* coin =
            Place("coin", coins->transform(), {0.5f, 0.5f}, {0.f, 0.f}, {COIN_SIZE, COIN_SIZE});
        engine::SpriteDesc d = IconOnly("coin", Hex(Palette::GOLD), int(COIN_SIZE));
        d.shadowBlur = 8;
        d.shadowOffset = {0, -4};
        d.shadowColor = {0.3f, 0.15f, 0.f, 0.35f};
        // Coins cross the middle of the screen, so they must not take presses meant for the
        // buttons below.
        AddImage(*coin, d, false)->raycastTarget = false;
        coin->SetActive(false);
        effect->effectCoins.push_back(coin->GetComponent<engine::RectTransform>());
    }
    // The parent is hidden as well as each coin, so both have to be activated before a coin shows.
    coins->SetActive(false);
    effect->EffectCoins = coins;
    effect->coinDes = target;
    return effect;
}

// The anchors span the bottom edge, so a width delta of 0 means the full parent width and only the
// height is a real size. The strip hangs from the canvas itself, not from a safe-area rect.
engine::RectTransform* BottomAds(engine::Transform& root) {
    engine::GameObject* area = engine::CreateUIObject("bottomAds", &root);
    auto* rect = area->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    rect->SetPivot({0.5f, 0.f});
    rect->SetSizeDelta({0.f, BANNER_AREA_HEIGHT});
    return rect;
}

engine::Text* TextHello(engine::Transform& root) {
    engine::GameObject* go = Place("textHello", root, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 160.f});
    engine::Text* text = AddLabel(*go, "Hello!", 96);
    go->SetActive(false);
    return text;
}

}  // namespace

GameUi BuildGameUi() {
    GameUi out;
    engine::GameObject* root = Canvas();
    // Built inactive: every widget wakes once its references are set.
    root->SetActive(false);
    engine::Transform& t = root->transform();
    auto* group = root->AddComponent<UIGroup>();
    group->canvas = root->GetComponent<engine::Canvas>();
    group->canvasScaler = root->GetComponent<engine::CanvasScaler>();
    group->inGameGroup = BuildHud(t);

    engine::GameObject* row = Fill("spawnRowArea", t);
    // Two nested rects let two insets add up: the outer one is fitted to the safe area, the inner
    // one then leaves the banner height free. With a bottom inset of 60 units the row starts at
    // 160.
    row->AddComponent<engine::SafeArea>();
    engine::GameObject* aboveBanner = Fill("aboveBanner", row->transform());
    aboveBanner->GetComponent<engine::RectTransform>()->Stretch({0.f, BANNER_AREA_HEIGHT}, {0.f, 0.f});
    out.spawnRowParent = &aboveBanner->transform();
    BuildCoach(t, group->inGameGroup.Get());

    group->gameEndGroupOld = BuildGameEnd(t, "gameEndGroupOld", TypeGameOver::V1);
    group->gameEndGroupV1 = BuildGameEnd(t, "gameEndGroupV1", TypeGameOver::V2);
    group->gameOver = BuildGameOver(t);
    engine::GameObject* popups = Fill("GroupPopup", t);
    popups->AddComponent<engine::SafeArea>();
    auto* popupGroup = popups->AddComponent<GroupPopup>();
    engine::Button* settings = nullptr;
    // BuildTopBar keeps no field for this button, so the name here must match the one given there.
    // If the lookup fails, `settings` stays null and BuildPopups leaves the window without an
    // opener.
    if (InGameGroup* hud = group->inGameGroup.Get(); hud && hud->groupTop) {
        if (engine::Transform* button = hud->groupTop->transform().Find("btnSetting"))
            settings = button->gameObject().GetComponent<engine::Button>();
    }
    BuildPopups(*popupGroup, settings);
    engine::GameObject* goldIcon = nullptr;
    if (InGameGroup* hud = group->inGameGroup.Get()) {
        if (engine::Transform* icon =
                hud->uiGoldGroup ? hud->uiGoldGroup->transform().Find("goldIcon") : nullptr)
            goldIcon = &icon->gameObject();
    }
    CoinEffect(t, goldIcon);
    group->bottomAds = BottomAds(t);
    group->textHello = TextHello(t);
    root->AddComponent<KeyboardPlay>()->ui = group;
    root->SetActive(true);
    out.root = root;
    out.group = group;
    return out;
}

}  // namespace scene
