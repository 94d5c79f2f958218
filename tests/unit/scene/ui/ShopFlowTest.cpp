// The shop over the real game flow and the authored interface: its grids, the random unlock,
// the rewarded gold and its cooldown, selections and the way back to the menu.
#include "UiGameWorld.h"
#include "engine/ui/RectTransform.h"
#include "framework/EventList.h"
#include "gameplay/Ball.h"
#include "ui/shop/ControlBallShop.h"
#include "ui/shop/GroupItem.h"
#include "ui/shop/PopupShop.h"

namespace uigame {
namespace {

/// Counts the selection changes the game is told of.
struct ResetModelCount : engine::Behaviour, IController, IEventListener {
    int count = 0;
    // The fixture places the object beneath the event bus, and registering here is what lets
    // raised events reach it, as with the game's own controllers.
    void LocateController() override { Controllers::Add<ResetModelCount>(this); }
    bool IsActive() override { return gameObject().activeSelf(); }
    void OnEventRaise(const std::string& gameEvent, EventParam) override {
        // Other events arrive here as well and must not be counted.
        count += gameEvent == EventList::GamePlay::RESET_MODEL ? 1 : 0;
    }
};

// Sets up a small catalogue with the menu and shop switched on, and opens and closes the shop
// through its real buttons. Tests read the slots through the helpers and the outcome from the
// profile, the pushed events and the count of model resets. Profile values that a test needs on
// opening are set before Open().
class ShopFlowTest : public UiGameWorld {
  protected:
    ResetModelCount* resets = nullptr;

    ShopFlowTest() {
        resets = engine::GameObject::Create("Resets", &bus->transform())->AddComponent<ResetModelCount>();
        Game().isHaveMenu = true;
        Game().isHaveShop = true;
        // Balls get ids 0 to 6 and themes 0 to 3. The first of each is the default and the last
        // the placeholder, so balls 1 to 5 and themes 1 and 2 are the ones to win. The resize also
        // replaces the six themes of the base fixture.
        Config().dataShop.balls.resize(7);
        Config().dataShop.themes.resize(4);
    }
    // Also reaches a closed shop, since Find() falls back to a hidden object. The popup must still
    // exist, as the result is dereferenced.
    PopupShop& Shop() { return *Find("PopupShop")->GetComponent<PopupShop>(); }
    void Open() {
        Click("btnShop");
        ASSERT_TRUE(Shown("PopupShop"));
    }
    void Close() { Click("btnClose"); }
    // Reads the overlay's own flag and not its parents', so a slot can be judged while its page is
    // hidden. A slot without an overlay counts as unlocked.
    static bool Locked(const Item& slot) { return slot.Opacity && slot.Opacity->activeSelf(); }
    static bool Selected(const Item& slot) { return slot.select && slot.select->activeSelf(); }
    static bool Pickable(const Item& slot) { return slot.btnItem && slot.btnItem->IsInteractable(); }
    bool Interactable(const std::string& name) const {
        return Find(name)->GetComponent<engine::Button>()->IsInteractable();
    }
};

TEST_F(ShopFlowTest, AFreshProfileSeesItsDefaultAndThePlaceholderUnlockedInTwoGridPages) {
    Start();
    Open();
    PopupShop& shop = Shop();
    // Slots come in whole pages: 7 balls fill two pages, 12 slots, while 4 themes fit in one page
    // of 6.
    ASSERT_EQ(shop.listItemBall.size(), 12u) << "7 items need two pages of six";
    ASSERT_EQ(shop.listItemTheme.size(), 6u);
    // Layout sizes are settled when the canvases update, so they are brought up to date before the
    // widths are read.
    engine::Canvas::ForceUpdateCanvases();
    const float oneGrid =
        shop.pageItemPrefab->gameObject().GetComponent<engine::RectTransform>()->sizeDelta().x;
    EXPECT_GT(shop.contentBall->gameObject().GetComponent<engine::RectTransform>()->rect().width, 2 * oneGrid)
        << "the second grid page can be scrolled to";
    for (size_t k = 0; k < shop.listItemBall.size(); ++k) {
        SCOPED_TRACE("slot " + std::to_string(k));
        const Item& slot = *shop.listItemBall[k];
        // Slots 7 to 11 only fill up the second page. They carry no item, so the item checks below
        // do not apply to them.
        if (k >= 7) {
            EXPECT_EQ(slot.stateObject(), StateObject::UnActive);
            EXPECT_FALSE(slot.btnItem->enabled());
            continue;
        }
        EXPECT_EQ(slot.stateObject(), StateObject::Active);
        EXPECT_EQ(slot.idItem, int(k));
        // Ball 0 and the placeholder 6 are open, 1 to 5 locked. Being open does not make the
        // placeholder pickable, as the next check shows.
        EXPECT_EQ(Locked(slot), k != 0 && k != 6);
        EXPECT_EQ(Pickable(slot), k == 0) << "the placeholder is never selectable";
        EXPECT_EQ(Selected(slot), k == 0);
    }
    EXPECT_TRUE(Player().idBallUnlock.count(6));
    EXPECT_TRUE(Player().idThemeUnlock.count(3));
    EXPECT_TRUE(Shown("pageBall")) << "the shop opens on the balls";
    EXPECT_FALSE(Shown("pageTheme"));
    EXPECT_FALSE(Shown("groupTop"));
    EXPECT_FALSE(Shown("groupUiMainMenu"));
}

TEST_F(ShopFlowTest, UnlockingCostsThreeHundredAndPicksALockedBall) {
    Player().gold = 299;
    Start();
    Open();
    EXPECT_FALSE(Interactable("btnUnlockRandom")) << "299 is not enough";
    // Goes around the disabled button, so the handler's own check of the price is what gets
    // tested.
    Shop().OnClickUnlockRandom();  // a press that gets through anyway does nothing
    host.Step(2);
    EXPECT_EQ(Player().gold, 299);
    // The default and the placeholder, the two a fresh profile owns.
    EXPECT_EQ(Player().idBallUnlock.size(), 2u);
    Close();

    Player().gold = 300;
    Open();
    EXPECT_TRUE(Interactable("btnUnlockRandom"));
    Click("btnUnlockRandom");
    EXPECT_EQ(Player().gold, 0);
    ASSERT_EQ(Player().idBallUnlock.size(), 3u);
    // A won ball is selected at once, so the selection tells which one the random pick gave.
    const int id = Player().idSelectBall;
    EXPECT_GE(id, 1);
    EXPECT_LE(id, 5) << "a locked ball, never the placeholder";
    EXPECT_TRUE(Player().idBallUnlock.count(id));
    EXPECT_EQ(Pushed("unlock_random_ball"), 1);
    EXPECT_EQ(resets->count, 1);
    // The same button that was usable with 300 must be refreshed by the purchase itself, without
    // the shop being reopened.
    EXPECT_FALSE(Interactable("btnUnlockRandom")) << "0 gold left";
    EXPECT_FALSE(Locked(*Shop().listItemBall[size_t(id)]));
    EXPECT_TRUE(Selected(*Shop().listItemBall[size_t(id)]));
    EXPECT_TRUE(Shown("effectUnlockBall")) << "the card reveals it";
    EXPECT_FALSE(Shown("cameraViewTube"));
    Run(1.2);
    Click("buttonClaim");
    EXPECT_TRUE(Shown("cameraViewTube")) << "the tube comes back with the claim";
}

TEST_F(ShopFlowTest, AThemeUnlockLeavesTheSelectionAndEveryUnlockHidesTheButton) {
    // Three times the price, though only two themes are locked. The 300 left would pay for a
    // third, so the button disappears for want of themes and not of gold.
    Player().gold = 900;
    Start();
    Open();
    Click("tabTheme");
    ASSERT_TRUE(Shown("pageTheme"));
    Click("btnUnlockRandom");
    Click("btnUnlockRandom");
    EXPECT_EQ(Player().gold, 300);
    EXPECT_EQ(Player().idThemeUnlock.size(), 4u) << "0, 1, 2 and the placeholder 3";
    EXPECT_EQ(Player().idSelectTheme, 0) << "a won theme is not put on";
    EXPECT_EQ(Pushed("unlock_random_ball"), 0);
    EXPECT_FALSE(Shown("btnUnlockRandom")) << "nothing left to unlock here";
    Click("tabBall");
    // The choice is made per tab: the balls still have locked ones, so the button returns.
    EXPECT_TRUE(Shown("btnUnlockRandom"));
}

TEST_F(ShopFlowTest, TheGoldRewardCoolsDownForFiveMinutesCountingTimeWithTheShopClosed) {
    Start();
    Open();
    Click("btnGoldReward");
    EXPECT_EQ(Player().gold, 200);
    EXPECT_EQ(Text("txtNumberGold"), "200");
    EXPECT_FALSE(Shown("groupButtonReward"));
    EXPECT_FALSE(Interactable("btnGoldReward"));
    EXPECT_EQ(Text("txtDowntimeReward"), "05:00");
    Run(1.0);
    EXPECT_EQ(Text("txtDowntimeReward"), "04:59");
    Close();
    Run(120.0);  // two minutes on the wall clock with the shop closed
    Open();
    // 300 s less the 1 s shown open and the 120 s closed leaves 179 s, which reads 02:59.
    EXPECT_EQ(Text("txtDowntimeReward"), "02:59");
    // 1 + 120 + 178.9 = 299.9 s, just short of the five minutes even with the few frames the
    // clicks take. The 0.2 s after it crosses the line.
    Run(178.9);
    EXPECT_FALSE(Interactable("btnGoldReward"));
    Run(0.2);
    EXPECT_TRUE(Interactable("btnGoldReward"));
    EXPECT_TRUE(Shown("groupButtonReward"));
    EXPECT_FALSE(Shown("txtDowntimeReward"));
    EXPECT_EQ(Pushed("reward_ad_gold_shop_ball"), 1);
}

TEST_F(ShopFlowTest, AnAdvertNotWatchedPaysNothingAndStartsNoCooldown) {
    ads->rewardOutcome = Korvo::AdsEventArgs::DONE_SKIP;
    Start();
    Open();
    Click("btnGoldReward");
    EXPECT_EQ(Player().gold, 0);
    // The button stays usable, so the player can try again at once.
    EXPECT_TRUE(Interactable("btnGoldReward"));
    EXPECT_TRUE(Shown("groupButtonReward"));
}

TEST_F(ShopFlowTest, SelectingAThemeThenClosingRecordsOnlyTheThemeAndAppliesIt) {
    // Only an owned theme can be picked, so it is unlocked in the profile before the shop fills
    // its slots.
    Player().idThemeUnlock[2] = true;
    Start();
    Open();
    Click("tabTheme");
    // The slots are reached through the shop's list and not by name. This bypasses the Click()
    // helper, so the two frames it would step are stepped here.
    Shop().listItemTheme[2]->btnItem->Click();
    host.Step(2);
    EXPECT_EQ(Player().idSelectTheme, 2);
    EXPECT_EQ(resets->count, 1);
    EXPECT_TRUE(Selected(*Shop().listItemTheme[2]));
    EXPECT_FALSE(Selected(*Shop().listItemTheme[0]));
    Close();
    EXPECT_EQ(Pushed("select_theme"), 1);
    // The ball was not changed, so closing must not report one.
    EXPECT_EQ(Pushed("select_ball"), 0);
}

TEST_F(ShopFlowTest, ClosingTheShopComesBackToTheMenuAndItsGold) {
    Start();
    Open();
    Click("btnGoldReward");
    Close();
    EXPECT_FALSE(Shown("PopupShop"));
    EXPECT_TRUE(Shown("groupUiMainMenu"));
    EXPECT_TRUE(Shown("groupTop"));
    EXPECT_EQ(Text("goldTxt"), "200");
    Open();  // and again: the menu is never left behind
    Close();
    EXPECT_TRUE(Shown("groupUiMainMenu"));
}

TEST_F(ShopFlowTest, OpenedOverPlayTheShopClosesBackToPlay) {
    Start();
    Click("btnTapPlay");
    Shop().InitData();  // as the developer menu opens it
    host.Step(2);
    Close();
    // Closing returns to whatever the shop was opened over; here that is play, so the menu must
    // stay hidden.
    EXPECT_TRUE(Shown("groupUiGamePlay"));
    EXPECT_FALSE(Shown("groupUiMainMenu"));
    EXPECT_TRUE(Shown("groupTop"));
}

TEST_F(ShopFlowTest, WithoutAShopTheShopButtonLeavesTheMenuAsItWas) {
    Start();
    // Removed at once, before the button is pressed, so the press finds no popup to open.
    Find("PopupShop")->DestroyImmediate();
    Click("btnShop");
    EXPECT_TRUE(Shown("groupUiMainMenu"));
    EXPECT_TRUE(Shown("groupTop"));
    EXPECT_EQ(Pushed("click_btn_shop"), 1);
}

TEST_F(ShopFlowTest, ThePreviewDropsOneBallOfEachSizeLargestFirst) {
    // Listed out of size order, so the order seen in the preview cannot simply be the order of the
    // config.
    for (const char* name : {"Ball S", "Ball XL", "Ball M", "Ball L"})
        Config().ballTimeConfig.ballTimes.push_back({TemplateRef{name}, 0.1f});
    Start();
    Open();
    ControlBallShop& preview = *Shop().controlBallPreview;
    Run(0.35);
    // Each handle must be alive before it is dereferenced below. After 0.35 s all four balls
    // exist, but none has been dropped yet.
    for (const auto& ball : preview.listBall) ASSERT_TRUE(ball);
    ASSERT_EQ(preview.listBall.size(), 4u);
    for (const auto& ball : preview.listBall) EXPECT_FALSE(ball->activeSelf());
    Run(1.4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* ball = preview.listBall[size_t(i)].Get();
        ASSERT_TRUE(ball->activeSelf());
        // A ball's place in the list must equal the numeric value of its size, whatever order the
        // config gave.
        EXPECT_EQ(int(ball->GetComponent<Ball>()->ballSize), i);
    }
    // Time for the last ball to fall and settle before the heights are compared.
    Run(2.0);
    const float floorY = preview.transform().position().y;
    for (const auto& ball : preview.listBall) {
        EXPECT_GT(ball->transform().position().y, floorY) << "resting on the tube's floor";
        // The upper limit shows that the balls have come down to the bottom of the tube and are
        // not still hanging where they were released.
        EXPECT_LT(ball->transform().position().y, floorY + 2.5f);
    }
}

}  // namespace
}  // namespace uigame
