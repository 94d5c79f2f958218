// The HUD's button handlers. Rewarded actions act on whatever level is current when the
// advert reports back.
#include "analytics/events/TrackingEvents.h"
#include "engine/time/Log.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "game/profile/DataController.h"
#include "gameplay/Ball.h"
#include "gameplay/Level.h"
#include "gameplay/flow/GameController.h"
#include "ui/Shown.h"
#include "ui/UIController.h"
#include "ui/UIGroup.h"
#include "ui/UiAds.h"
#include "ui/hud/InGameGroup.h"
#include "ui/popups/GroupPopup.h"
#include "ui/popups/IPopupShop.h"

using Events = EventList::GamePlay;
namespace Tracking = Korvo::TrackingEvent;

void UIController::WireButtons(InGameGroup& hud) {
    // The listeners hold a Ref instead of a raw pointer and resolve it at each click, so a click
    // that finds no controller does nothing.
    engine::Ref<UIController> self = this;
    const std::pair<engine::Ref<engine::Button>, void (UIController::*)()> handlers[] = {
        {hud.btnRestart, &UIController::OnClickRestart},
        {hud.btnSkip, &UIController::OnClickSkip},
        {hud.btnCheckerRaise, &UIController::OnClickCheckerRaise},
        {hud.btnUndo, &UIController::OnClickUndo},
        {hud.btnShop, &UIController::OnClickShop},
        {hud.btnVibration, &UIController::OnClickVibration},
        {hud.btnTapPlay, &UIController::OnClickTapPlay},
        {hud.btnShakeTube, &UIController::OnTubeShakeClick},
        {hud.btnRemoveRangeBall, &UIController::OnClickRemoveRangeBall},
    };
    for (const auto& [button, handler] : handlers) {
        if (!button) continue;
        // The init capture copies the member pointer out of the structured binding, which ends
        // with the loop.
        button->onClick.AddListener([self, handler = handler] {
            if (UIController* controller = self.Get()) (controller->*handler)();
        });
    }
}

void UIController::OnClickRestart() {
    if (Game().isGameOver || Game().isLockButton) return;
    // The level is rebuilt inside the callback, so the restart waits until UiAds runs it.
    UiAds::Interstitial(
        [] {
            UiAds::Push(Tracking::ClickBtnReplay());
            EventController::RaiseEvent(Events::GAME_INIT);
        },
        UiAds::CountInterstitial);
}

void UIController::OnClickSkip() {
    if (Game().isGameOver || Game().isLockButton) return;
    UiAds::Reward([] {
        UiAds::Push(Tracking::ShowRewardAdClickBtnSkip());
        // The advance and the save come before GAME_INIT, so that the listeners which set up the
        // level find the player data already moved on.
        PlayerData().AdvanceLevel();
        if (auto* data = Controllers::Get<DataController>()) data->SaveData();  // a level end, skipped
        EventController::RaiseEvent(Events::GAME_INIT);
    });
}

void UIController::OnClickCheckerRaise() {
    if (Game().isLockButton) return;
    UiAds::Reward([] {
        UiAds::Push(Tracking::ShowRewardAdRaiseChecker());
        if (Level* level = CurrentLevel()) level->RaiseChecker();
        Game().isWatchVideoRaiseChecker = true;
        if (InGameGroup* hud = Hud()) SetShown(hud->btnCheckerRaise, false);
    });
}

void UIController::OnClickUndo() {
    // With no undo left, the click only offers an advert, whose callback refills the count and
    // undoes nothing. From a count of 0, the first click earns maxBallRemove() undos and the next
    // click raises the undo event.
    if (Game().undoCount < 1) {
        UiAds::Reward([] {
            UiAds::Push(Tracking::ClickBtnAdsUndo());
            Game().undoCount = Game().maxBallRemove();
            if (UIGroup* ui = UI()) ui->UpdateUIUndo();
        });
        return;
    }
    // The count is not lowered here; this handler just raises the event.
    EventController::RaiseEvent(Events::GAME_UNDO_LAST_BALL);
    UiAds::Push(Tracking::ClickBtnUndo());
}

void UIController::OnClickShop() {
    UiAds::Push(Tracking::ClickBtnShop());
    // Each step of the lookup passes a null on, so the one check on shop covers a missing UI
    // group, popup group or shop.
    UIGroup* ui = UI();
    ::GroupPopup* popups = ui ? ui->GroupPopup() : nullptr;
    IPopupShop* shop = popups ? popups->PopupShop() : nullptr;
    // The menu goes away only for a shop that opens; its close brings the menu back.
    if (!shop) {
        engine::Log::Warning("shop button: no shop in the scene");
        return;
    }
    if (InGameGroup* hud = Hud()) {
        SetShown(hud->groupUiMainMenu, false);
        SetShown(hud->groupTop, false);
    }
    shop->InitData();
}

void UIController::OnClickVibration() {
    UiAds::Push(Tracking::ClickBtnVibration());
    PlayerSecret& player = PlayerData();
    // Flipped before the HUD is touched, because the mark shows the opposite of the flag: going
    // from true to false makes vibrationOff appear.
    player.isVibrateOn = !player.isVibrateOn;
    if (InGameGroup* hud = Hud()) SetShown(hud->vibrationOff, !player.isVibrateOn);
}

void UIController::OnClickTapPlay() {
    UiAds::Push(Tracking::ClickBtnClickTapToPlay());
    ShowUiGamePlay();
}

// Static, like UI, Hud and CurrentLevel, so the advert callbacks can call it without capturing a
// controller that may be gone when the advert ends.
void UIController::ShakeTube() {
    if (Level* level = CurrentLevel()) level->DoShakeTube();
}

// Two schemes share this button. With isHaveStackShakeTubeTimes set, shakes come from a counter
// that an advert refills; otherwise the player has one free shake, and after it an advert pays for
// each further one.
void UIController::OnTubeShakeClick() {
    Korvo::Game& game = Game();
    if (game.isHaveStackShakeTubeTimes) {
        if (game.tubeShakeTimes > 0) {
            ShakeTube();
            // Lowered before UpdateUIShakeTube, so the HUD is refreshed from the new count.
            game.tubeShakeTimes -= 1;
            if (UIGroup* ui = UI()) ui->UpdateUIShakeTube();
            return;
        }
        // The advert grants a shake without performing it: the count goes from 0 to 1, and the
        // next click spends it.
        UiAds::Reward([] {
            UiAds::Push(Tracking::ClickBtnRewardShakeTube());
            Game().tubeShakeTimes = 1;
            if (UIGroup* ui = UI()) ui->UpdateUIShakeTube();
        });
        return;
    }
    if (!PlayerData().isUsedFreeShakeTube) {
        // The flag is set before SaveData so that the save includes it, and before the HUD refresh
        // so that the button is redrawn with the free shake used.
        ShakeTube();
        PlayerData().isUsedFreeShakeTube = true;
        // Once per player: a crash before the level ends must not give it back.
        if (auto* data = Controllers::Get<DataController>()) data->SaveData();
        if (UIGroup* ui = UI()) ui->UpdateUIShakeTube();
        return;
    }
    // There is no counter in this scheme, so the callback shakes the tube itself.
    UiAds::Reward([] {
        UiAds::Push(Tracking::ClickBtnRewardShakeTube());
        ShakeTube();
        if (UIGroup* ui = UI()) ui->UpdateUIShakeTube();
    });
}

void UIController::OnClickRemoveRangeBall() {
    UiAds::Reward([] {
        Level* level = CurrentLevel();
        if (level) level->isCheckBallRemoveRange = false;
        UiAds::Push(Tracking::ClickBtnRewardRemoveRangeBall());
        if (InGameGroup* hud = Hud()) SetShown(hud->btnRemoveRangeBall, false);
        // The ball is taken from the level that is current when the advert reports back. A missing
        // level or an empty reference both end as null, and the removal below is then skipped.
        Ball* ball = level ? level->ballRemoveRange.Get() : nullptr;
        auto* flow = Controllers::Get<GameController>();
        if (ball && flow) flow->RemoveRangeBall(ball->transform().position(), ball->ballSize);
    });
}
