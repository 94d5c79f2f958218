/*
 * Shows the level-lost screen and carries its retry click through to a new start. OnClickRetry
 * hides the screen, which brings up the main menu, then pays the collected gold and requests an
 * interstitial. The advert's callback raises GAME_INIT.
 */
#include "ui/end/GameOverGroup.h"

#include <string>

#include "engine/time/Log.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "ui/UIController.h"
#include "ui/UiAds.h"

void GameOverGroup::Awake() {
    if (!btnRetry) return;
    engine::Ref<GameOverGroup> self = this;
    btnRetry->onClick.AddListener([self] {
        if (self) self->OnClickRetry();
    });
}

void GameOverGroup::Show(bool isShow, int gold) {
    gameObject().SetActive(isShow);
    if (!isShow) {
        if (auto* ui = Controllers::Get<UIController>()) ui->ShowUiMainMenu();
    }
    if (txtReward) txtReward->text = std::to_string(gold);
}

void GameOverGroup::OnClickRetry() {
    engine::Log::Info("Next Game");
    Show(false, 0);
    // The 0 given to Show only reaches the label; the payment reads goldCollect itself. It is
    // raised before the advert request, so it comes ahead of GAME_INIT.
    EventController::RaiseEvent(EventList::GamePlay::GAME_ADD_GOLD, EventParam(this, Game().goldCollect));
    UiAds::Interstitial([] { EventController::RaiseEvent(EventList::GamePlay::GAME_INIT); },
                        UiAds::CountInterstitial);
}

void GameOverGroup::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    visitor(btnRetry)(txtReward);
}
