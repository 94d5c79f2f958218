/*
 * Builds the shop's two grids, reacts to the tabs, slots and unlock button, and writes unlocks and
 * selections into the player profile. Awake creates the slots and connects the buttons; after a
 * selection or purchase, ReloadData redraws the current page's slots from the profile. currentPage
 * decides which list and which profile fields ReloadData, CurrentPage and BuyRandomItem work on,
 * so it must be set before they run. Affordability is not decided here: CHECK_USE_MONEY carries
 * the price together with the callbacks that act on the answer.
 */
#include "ui/shop/PopupShop.h"

#include <cmath>
#include <cstdio>

#include "analytics/events/TrackingEvents.h"
#include "engine/core/Instantiate.h"
#include "engine/time/Clock.h"
#include "engine/time/Log.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "game/config/GameConfig.h"
#include "game/profile/PlayerSecret.h"
#include "gameplay/Level.h"
#include "gameplay/flow/GamePlayGroup.h"
#include "gameplay/flow/ThemeSprites.h"
#include "ui/Shown.h"
#include "ui/UIGroup.h"
#include "ui/UiAds.h"
#include "ui/effects/EffectReceiveItem.h"
#include "ui/hud/InGameGroup.h"
#include "ui/shop/ControlBallShop.h"
#include "ui/shop/GroupItem.h"
#include "ui/shop/ShopPages.h"
#include "util/RandomHelper.h"

using Events = EventList::GamePlay;
namespace Tracking = Korvo::TrackingEvent;

// Copies only the links to scene parts and the sprites. The slot lists, cooldown, hidden cameras,
// close time and current page start at their defaults, so a copy builds its own slots in Awake and
// never holds another shop's coroutine.
PopupShop::PopupShop(const PopupShop& other)
    : BasePopup(other),
      pageBall(other.pageBall),
      pageTheme(other.pageTheme),
      contentTheme(other.contentTheme),
      contentBall(other.contentBall),
      pageItemPrefab(other.pageItemPrefab),
      tabTheme(other.tabTheme),
      tabBall(other.tabBall),
      btnUnlockRandom(other.btnUnlockRandom),
      btnGoldReward(other.btnGoldReward),
      spTabSelect(other.spTabSelect),
      spTabDisable(other.spTabDisable),
      txtNumberGold(other.txtNumberGold),
      txtDowntimeReward(other.txtDowntimeReward),
      groupButtonReward(other.groupButtonReward),
      effectUnlockBall(other.effectUnlockBall),
      controlBallPreview(other.controlBallPreview) {}

namespace {
// Connects a button to a PopupShop method. The listener holds a Ref and tests it at each click, so
// a click that finds no shop does nothing.
template <class F>
void OnClick(const engine::Ref<engine::Button>& button, PopupShop* shop, F handler) {
    if (!button) return;
    engine::Ref<PopupShop> self = shop;
    button->onClick.AddListener([self, handler] {
        if (PopupShop* target = self.Get()) (target->*handler)();
    });
}

void SetTabLook(const engine::Ref<engine::Button>& tab, const engine::SpritePtr& sprite) {
    if (!tab || !sprite) return;
    if (auto* image = tab->gameObject().GetComponent<engine::Image>()) image->sprite = sprite;
}
}  // namespace

void PopupShop::Awake() {
    BasePopup::Awake();
    timeCount = REWARD_COOLDOWN;
    currentPage = TypeItemShop::Theme;
    const DataShop& shop = Pool::Get<GameConfig>()->dataShop;
    PlayerSecret& player = PlayerData();
    // Both grids are built up front, so changing tabs only shows one page, hides the other and
    // redraws slots.
    CreatDataThemeandBall(ShopPages::Of(TypeItemShop::Theme, shop, player), contentTheme.Get(),
                          listItemTheme);
    CreatDataThemeandBall(ShopPages::Of(TypeItemShop::Ball, shop, player), contentBall.Get(), listItemBall);
    SetShown(pageBall, true);
    SetShown(pageTheme, false);
    SetTabLook(tabBall, spTabSelect);
    SetTabLook(tabTheme, spTabDisable);
    OnClick(tabTheme, this, &PopupShop::OnClickTabTheme);
    OnClick(tabBall, this, &PopupShop::OnClickTabBall);
    OnClick(btnUnlockRandom, this, &PopupShop::OnClickUnlockRandom);
    OnClick(btnGoldReward, this, &PopupShop::VideoRewardGold);
    if (EffectReceiveItem* card = effectUnlockBall.Get()) {
        engine::Ref<ControlBallShop> preview = controlBallPreview;
        // A purchase calls StateTube(false) before the card effect starts; claiming the card turns
        // the tube back on.
        card->onClaimCard = [preview] {
            if (preview) preview->StateTube(true);
        };
    }
}

// Fills `content` with whole grid pages and appends their slots to `list`. A slot's position in
// the list becomes its item id, so the order of pages and of the slots within them must stay as it
// is.
void PopupShop::CreatDataThemeandBall(const ShopPage& page, engine::Transform* content,
                                      std::vector<engine::Ref<Item>>& list) {
    // Has to come before the slots are drawn, since SetInfoItem reads the unlocked map, and before
    // the early return, since IsAllUnlocked counts the placeholder too.
    ShopPages::MarkPlaceholder(page);
    const int count = page.Count();
    // Rounds up to whole pages: 8 items give (8 + 5) / 6 = 2 pages, so slots 0..7 show items and
    // 8..11 become fillers. No items give no pages.
    const int pages = (count + SLOTS_PER_PAGE - 1) / SLOTS_PER_PAGE;
    if (!pageItemPrefab || !content) {
        engine::Log::Warning("shop: no grid page template or content to build the grid in");
        return;
    }
    for (int i = 0; i < pages; ++i) {
        engine::GameObject* copy = engine::Instantiate(pageItemPrefab->gameObject(), content);
        copy->SetActive(true);
        for (const auto& slot : copy->GetComponent<GroupItem>()->items) list.push_back(slot);
    }
    for (int k = 0; k < int(list.size()); ++k) {
        Item* slot = list[size_t(k)].Get();
        if (!slot) continue;
        if (k < count) {
            slot->SetInfoItem(k, page.type);
        } else {
            slot->DisableItem();
        }
    }
}

// The result refers to the shop data and the profile instead of copying them, so writing through
// it changes the profile.
ShopPage PopupShop::CurrentPage() {
    return ShopPages::Of(currentPage, Pool::Get<GameConfig>()->dataShop, PlayerData());
}

void PopupShop::ReloadData() {
    const ShopPage page = CurrentPage();
    SetShown(btnUnlockRandom, !page.IsAllUnlocked());
    for (const auto& slot : currentPage == TypeItemShop::Ball ? listItemBall : listItemTheme) {
        // DisableItem assigns no id, so redrawing a filler would show whatever id it happens to
        // hold and make it Active again.
        if (slot && slot->stateObject() == StateObject::Active) slot->SetInfoItem(slot->idItem, currentPage);
    }
    ShowGold();
}

void PopupShop::ShowGold() {
    if (txtNumberGold) txtNumberGold->text = std::to_string(PlayerData().gold);
}

// The id goes into the profile first because neither SpawnBall nor the RESET_MODEL event is given
// it; the event carries just the page type.
void PopupShop::SelectItem(int id, TypeItemShop type) {
    PlayerSecret& player = PlayerData();
    if (type == TypeItemShop::Theme) {
        player.idSelectTheme = id;
        EventController::RaiseEvent(Events::RESET_MODEL, EventParam(this, TypeItemShop::Theme));
    } else {
        player.idSelectBall = id;
        if (controlBallPreview) controlBallPreview->SpawnBall();
        EventController::RaiseEvent(Events::RESET_MODEL, EventParam(this, TypeItemShop::Ball));
    }
    ReloadData();
}

void PopupShop::ShowPage(TypeItemShop page) {
    const bool isBall = page == TypeItemShop::Ball;
    SetTabLook(tabBall, isBall ? spTabSelect : spTabDisable);
    SetTabLook(tabTheme, isBall ? spTabDisable : spTabSelect);
    SetShown(pageBall, isBall);
    SetShown(pageTheme, !isBall);
    // Must be set before ReloadData, which picks its slot list and profile fields by it.
    currentPage = page;
    ReloadData();
}

void PopupShop::OnClickTabTheme() {
    ShowPage(TypeItemShop::Theme);
}

void PopupShop::OnClickTabBall() {
    ShowPage(TypeItemShop::Ball);
    CheckUiWithGold();
}

// Sends the unlock price with two callbacks, and the button changes only when one of them is run.
// Each holds a Ref to the button, not to the shop.
void PopupShop::CheckUiWithGold() {
    engine::Ref<engine::Button> button = btnUnlockRandom;
    const std::function<void()> affordable = [button] {
        if (button) button->SetInteractable(true);
    };
    const std::function<void()> tooDear = [button] {
        if (button) button->SetInteractable(false);
    };
    EventController::RaiseEvent(Events::CHECK_USE_MONEY,
                                EventParam(this, PRICE_UNLOCK, affordable, tooDear, true));
}

// Nothing is bought in this method itself: the purchase is a callback handed over with the price,
// and the refusal callback is empty.
void PopupShop::OnClickUnlockRandom() {
    engine::Ref<PopupShop> self = this;
    const std::function<void()> buy = [self] {
        PopupShop* shop = self.Get();
        if (!shop) return;
        if (shop->controlBallPreview) shop->controlBallPreview->StateTube(false);
        const int id = shop->BuyRandomItem();
        // Taken after the purchase; the range check below skips the card effect when BuyRandomItem
        // returned -1.
        const ShopPage page = shop->CurrentPage();
        if (shop->effectUnlockBall && id >= 0 && id < page.Count())
            shop->effectUnlockBall->StartEffect(ThemeSprites::Get(page.items[size_t(id)].icon), nullptr);
        EventController::RaiseEvent(Events::GAME_ADD_GOLD, EventParam(nullptr, -PRICE_UNLOCK));
        // Comes after the charge so that the gold text and slots are drawn from the updated
        // profile. The button is then checked again: 500 gold less 300 leaves 200, too little for
        // another unlock.
        shop->ReloadData();
        shop->CheckUiWithGold();
    };
    EventController::RaiseEvent(Events::CHECK_USE_MONEY,
                                EventParam(this, PRICE_UNLOCK, buy, std::function<void()>([] {}), true));
}

int PopupShop::BuyRandomItem() {
    const ShopPage page = CurrentPage();
    // PickLocked wants a draw that includes both ends, hence hi + 1 for the exclusive upper bound.
    // With 8 items it asks for 1..7 and draws again while the id is already in the unlocked map,
    // as placeholder 7 is.
    const int id =
        ShopPages::PickLocked(page, [](int lo, int hi) { return Korvo::RandomHelper::Range(lo, hi + 1); });
    if (id < 0) return currentPage == TypeItemShop::Ball ? -1 : 0;
    // `unlocked` and `selected` are references into the profile, so these writes reach it even
    // though `page` is const.
    page.unlocked[id] = true;
    // A bought ball is also selected at once; a bought theme is only unlocked and waits for a tap.
    if (currentPage == TypeItemShop::Ball) {
        engine::Log::Info("_RD_ " + std::to_string(id));
        page.selected = id;
        EventController::RaiseEvent(Events::RESET_MODEL, EventParam(this, TypeItemShop::Ball));
        UiAds::Push(Tracking::ClickBtnUnlockBall());
    }
    return id;
}

// The slots are created at run time, so the two lists are visited element by element besides the
// fixed links.
void PopupShop::VisitRefs(engine::RefVisitor& visitor) {
    BasePopup::VisitRefs(visitor);
    visitor(pageBall)(pageTheme)(
        contentTheme)(contentBall)(pageItemPrefab)(tabTheme)(tabBall)(btnUnlockRandom)(btnGoldReward)(txtNumberGold)(txtDowntimeReward)(groupButtonReward)(effectUnlockBall)(controlBallPreview);
    for (auto& slot : listItemTheme) visitor(slot);
    for (auto& slot : listItemBall) visitor(slot);
}
