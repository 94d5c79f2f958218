/*
 * Keeps the HUD in step with the game state. Waking wires the buttons and hides the end screens;
 * after that, events drive the updates: GAME_INIT leads to OnInitLevel, and UPDATE_MONEY_TEXT to
 * the gold counter. ShowUiMainMenu and ShowUiGamePlay swap the two layers. Widgets are looked up
 * through the pool on each use instead of being stored, so most steps first test for null.
 */
#include "ui/UIController.h"

#include <string>

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "gameplay/Level.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "gameplay/flow/GamePlayGroup.h"
#include "ui/Shown.h"
#include "ui/UIGroup.h"
#include "ui/effects/EffectCoinClaim.h"
#include "ui/end/GameEndGroup.h"
#include "ui/end/GameOverGroup.h"
#include "ui/hud/InGameGroup.h"

using Events = EventList::GamePlay;

void UIController::LocateController() {
    Controllers::Add<UIController>(this);
}

void UIController::BehaviourAwake() {
    InitButtonEvent();
}

// The result can be null when the pool holds no UIGroup, and Hud passes that null on.
UIGroup* UIController::UI() {
    return Pool::Find<UIGroup>();
}

InGameGroup* UIController::Hud() {
    UIGroup* ui = UI();
    return ui ? ui->inGameGroup.Get() : nullptr;
}

Level* UIController::CurrentLevel() {
    auto* group = Pool::Find<GamePlayGroup>();
    return group ? group->currentLevel.Get() : nullptr;
}

void UIController::InitButtonEvent() {
    UIGroup* ui = UI();
    if (!ui) return;
    ui->Init();
    InGameGroup* hud = Hud();
    if (hud) {
        WireButtons(*hud);
        // The mark means vibration is off, hence the negation; OnClickVibration applies the same
        // rule after each toggle.
        SetShown(hud->vibrationOff, !PlayerData().isVibrateOn);
    }
    if (GameEndGroup* screen = ui->gameEndGroup()) screen->Show(false, false, 0, 0);
    if (GameOverGroup* screen = ui->gameOver.Get()) screen->Show(false, 0);
}

void UIController::OnEventRaise(const std::string& gameEvent, EventParam param) {
    if (gameEvent == Events::GAME_INIT) {
        OnInitLevel();
    } else if (gameEvent == Events::UPDATE_MONEY_TEXT) {
        UpdateMoneyText(param);
    }
}

void UIController::UpdateMoneyText(const EventParam& param) {
    InGameGroup* hud = Hud();
    if (!hud || !hud->goldTxt) return;
    // The counter counts up with the coins of a burst: each raise of the burst carries the
    // total shown so far, and other raises during a burst keep showing that total.
    int64_t shown = PlayerData().gold;
    UIGroup* ui = UI();
    EffectCoinClaim* coins = ui ? ui->effectCoin() : nullptr;
    // A total carried in p0 wins, then the running burst's total, then the saved gold. With 150
    // gold saved and a burst showing 120, a raise without p0 writes 120.
    if (const auto* total = EventParam::As<int64_t>(param.p0)) {
        shown = *total;
    } else if (coins && coins->IsPlaying()) {
        shown = coins->ShownTotal();
    }
    hud->goldTxt->text = std::to_string(shown);
}

void UIController::OnInitLevel() {
    UIGroup* ui = UI();
    if (BottomButtonGroup* row = ui ? ui->bottomButtonGroup() : nullptr) {
        for (const auto& button : row->listBtn) {
            if (button) button->StopAll();
        }
    }
    Korvo::Game& game = Game();
    if (InGameGroup* hud = Hud(); hud && hud->levelTxt) {
        hud->levelTxt->text =
            game.bossType != BossType::None ? "BOSS LEVEL" : "LEVEL " + std::to_string(PlayerData().level);
    }
    EventController::RaiseEvent(Events::UPDATE_MONEY_TEXT);
    // Both counts are set before the UpdateUI calls below, so those run with the new level's
    // values.
    game.undoCount = game.maxBallRemove();
    game.tubeShakeTimes = PlayerData().GetShakeTubeTimes();
    if (ui) {
        ui->UpdateUIUndo();
        ui->UpdateUIShakeTube();
        ui->ShowInGameUI();
    }
    if (auto* group = Pool::Find<GamePlayGroup>()) group->SetLights();
}

void UIController::ShowUiMainMenu() {
    const Korvo::Game& game = Game();
    // A game without a menu goes straight to the play layer, so callers need not test isHaveMenu
    // themselves.
    if (!game.isHaveMenu) {
        ShowUiGamePlay();
        return;
    }
    InGameGroup* hud = Hud();
    if (!hud) return;
    SetShown(hud->groupUiMainMenu, true);
    SetShown(hud->groupUiGamePlay, false);
    // A non-null hud was reached through UI(), which is why UI() is used here without a test of
    // its own.
    if (BottomButtonGroup* row = UI()->bottomButtonGroup()) row->gameObject().SetActive(false);
    SetShown(hud->btnShop, game.isHaveShop);
    // Gold is shown if it can be earned on the end screen or spent in the shop; either flag is
    // enough.
    SetShown(hud->uiGoldGroup, game.isHaveRewardEndScreen || game.isHaveShop);
    EventController::RaiseEvent(Events::UPDATE_MONEY_TEXT);
}

void UIController::ShowUiGamePlay() {
    UIGroup* ui = UI();
    // Done ahead of the HUD test, so the button row comes back even when there is no HUD.
    if (BottomButtonGroup* row = ui ? ui->bottomButtonGroup() : nullptr) row->gameObject().SetActive(true);
    InGameGroup* hud = Hud();
    if (!hud) return;
    SetShown(hud->groupUiMainMenu, false);
    SetShown(hud->groupUiGamePlay, true);
    // Gold stays hidden during play; ShowUiMainMenu decides afresh whether to show it.
    SetShown(hud->uiGoldGroup, false);
}
