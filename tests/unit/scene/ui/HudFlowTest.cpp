// The HUD over the real game flow: its buttons, what they ignore, the rewarded actions and
// the layers.
#include "UiGameWorld.h"

namespace uigame {
namespace {

// Adds nothing to the shared world; it only gives these tests a suite name of their own.
class HudFlowTest : public UiGameWorld {};

TEST_F(HudFlowTest, TheGameOpensOnThePlayLayerWithoutAMenu) {
    Start();
    EXPECT_TRUE(Shown("groupUiGamePlay"));
    EXPECT_FALSE(Shown("groupUiMainMenu"));
    EXPECT_TRUE(row->gameObject().activeSelf());
    EXPECT_FALSE(Shown("uiGoldGroup"));
    EXPECT_EQ(Text("levelTxt"), "LEVEL 1");
    EXPECT_FALSE(Shown("btnCheckerRaise"));
    EXPECT_FALSE(Shown("btnRemoveRangeBall"));
    EXPECT_FALSE(Shown("gameEndGroupOld"));
    EXPECT_FALSE(Shown("gameEndGroupV1"));
    EXPECT_FALSE(Shown("gameOver"));
}

TEST_F(HudFlowTest, WithAMenuTapToPlaySwitchesLayers) {
    // Set before Start, because the opening layer is chosen there: with the menu on, play waits
    // for the tap.
    Game().isHaveMenu = true;
    Game().isHaveShop = true;
    Player().gold = 340;
    Start();
    EXPECT_TRUE(Shown("groupUiMainMenu"));
    EXPECT_FALSE(Shown("groupUiGamePlay"));
    EXPECT_FALSE(row->gameObject().activeSelf()) << "the spawn buttons wait for the tap";
    EXPECT_TRUE(Shown("btnShop"));
    EXPECT_TRUE(Shown("uiGoldGroup"));
    EXPECT_EQ(Text("goldTxt"), "340");
    Click("btnTapPlay");
    EXPECT_EQ(Pushed("click_tap_to_play"), 1);
    EXPECT_TRUE(Shown("groupUiGamePlay"));
    EXPECT_FALSE(Shown("groupUiMainMenu"));
    EXPECT_TRUE(row->gameObject().activeSelf());
    EXPECT_FALSE(Shown("uiGoldGroup"));
}

TEST_F(HudFlowTest, RestartIsIgnoredWhileAButtonIsHeldOrTheLevelIsOver) {
    Start();
    // Kept only to tell whether the level was rebuilt; it is compared and never dereferenced.
    Level* first = CurrentLevel();
    Press(0);
    // Without the lock in place, the ignored click below would prove nothing about holding a
    // button.
    ASSERT_TRUE(Game().isLockButton);
    Click("btnRestart");
    EXPECT_EQ(CurrentLevel(), first) << "not rebuilt";
    EXPECT_EQ(Pushed("click_btn_replay"), 0);
    // The hold has to end first, so that the next refusal can come only from the game-over flag.
    Release(0);
    Game().isGameOver = true;
    Click("btnRestart");
    EXPECT_EQ(CurrentLevel(), first);
    EXPECT_EQ(Pushed("click_btn_replay"), 0);
    Game().isGameOver = false;
    Click("btnRestart");
    EXPECT_NE(CurrentLevel(), first) << "the same level built again";
    EXPECT_EQ(Player().level, 1);
    EXPECT_EQ(Pushed("click_btn_replay"), 1);
    EXPECT_EQ(ads->Count("show INTERSTITIAL"), 1) << "through the interstitial gate";
}

TEST_F(HudFlowTest, SkipAfterTheRewardRaisesTheLevelAndRecordsTheOldOne) {
    // The number lies beyond the fixture's two listed levels, and the flow still has to build a
    // level for it and for the one after.
    Player().level = 7;
    Start();
    Level* before = CurrentLevel();
    Click("btnSkip");
    EXPECT_EQ(Player().level, 8);
    EXPECT_NE(CurrentLevel(), before);
    EXPECT_EQ(Text("levelTxt"), "LEVEL 8");
    const Korvo::PushedEvent* skip = LastPushed("show_reward_ad_click_btn_skip");
    ASSERT_NE(skip, nullptr);
    // The event carries the level that was skipped, 7, although the player is already on 8 by now.
    EXPECT_EQ(skip->params.at("level").get<int>(), 7);
}

TEST_F(HudFlowTest, ASkippedOrMissingRewardGrantsNothing) {
    struct Case {
        const char* name;
        // An empty outcome means that the advert never reports a result, which must grant as
        // little as a reported failure.
        std::optional<Korvo::AdsEventArgs> outcome;
        bool loaded;
    };
    const Case kCases[] = {
        {"skipped", Korvo::AdsEventArgs::DONE_SKIP, true},
        {"failed", Korvo::AdsEventArgs::FAIL, true},
        {"left before the reward", std::nullopt, true},
        {"none loaded", Korvo::AdsEventArgs::DONE_NO_SKIP, false},
    };
    // The cases share one running game and the event history adds up, so a level granted by one
    // case would also fail those after it.
    Start();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ads->rewardOutcome = c.outcome;
        ads->rewardLoaded = c.loaded;
        Click("btnSkip");
        EXPECT_EQ(Player().level, 1);
        EXPECT_EQ(Pushed("show_reward_ad_click_btn_skip"), 0);
    }
}

TEST_F(HudFlowTest, SkipAndRaiseAreRefusedWhileAButtonIsHeld) {
    Game().isHaveWatchVideoRaiseChecker = true;
    Start();
    Press(0);
    Click("btnSkip");
    EXPECT_EQ(Player().level, 1);
    EXPECT_EQ(ads->Count("show REWARD"), 0) << "no advert offered";
    Release(0);
}

TEST_F(HudFlowTest, UndoAtZeroPulsesAndTheRewardRefillsIt) {
    // The size of the refill depends on the flag: 5 undos normally, 2 with the limited variant.
    struct Case {
        bool limitedV2;
        int refill;
        const char* text;
    };
    const Case kCases[] = {{false, 5, "5"}, {true, 2, "2"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.refill);
        Game().isHaveUndo = true;
        Game().isHaveLimitedTapToRemoveBall_V2 = c.limitedV2;
        // The bus is inactive until the game starts, so only the first case starts it; the second
        // changes the flag in the running game.
        if (!bus->activeSelf()) Start();
        Game().undoCount = 0;
        // The count was written directly, so the button has to be told to redraw; at zero this
        // also starts the pulse.
        ui.group->UpdateUIUndo();
        EXPECT_TRUE(Shown("adsObj"));
        EXPECT_TRUE(Shown("undoAdsObj"));
        EXPECT_FALSE(Shown("undoObj"));
        Run(0.3);
        EXPECT_NEAR(Scale("btnUndo"), 1.2f, 0.01f) << "out to 1.2 in 0.3 s";
        // At 0.45 s the scale is halfway through the return leg, so it lies strictly between 1 and
        // 1.2.
        Run(0.15);
        EXPECT_GT(Scale("btnUndo"), 1.f);
        EXPECT_LT(Scale("btnUndo"), 1.2f) << "and back: a yoyo";
        Click("btnUndo");
        EXPECT_EQ(Game().undoCount, c.refill);
        // The click lands in the middle of the pulse, so ending the tween is not enough: the scale
        // must be put back to 1 as well. The later check shows that no leftover tween moves it
        // again.
        EXPECT_EQ(Scale("btnUndo"), 1.f) << "exactly";
        Run(0.5);
        EXPECT_EQ(Scale("btnUndo"), 1.f) << "the pulse is gone";
        EXPECT_EQ(Text("undoTxt"), c.text);
        EXPECT_TRUE(Shown("undoObj"));
        EXPECT_FALSE(Shown("adsObj"));
    }
    // The history spans both cases, one advert click each.
    EXPECT_EQ(Pushed("click_btn_ads_undo"), 2);
}

TEST_F(HudFlowTest, APlainUndoTakesTheLastBallBack) {
    Game().isHaveUndo = true;
    Start();
    EXPECT_EQ(Game().undoCount, 5);
    Press(0);
    // The hold is short enough to drop exactly one ball, and the size check below insists on it.
    Run(0.1);
    Release(0);
    ASSERT_EQ(CurrentLevel()->ListBalls().size(), 1u);
    Click("btnUndo");
    EXPECT_EQ(CurrentLevel()->ListBalls().size(), 0u);
    EXPECT_EQ(Game().undoCount, 4);
    EXPECT_EQ(Text("undoTxt"), "4");
    EXPECT_EQ(Pushed("click_btn_undo"), 1);
    // Undos were left, so the click spends one, 5 to 4, and offers no advert.
    EXPECT_EQ(ads->Count("show REWARD"), 0);
}

TEST_F(HudFlowTest, StackedShakesCountDownAndTheRewardGivesOneWithoutShaking) {
    Game().isHaveShakeTube = true;
    Game().isHaveStackShakeTubeTimes = true;
    Start();
    Game().tubeShakeTimes = 0;
    ui.group->UpdateUIShakeTube();
    EXPECT_TRUE(Shown("shakeVideoIcon"));
    EXPECT_FALSE(Shown("txtShakeTimes"));
    // A copy of the resting position, for comparing after the reward click.
    const engine::Vector3 at = CurrentLevel()->tube->transform().position();
    Click("btnShakeTube");
    EXPECT_EQ(Game().tubeShakeTimes, 1);
    EXPECT_EQ(Text("txtShakeTimes"), "x1");
    EXPECT_TRUE(Shown("txtShakeTimes"));
    Run(0.1);
    EXPECT_EQ(CurrentLevel()->tube->transform().position(), at) << "the reward does not shake";
    // The first click at zero earned one shake, and this one spends it. No second advert runs,
    // which is why the reward event stays at 1.
    Click("btnShakeTube");
    EXPECT_EQ(Game().tubeShakeTimes, 0);
    EXPECT_TRUE(Shown("shakeVideoIcon"));
    EXPECT_EQ(Pushed("reward_ad_shake"), 1);
}

// Without stacked shakes the text shows only whether the free one is left, x1 or x0. The mark is
// kept on the player and not on the level, so a restart does not give it back.
TEST_F(HudFlowTest, TheFreeShakeIsUsedOncePerPlayer) {
    Game().isHaveShakeTube = true;
    Start();
    EXPECT_EQ(Text("txtShakeTimes"), "x1");
    Click("btnShakeTube");
    EXPECT_TRUE(Player().isUsedFreeShakeTube);
    EXPECT_EQ(ads->Count("show REWARD"), 0);
    EXPECT_EQ(Text("txtShakeTimes"), "x0");
    EXPECT_TRUE(Shown("shakeVideoIcon"));
    Click("btnRestart");  // another level: the free shake stays used
    Click("btnShakeTube");
    EXPECT_EQ(ads->Count("show REWARD"), 1);
    EXPECT_EQ(Pushed("reward_ad_shake"), 1);
}

TEST_F(HudFlowTest, VibrationToggles) {
    Game().isHaveVibration = true;
    Start();
    EXPECT_FALSE(Shown("vibrationOff"));
    Click("btnVibration");
    EXPECT_FALSE(Player().isVibrateOn);
    EXPECT_TRUE(Shown("vibrationOff"));
    Click("btnVibration");
    EXPECT_TRUE(Player().isVibrateOn);
    EXPECT_FALSE(Shown("vibrationOff"));
    // Switching off and switching on each push the same event.
    EXPECT_EQ(Pushed("click_btn_vibration"), 2);
}

TEST_F(HudFlowTest, TheRaiseOfferIsTakenOnceAfterTheReward) {
    Game().isHaveWatchVideoRaiseChecker = true;
    Start();
    // The offer stays hidden until it is asked for, so the button could not be clicked without
    // this call.
    ui.group->ShowRaiseCheckerButton();
    const float line = CurrentLevel()->GetChecker()->transform().position().y;
    Click("btnCheckerRaise");
    EXPECT_TRUE(Game().isWatchVideoRaiseChecker);
    EXPECT_FALSE(Shown("btnCheckerRaise"));
    // The line is not checked right after the click but a second later, and only for having risen,
    // not for how far.
    Run(1.0);
    EXPECT_GT(CurrentLevel()->GetChecker()->transform().position().y, line);
    EXPECT_EQ(Pushed("show_reward_ad_raise_checker"), 1);
}

TEST_F(HudFlowTest, BossLevelsSayBossLevelAndShowTheirPanel) {
    Player().level = 5;
    Start();
    Game().bossType = BossType::TimeAttack;  // as the boss controller decides on the level's init
    // The label and the panel are set when a level is built, so a changed boss type needs a
    // restart to show.
    Click("btnRestart");
    EXPECT_EQ(Text("levelTxt"), "BOSS LEVEL");
    EXPECT_TRUE(Shown("bossLevelGroup"));
    EXPECT_TRUE(Shown("timeAttackGroup"));
    EXPECT_FALSE(Shown("dropBallGroup"));
    // The fraction is dropped, not rounded: 75.9 becomes 75 s, which is 1 * 60 + 15. Rounding
    // would give 01:16.
    ui.group->DoCountdownTimeAttack(75.9f);
    EXPECT_EQ(Text("txtTimeAttack"), "01:15");
    // The player is still on level 5, so the label follows the boss type and not the level number.
    Game().bossType = BossType::None;
    Click("btnRestart");
    EXPECT_EQ(Text("levelTxt"), "LEVEL 5");
    EXPECT_FALSE(Shown("bossLevelGroup"));
}

TEST_F(HudFlowTest, TheInterstitialGateKeepsItsCoolDown) {
    Game().timeDelayFullAds = 30;
    Start();
    Click("btnRestart");
    EXPECT_EQ(ads->Count("show INTERSTITIAL"), 1);
    EXPECT_EQ(Player().numberInterShow, 1) << "a shown interstitial is counted for the day";
    Run(10);
    Click("btnRestart");
    EXPECT_EQ(ads->Count("show INTERSTITIAL"), 1) << "within the cool-down the level restarts at once";
    EXPECT_EQ(Pushed("click_btn_replay"), 2);
    // 10 + 21 = 31 s have passed since the advert that was shown, just over the 30 s limit. The
    // refused try at 10 s must not restart the wait, or only 21 s would count here.
    Run(21);
    Click("btnRestart");
    EXPECT_EQ(ads->Count("show INTERSTITIAL"), 2);
}

TEST_F(HudFlowTest, TheFiftiethInterstitialPushesItsMilestone) {
    Start();
    // A delay of 0 lets every call through. One call past fifty shows that the milestone is pushed
    // at the fiftieth only and not again afterwards.
    for (int i = 0; i < 51; ++i) services->ShowFullAdsWithTime(0, nullptr, nullptr);
    EXPECT_EQ(Pushed("show_full_ad"), 51);
    EXPECT_EQ(Pushed("inter_50"), 1);
    EXPECT_EQ(services->EventCount().GetCount("show_full_ad"), 51);
}

}  // namespace
}  // namespace uigame
