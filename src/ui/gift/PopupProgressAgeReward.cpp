// The progress-age gift's reward and its close.
#include "analytics/events/TrackingEvents.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "game/Game.h"
#include "game/config/GameConfig.h"
#include "game/profile/PlayerSecret.h"
#include "gameplay/flow/ThemeSprites.h"
#include "ui/Shown.h"
#include "ui/UIController.h"
#include "ui/UIGroup.h"
#include "ui/UiAds.h"
#include "ui/effects/EffectReceiveItem.h"
#include "ui/end/Constants.h"
#include "ui/gift/PopupProgressAge.h"
#include "ui/popups/GroupPopup.h"
#include "ui/popups/PopupOpenEffect.h"

using Events = EventList::GamePlay;
namespace Tracking = Korvo::TrackingEvent;

void PopupProgressAge::OnRewardClick() {
    engine::Ref<PopupProgressAge> self = this;
    UiAds::Reward([self] {
        // A reward reported after the popup closed pays nothing: its button was gone.
        if (!self || !self->gameObject().activeSelf()) return;
        self->GiftReward();
        SetShown(self->rewardAge, false);
        SetShown(self->iconToy, true);
    });
}

void PopupProgressAge::GiftReward() {
    if (typeReward == ShopItemType::Theme) {
        const int id = Constants::RadomTheme();
        const std::vector<ItemShop>& themes = Pool::Get<GameConfig>()->dataShop.themes;
        if (id > 0 && id < int(themes.size())) {
            PlayerSecret& player = PlayerData();
            player.idThemeUnlock[id] = true;
            player.idSelectTheme = id;
            UIGroup* ui = Pool::Find<UIGroup>();
            ::GroupPopup* group = ui ? ui->GroupPopup() : nullptr;
            PopupOpenEffect* window = group ? group->popupOpenEffect() : nullptr;
            if (window) {
                window->Show();
                if (EffectReceiveItem* card = window->EffectReceiveItem()) {
                    // Claiming the card closes the window that frames it.
                    engine::Ref<PopupOpenEffect> frame = window;
                    card->onClaimCard = [frame] {
                        if (frame) frame->Hide();
                    };
                    card->StartEffect(ThemeSprites::Get(themes[size_t(id)].icon), nullptr);
                }
            }
            return;
        }
        typeReward = ShopItemType::GoldPack;  // every theme is owned: the gold pack instead
    }
    if (typeReward == ShopItemType::GoldPack) {
        EventController::RaiseEvent(Events::GAME_ADD_GOLD,
                                    EventParam(nullptr, GOLD_PACK_LEVELS * coinPerLevel));
    }
}

void PopupProgressAge::Hide() {
    // The won level's gold: with no advert due the next level is built at once and sets its own.
    const int gold = Pool::Get<Korvo::Game>()->goldCollect;
    BasePopup::Hide();
    UiAds::Interstitial([] { EventController::RaiseEvent(Events::GAME_INIT); }, nullptr);
    UiAds::Push(Tracking::ClickBtnNothankEndScreen());
    EventController::RaiseEvent(Events::GAME_ADD_GOLD, EventParam(this, gold));
    // As after the level-won screen it stands in for: back to the menu when there is one.
    if (auto* controller = Controllers::Get<UIController>()) controller->ShowUiMainMenu();
}
