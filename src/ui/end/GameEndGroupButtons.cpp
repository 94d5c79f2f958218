// The level-won screen's buttons.
#include "analytics/events/TrackingEvents.h"
#include "engine/time/Log.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "ui/UiAds.h"
#include "ui/effects/EffectReceiveItem.h"
#include "ui/end/GameEndGroup.h"

using Events = EventList::GamePlay;
namespace Tracking = Korvo::TrackingEvent;

namespace {
// Attaches a member function as a click handler. An unset button is skipped, and the screen is
// looked up again at each click, so a click that arrives after the screen is gone does nothing.
template <class F>
void OnClick(const engine::Ref<engine::Button>& button, GameEndGroup* screen, F handler) {
    if (!button) return;
    engine::Ref<GameEndGroup> self = screen;
    button->onClick.AddListener([self, handler] {
        if (GameEndGroup* target = self.Get()) (target->*handler)();
    });
}
}  // namespace

void GameEndGroup::Awake() {
    OnClick(btnNext, this, &GameEndGroup::OnClickNext);
    OnClick(btnNothank, this, &GameEndGroup::OnClickNothank);
    OnClick(btnGetTheme, this, &GameEndGroup::OnClickGetTheme);
    OnClick(btnRewardx3, this, &GameEndGroup::OnClickRewardx3);
    if (effectReceiveTheme) {
        engine::Ref<GameEndGroup> self = this;
        // This is the link from the card back to the screen: Claim only tells the card it was
        // clicked, and the reward buttons return when the card calls this.
        effectReceiveTheme->onClaimCard = [self] {
            if (self) self->ClaimStep();
        };
    }
}

void GameEndGroup::OnClickNext() {
    engine::Log::Info("Next Game");
    // The amount on screen: moving on may build the next level, which sets its own reward.
    const int gold = Game().goldCollect;
    Show(false, false, 0, 0);
    EventController::RaiseEvent(Events::RESET_MODEL, EventParam(this, TypeItemShop::Theme));
    UiAds::Interstitial([] { EventController::RaiseEvent(Events::GAME_INIT); }, UiAds::CountInterstitial);
    UiAds::Push(Tracking::ClickBtnNothankEndScreen());
    EventController::RaiseEvent(Events::GAME_ADD_GOLD, EventParam(this, gold));
}

void GameEndGroup::OnClickRewardx3() {
    // Everything happens in the reward callback. Until it runs, nothing is paid and the screen
    // stays open with its buttons.
    engine::Ref<GameEndGroup> self = this;
    UiAds::Reward([self] {
        // A reward reported after the screen closed must not pay a second time.
        if (!self || !self->gameObject().activeSelf()) return;
        // Read before hiding the screen and raising GAME_INIT, as either may lead to a new level's
        // amount. A collected 20 pays 60.
        const int gold = 3 * self->Game().goldCollect;
        // Hiding comes before paying, because the inactive object is what makes the check above
        // reject a repeated report.
        self->Show(false, false, 0, 0);
        EventController::RaiseEvent(Events::GAME_ADD_GOLD, EventParam(self.Get(), gold));
        EventController::RaiseEvent(Events::GAME_INIT);
        UiAds::Push(Tracking::ClickBtnRewardAdsXGold());
    });
}

void GameEndGroup::OnClickGetTheme() {
    engine::Ref<GameEndGroup> self = this;
    UiAds::Reward([self] {
        if (!self) return;
        UiAds::Push(Tracking::ClickBtnRewardAdsTheme());
        PlayerSecret& player = self->playerSecret();
        // Adds the entry if the map has none for this id. Once it is true, ThemePick leaves the
        // theme out of later draws.
        player.idThemeUnlock[self->idThemeGet] = true;
        player.idSelectTheme = self->idThemeGet;
        // The profile is updated first, so the new theme is already owned and selected when the
        // claim moves the screen on.
        self->Claim();
    });
}

// Refusing leaves the profile alone but takes the same Claim path as accepting, so the reward
// buttons still appear.
void GameEndGroup::OnClickNothank() {
    UiAds::Push(Tracking::ClickBtnNothankTheme());
    Claim();
}
