// The progress-age gift over the real game flow: the stage bar, the evolving stage, its
// reward and the close that pays the level and moves on.
#include "UiGameWorld.h"
#include "ui/gift/PopupProgressAge.h"
#include "ui/popups/PopupOpenEffect.h"

namespace uigame {
namespace {

// Wins chosen levels and checks the gift popup that opens in place of the level-won screen. The
// helper here builds the four stages that the fixture puts in the config, covering levels 1 to 30
// without a gap. WinInto() sets the profile one level back and wins, so the popup opens on the
// level a test names. The tests then run the clock past the bar's fill before they press the close
// or the reward button, and compare the gold paid.
InfoAge Stage(int id, int begin, int evolve, ShopItemType reward) {
    InfoAge stage;
    stage.id = id;
    stage.levelBegin = begin;
    stage.levelEvolve = evolve;
    stage.typeReward = reward;
    return stage;
}

class GiftFlowTest : public UiGameWorld {
  protected:
    GiftFlowTest() {
        Game().isHaveProgressAge = true;
        // A gold pack is worth ten levels at this rate, 7 * 10 = 70, which is the sum the reward
        // tests look for.
        Config().dataAge.coinPerLevel = 7;
        // The reward kinds alternate, so the level that ends a stage picks the reward under test:
        // 15 ends a theme stage and 20 a gold-pack stage.
        Config().dataAge.stageAge = {
            Stage(0, 1, 10, ShopItemType::GoldPack), Stage(1, 11, 15, ShopItemType::Theme),
            Stage(2, 16, 20, ShopItemType::GoldPack), Stage(3, 21, 30, ShopItemType::Theme)};
    }
    float Bar() const { return Find("progressAge")->GetComponent<engine::Slider>()->value(); }
    float BarMax() const { return Find("progressAge")->GetComponent<engine::Slider>()->maxValue(); }
    /// Wins the level before `level`, so the gift shows `level`.
    void WinInto(int level) {
        Player().level = level - 1;
        Win();
        // A failed ASSERT returns from this helper only; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(Shown("PopupProgressAge"));
    }
};

TEST_F(GiftFlowTest, InsideAStageTheBarFillsOneLevelAndTheCloseButtonPopsIn) {
    Start();
    WinInto(13);
    EXPECT_FALSE(Shown("gameEndGroupOld")) << "in place of the level-won screen";
    // Stage 1 runs from level 11 to 15, five levels. Level 13 opens the bar at 13 - 11 = 2 and
    // fills it to 3, and 3 / 5 gives the 60% below.
    EXPECT_FLOAT_EQ(BarMax(), 5.f);
    EXPECT_FLOAT_EQ(Bar(), 2.f);
    EXPECT_EQ(Scale("btnCloseAge"), 0.f) << "it cannot be closed before the bar has filled";
    EXPECT_TRUE(Shown("banner"));
    EXPECT_FALSE(Shown("banerBirthDay"));
    EXPECT_EQ(Text("txtCoinLevel"), "7");
    Run(2.6);
    EXPECT_FLOAT_EQ(Bar(), 3.f);
    EXPECT_EQ(Text("txtRatioProgress"), "60%");
    EXPECT_EQ(Scale("btnCloseAge"), 1.f);
    EXPECT_FALSE(Shown("rewardAge"));
}

TEST_F(GiftFlowTest, ClosingPaysTheLevelsGoldAndStartsTheNextLevel) {
    Start();
    WinInto(13);
    const int gold = Game().goldCollect;
    // With no gold in the level, the payment check after closing would pass without anything being
    // paid.
    ASSERT_GT(gold, 0);
    Run(2.6);
    // The Ref turns false once its level is destroyed, which a raw pointer could not show. That is
    // how the test sees the won level go.
    engine::Ref<Level> won = CurrentLevel();
    Click("btnCloseAge");
    EXPECT_FALSE(Shown("PopupProgressAge"));
    EXPECT_EQ(Player().gold, gold);
    EXPECT_EQ(Pushed("click_no_thanks_end_screen"), 1);
    EXPECT_EQ(Player().numberInterShow, 0) << "an interstitial here is not counted";
    Run(0.2);
    EXPECT_FALSE(won) << "the next level is built";
    EXPECT_NE(CurrentLevel(), nullptr);
}

TEST_F(GiftFlowTest, TheLastLevelOfAStageEvolvesAndItsGoldPackPaysTenLevels) {
    Start();
    // Level 20 is the last of stage 2, so the bar fills completely, the stage evolves and its gold
    // pack is offered.
    WinInto(20);
    EXPECT_TRUE(Shown("banerBirthDay"));
    EXPECT_FALSE(Shown("banner"));
    Run(2.8);  // filled, the picture turned, the buttons in
    EXPECT_TRUE(Shown("rewardAge"));
    EXPECT_TRUE(Shown("glowBg"));
    EXPECT_FALSE(Shown("iconToy"));
    EXPECT_EQ(Scale("btnCloseAge"), 1.f);
    EXPECT_FLOAT_EQ(Bar(), 0.f) << "the new stage starts empty";
    Click("rewardAge");
    EXPECT_EQ(Player().gold, 70);
    EXPECT_FALSE(Shown("rewardAge")) << "once per showing";
    EXPECT_TRUE(Shown("iconToy"));
    // Read before closing, since the close moves on to the next level. The 70 of the reward and
    // this gold are separate payments, and both must arrive.
    const int gold = Game().goldCollect;
    Click("btnCloseAge");
    EXPECT_EQ(Player().gold, 70 + gold) << "the level's gold whether or not the reward was taken";
}

TEST_F(GiftFlowTest, EvolvingShowsTheNextStagesPicturesOrInTheLastTwoTheOneBefore) {
    // Among four stages, 0 and 1 look one ahead. Stage 2 gives 1 rather than 3, and stage 3 gives
    // 2, so the result stays inside the list.
    EXPECT_EQ(PopupProgressAge::NextPicturesStage(0, 4), 1);
    EXPECT_EQ(PopupProgressAge::NextPicturesStage(1, 4), 2);
    EXPECT_EQ(PopupProgressAge::NextPicturesStage(2, 4), 1);
    EXPECT_EQ(PopupProgressAge::NextPicturesStage(3, 4), 2);
}

TEST_F(GiftFlowTest, AThemeRewardUnlocksAndSelectsItOnTheCardWindow) {
    Start();
    // Level 15 ends stage 1, whose reward is a theme.
    WinInto(15);
    Run(2.8);
    Click("rewardAge");
    const int theme = Player().idSelectTheme;
    EXPECT_GE(theme, 1);
    // Six themes give an upper bound of 6 - 2 = 4, so ids 0 and 5 are excluded.
    EXPECT_LE(theme, int(Config().dataShop.themes.size()) - 2) << "never the default nor the placeholder";
    EXPECT_TRUE(Player().idThemeUnlock.at(theme));
    EXPECT_TRUE(Shown("PopupOpenEffect"));
    Run(1.0);
    Click("buttonClaim");
    EXPECT_FALSE(Shown("PopupOpenEffect")) << "claiming closes the card's window";
    EXPECT_TRUE(Shown("PopupProgressAge"));
}

TEST_F(GiftFlowTest, WithEveryThemeOwnedAThemeRewardPaysTheGoldPack) {
    // Nothing is left to win, so the theme stage has to fall back to the gold pack: 7 * 10 = 70,
    // with no card window.
    for (int id = 0; id < int(Config().dataShop.themes.size()); ++id) Player().idThemeUnlock[id] = true;
    Start();
    WinInto(15);
    Run(2.8);
    Click("rewardAge");
    EXPECT_EQ(Player().gold, 70);
    EXPECT_FALSE(Shown("PopupOpenEffect"));
}

TEST_F(GiftFlowTest, AnAdvertNotWatchedLeavesTheRewardButton) {
    // The scripted advert ends as skipped, so the reward must be neither paid nor used up.
    ads->rewardOutcome = Korvo::AdsEventArgs::DONE_SKIP;
    Start();
    WinInto(20);
    Run(2.8);
    Click("rewardAge");
    EXPECT_EQ(Player().gold, 0);
    EXPECT_TRUE(Shown("rewardAge"));
}

TEST_F(GiftFlowTest, PastEveryStageThePopupCanStillBeClosed) {
    Start();
    // The last stage ends at level 30, so 45 belongs to none. There is no bar to wait for, and the
    // close button must be at full size as soon as Win() returns.
    WinInto(45);
    EXPECT_EQ(Scale("btnCloseAge"), 1.f);
    Click("btnCloseAge");
    EXPECT_FALSE(Shown("PopupProgressAge"));
}

}  // namespace
}  // namespace uigame
