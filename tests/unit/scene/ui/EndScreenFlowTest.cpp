// The end-of-level screens over the real game flow: the gift bar, the theme card, the gold
// paid by each way out, and the interstitial gate before the next level.
#include "UiGameWorld.h"
#include "ui/end/GameEndGroup.h"

namespace uigame {
namespace {

// Wins or loses levels through the real flow, then checks what the end screen shows and what each
// button pays. The fixture's flag selects the rewarded screen; tests that clear it get the older
// one. Profile values such as gift progress are set before Start(), and the level's gold is read
// before the screen is left, because leaving builds the next level. Win() already lets the
// screen's opening delay pass, so the waits in the tests count from a screen that is open.
class EndScreenFlowTest : public UiGameWorld {
  protected:
    EndScreenFlowTest() { Game().isHaveRewardEndScreen = true; }
    float Bar() const { return Find("progressTheme")->GetComponent<engine::Slider>()->value(); }
    /// Waits for the pop-in and leaves with the next button.
    void Next() {
        // Click() checks that a button is active, not that it has grown to full scale, so the
        // pop-in has to be waited for here.
        Run(1.6);
        Click("btnNext");
    }
};

TEST_F(EndScreenFlowTest, TheGiftBarFillsOverFiveWinsAndTheFifthOffersATheme) {
    Start();
    // Each win adds a fifth to the bar, so these four stay below 100% and must bring the gold
    // buttons without a card. The fifth win, after the loop, fills it.
    const char* const shown[] = {"20%", "40%", "60%", "80%"};
    for (const char* text : shown) {
        SCOPED_TRACE(text);
        Win();
        ASSERT_TRUE(Shown("gameEndGroupV1"));
        Run(0.85);
        EXPECT_EQ(Text("txtProgress"), text);
        // 0.85 + 0.3 = 1.15 s after Win() the buttons are at full size. On the fifth win they are
        // still at 0 at that stage, because the theme card holds them back.
        Run(0.3);
        EXPECT_EQ(Scale("btnRewardx3"), 1.f);
        EXPECT_FALSE(Shown("effectReceiveTheme"));
        Next();
    }
    Win();
    Run(0.85);
    EXPECT_EQ(Text("txtProgress"), "100%");
    EXPECT_FLOAT_EQ(Bar(), 1.f);
    EXPECT_FALSE(Shown("effectReceiveTheme"));
    EXPECT_EQ(Scale("btnRewardx3"), 0.f) << "the card comes first";
    Run(0.4);  // 1.2 s after the screen opened the card starts
    EXPECT_TRUE(Shown("effectReceiveTheme"));
    auto* screen = Find("gameEndGroupV1")->GetComponent<GameEndGroup>();
    // The base fixture has six themes, ids 0 to 5. The first is the default and the last the
    // placeholder, which leaves 1 to 4 to be offered; the test accepts any of them.
    EXPECT_GE(screen->idThemeGet, 1);
    EXPECT_LE(screen->idThemeGet, 4);
    Run(1.0);
    EXPECT_TRUE(Shown("faceUp"));
    // The emptied bar writes its text with a space, "0 %", unlike the "20%" form used while it
    // fills.
    EXPECT_EQ(Text("txtProgress"), "0 %");
    EXPECT_FLOAT_EQ(Bar(), 0.f);
    Run(1.0);
    EXPECT_EQ(Scale("btnGetTheme"), 1.f);
    EXPECT_EQ(Scale("btnNothank"), 1.f);
    EXPECT_FLOAT_EQ(Player().giftProgress, 0.f) << "the flow starts the bar again";

    Click("btnGetTheme");
    // at() throws when the id has no entry, so this also requires that the unlock was written to
    // the profile.
    EXPECT_TRUE(Player().idThemeUnlock.at(screen->idThemeGet));
    EXPECT_EQ(Player().idSelectTheme, screen->idThemeGet);
    EXPECT_FALSE(Shown("effectReceiveTheme"));
    EXPECT_FALSE(Shown("progressTheme"));
    Run(1.1);
    EXPECT_EQ(Scale("btnRewardx3"), 1.f) << "then the gold's buttons";
    EXPECT_EQ(Scale("btnNext"), 1.f);
    EXPECT_EQ(Pushed("reward_ad_get_theme"), 1);
}

TEST_F(EndScreenFlowTest, RefusingTheThemeLeavesItLocked) {
    // One win short of full: 0.8 plus the 0.2 of a win reaches 1.0, so a single Win() brings the
    // card.
    Player().giftProgress = 0.8f;
    Start();
    Win();
    // Covers the whole sequence timed in the five-win test: 0.85 + 0.4 + 1.0 + 1.0 = 3.25 s until
    // the card's buttons are in.
    Run(3.5);
    auto* screen = Find("gameEndGroupV1")->GetComponent<GameEndGroup>();
    const int offered = screen->idThemeGet;
    // A positive id shows that a theme was really offered. Without this, the check that it stays
    // locked could pass when no card came at all.
    ASSERT_GT(offered, 0);
    Click("btnNothank");
    EXPECT_EQ(Player().idThemeUnlock.count(offered), 0u);
    EXPECT_EQ(Player().idSelectTheme, 0);
    EXPECT_EQ(Pushed("click_no_thanks_theme"), 1);
    EXPECT_EQ(ads->Count("show REWARD"), 0);
}

TEST_F(EndScreenFlowTest, WithEveryThemeUnlockedAFullBarGoesOnToTheGold) {
    // Ids 0 to 5 are all six themes of the base fixture, so the full bar has nothing left to
    // offer.
    for (int id = 0; id < 6; ++id) Player().idThemeUnlock[id] = true;
    Player().giftProgress = 0.8f;
    Start();
    Win();
    Run(3.5);
    EXPECT_FALSE(Shown("effectReceiveTheme"));
    EXPECT_EQ(Scale("btnRewardx3"), 1.f);
    EXPECT_EQ(Scale("btnNext"), 1.f);
}

TEST_F(EndScreenFlowTest, TripleGoldIsPaidOnceAndSkipsTheInterstitial) {
    Start();
    const int reward = Game().goldCollect;
    // The lower bound keeps the test meaningful: with a reward of 0, single and triple pay would
    // look the same.
    ASSERT_GE(reward, 10);
    Win();
    EXPECT_EQ(Text("txtReward"), std::to_string(reward));
    EXPECT_EQ(Text("txtRewardx3"), std::to_string(3 * reward));
    Run(1.6);
    Click("btnRewardx3");
    // The triple replaces the plain reward and is not added to it: a reward of 10 pays 30, not 40.
    EXPECT_EQ(Player().gold, 3 * reward);
    EXPECT_EQ(ads->Count("show REWARD"), 1);
    EXPECT_EQ(ads->Count("show INTERSTITIAL"), 0);
    EXPECT_FALSE(Shown("gameEndGroupV1"));
    EXPECT_EQ(Player().level, 2);
    EXPECT_EQ(Text("levelTxt"), "LEVEL 2") << "the next level is built";
    EXPECT_EQ(Pushed("reward_ad_x_gold"), 1);
    Run(2);
    EXPECT_EQ(Player().gold, 3 * reward) << "nothing more arrives later";
}

TEST_F(EndScreenFlowTest, NextPaysTheLevelsGoldBehindTheInterstitial) {
    Start();
    const int reward = Game().goldCollect;
    Win();
    Next();
    EXPECT_EQ(Player().gold, reward) << "this level's amount, not the next level's";
    EXPECT_EQ(ads->Count("show INTERSTITIAL"), 1);
    EXPECT_EQ(Player().numberInterShow, 1);
    EXPECT_EQ(Player().level, 2);
    // The fixture's first level has one group of balls and its second has two, so the count tells
    // which level was built.
    EXPECT_EQ(CurrentLevel()->config().ballConfigs.size(), 2u) << "level 2 in play";
    EXPECT_EQ(Pushed("click_no_thanks_end_screen"), 1);
}

TEST_F(EndScreenFlowTest, TheGoldCounterCountsUpWithTheCoins) {
    Game().isHaveCoinFlyEffect = true;
    Player().gold = 100;
    Start();
    const int reward = Game().goldCollect;
    Win();
    Next();
    // The profile holds the full sum at once; only the label lags behind and climbs as the coins
    // land.
    EXPECT_EQ(Player().gold, 100 + reward);
    EXPECT_EQ(Text("goldTxt"), "100") << "the burst starts from the old total";
    Run(0.5);
    const int midway = std::stoi(Text("goldTxt"));
    // Both bounds are strict, so the label must be caught between the totals: with a reward of 10,
    // anywhere from 101 to 109.
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 100 + reward);
    Run(1.0);
    EXPECT_EQ(Text("goldTxt"), std::to_string(100 + reward));
}

TEST_F(EndScreenFlowTest, TheFirstScreenDesignOnlyShowsAndHides) {
    Game().isHaveRewardEndScreen = false;
    Start();
    const int reward = Game().goldCollect;
    Win();
    EXPECT_TRUE(Shown("gameEndGroupOld"));
    EXPECT_FALSE(Shown("gameEndGroupV1"));
    // Pressed straight after Win(), without the pop-in wait that Next() makes for the other
    // design.
    Click("btnNext");
    EXPECT_EQ(Player().gold, reward);
    EXPECT_FALSE(Shown("gameEndGroupOld"));
    EXPECT_EQ(Player().level, 2);
}

TEST_F(EndScreenFlowTest, TheScreenFollowsTheFlagAtOnce) {
    Start();
    EXPECT_EQ(ui.group->gameEndGroup(), ui.group->gameEndGroupV1.Get());
    // No frame is stepped between the change and the next call, so the choice of screen cannot be
    // one stored at Start().
    Game().isHaveRewardEndScreen = false;
    EXPECT_EQ(ui.group->gameEndGroup(), ui.group->gameEndGroupOld.Get());
}

TEST_F(EndScreenFlowTest, ALostLevelPaysTheKeptGoldAndRetriesTheSameLevel) {
    Config().bossLevelConfig.goldCollectPercent = 0.5f;
    Player().level = 2;
    Start();
    // Set after Start() to give a known amount: half of 30 is the 15 shown on the screen and paid
    // by the retry.
    Game().goldCollect = 30;
    flow->GameOver();
    EXPECT_TRUE(Shown("gameOver"));
    EXPECT_EQ(Text("txtReward"), "15");
    Click("btnRetry");
    EXPECT_EQ(Player().gold, 15);
    EXPECT_EQ(Player().level, 2);
    EXPECT_FALSE(Shown("gameOver"));
    EXPECT_TRUE(Shown("groupUiGamePlay"));
    EXPECT_EQ(ads->Count("show INTERSTITIAL"), 1);
}

}  // namespace
}  // namespace uigame

namespace uigame {
namespace {

class GoldCounterTest : public UiGameWorld {};

TEST_F(GoldCounterTest, AfterNextTheMenusCounterShowsThePaidGoldWithOrWithoutCoins) {
    for (bool coins : {false, true}) {
        SCOPED_TRACE(coins ? "coin burst" : "no coin burst");
        Game().isHaveMenu = true;
        Game().isHaveRewardEndScreen = true;
        Game().isHaveCoinFlyEffect = coins;
        // Only the first pass starts the game. The second goes on in the same session, with the
        // profile and level the first one left, so the coin flag also has to work when switched on
        // midway.
        if (!coins) Start();
        Win();
        Run(1.6);
        Click("btnNext");
        Run(1.5);  // a burst has landed
        ASSERT_TRUE(Shown("goldTxt"));
        // Guards the next comparison, which would also hold if both the label and the profile
        // stood at 0.
        EXPECT_GT(Player().gold, 0);
        EXPECT_EQ(Text("goldTxt"), std::to_string(Player().gold));
        // Leaves the menu, so that the second pass wins a level that is in play.
        Click("btnTapPlay");
    }
}

}  // namespace
}  // namespace uigame
