// The end of a level (win, end screens, gift bar, boss loss), the level events by number and
// the game-play group's per-level set-up.
#include "FlowWorld.h"
#include "analytics/events/NamedEvents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "gameplay/Level.h"
#include "util/RandomHelper.h"

namespace {

using flowtest::Balls;
using flowtest::FlowWorld;
using flowtest::LevelOf;

// Adds nothing to FlowWorld; the name only groups the tests. A test sets flags, profile and
// configuration before Start(), because Start() builds the level from them. It then calls the
// controller or the play group directly and reads the outcome from the recorded screen calls, the
// profile and the event history.
class GameEndTest : public FlowWorld {};

TEST_F(GameEndTest, MilestoneLevelsAreALeadingDigitThenZeros) {
    struct Case {
        int level;
        bool pushed;
    };
    // A level passes when its first digit is the only one that is not zero: 2000 passes, while 110
    // and 101 each have a second such digit. Zero and negative levels have to be refused as well,
    // hence 0 and -10.
    const Case cases[] = {{1, true},    {9, true},   {10, true},   {20, true},   {90, true}, {100, true},
                          {2000, true}, {11, false}, {110, false}, {101, false}, {0, false}, {-10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Korvo::TrackingEvent::NamedEvents::IsMilestoneLevel(c.level), c.pushed);
    }
}

// Level 20 lies below the highest level of 25, so no first-play event goes out and the highest
// level must not be lowered to fit the replay.
TEST_F(GameEndTest, LevelEventsOfALaterLevel) {
    Player().level = 20;
    Player().highestLevel = 25;
    Start();
    EXPECT_EQ(Pushed(), (std::vector<std::string>{"play_level", "play_level_20"}));  // not a first play
    // The milestone event carries the level in its name, so it has no "level" parameter.
    EXPECT_EQ(LastPushed("play_level_20")->params.count("level"), 0u);
    EXPECT_EQ(Player().highestLevel, 25);
}

TEST_F(GameEndTest, WinShowsTheEndScreenAfterOneRealSecond) {
    Start();
    engine::Time::SetTimeScale(0.25f);  // the delay ignores the game's time scale
    flow->GameEnd();
    EXPECT_EQ(flow->stateGame, StateGame::GameEnd);
    // The two steps bracket the delay: nothing after 50 frames, the screen by frame 65. At a time
    // scale of 0.25 a delay counted in game time would still be far from over at that point.
    host.Step(50);
    EXPECT_EQ(screens->Count("ShowGameEnd"), 0);
    host.Step(15);
    EXPECT_EQ(screens->Count("ShowGameEnd"), 1);
    EXPECT_FALSE(screens->lastIsReward);
    // The scale is set on engine::Time and not on this fixture, so it is put back by hand.
    engine::Time::SetTimeScale(1.f);
}

// A win adds 0.2, so the fifth shows a full bar at 1.0 and the sixth shows 0.2 again instead of
// 1.2. The full value has to reach the screen once before the bar wraps.
TEST_F(GameEndTest, GiftBarFillsOverFiveWinsAndStartsAgain) {
    Start();
    const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.f, 0.2f};
    for (float shown : expected) {
        SCOPED_TRACE(shown);
        flow->GameEnd();
        // Waits out the one-second delay, so that the value read next belongs to this win and not
        // to the one before.
        Run(1.1);
        EXPECT_NEAR(screens->lastGiftProgress, shown, 1e-5f);
    }
    EXPECT_NEAR(Player().giftProgress, 0.2f, 1e-5f);
}

TEST_F(GameEndTest, ProgressAgeReplacesTheEndScreen) {
    Game().isHaveProgressAge = true;
    Start();
    flow->GameEnd();
    Run(1.1);
    EXPECT_EQ(screens->Count("ShowProgressAge"), 1);
    EXPECT_EQ(screens->Count("ShowGameEnd"), 0);
    // This path also leaves the gift bar alone: the win adds no 0.2.
    EXPECT_FLOAT_EQ(Player().giftProgress, 0.f);
}

TEST_F(GameEndTest, BlowUpEndsTheLevelBeforeTheEndScreen) {
    Game().isHaveBlowUpEndLevel = true;
    Game().isHaveProgressAge = true;  // not shown on this path
    // On the blow-up path this value replaces the usual one-second delay: at 0.3 s nothing is
    // shown, at 0.8 s the end screen is.
    Config().blowUpEffectConfig.delayShowEndScreenTime = 0.5f;
    Start();
    flow->GameEnd();
    Run(0.3);
    EXPECT_EQ(screens->Count("ShowGameEnd"), 0);
    Run(0.5);
    EXPECT_EQ(screens->Count("ShowGameEnd"), 1);
    EXPECT_EQ(screens->Count("ShowProgressAge"), 0);
}

TEST_F(GameEndTest, LossKeepsAShareOfTheGoldAndTheLevel) {
    Start();
    struct Case {
        int gold;
        float percent;
        int kept;
    };
    // 17 at 0.5 is 8.5 and becomes 9, so the share is not cut down to a whole number. 50 at 0.3
    // must stay 15, where a plain ceiling of 15.000001 would give 16.
    const Case cases[] = {{17, 0.5f, 9}, {50, 0.3f, 15}, {20, 0.f, 0}};  // 0.3 of 50 is 15.000001 in floats
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        // A loss counts only once per level, so the state left by the previous case has to be set
        // back before the next one.
        flow->stateGame = StateGame::Play;
        Game().goldCollect = c.gold;
        Config().bossLevelConfig.goldCollectPercent = c.percent;
        flow->GameOver();
        EXPECT_EQ(flow->stateGame, StateGame::GameOver);
        EXPECT_EQ(Game().goldCollect, c.kept);
        EXPECT_EQ(screens->lastGold, c.kept);
    }
    flow->GameOver();  // a second loss notice takes no second share
    EXPECT_EQ(Game().goldCollect, 0);
    // The gold is already 0 by now, so it is this count, three for four calls, that shows the
    // extra notice was ignored.
    EXPECT_EQ(screens->Count("ShowGameOver"), 3);
    EXPECT_EQ(Player().level, 1);
    // The game_over event belongs to the win; a loss pushes none.
    EXPECT_EQ(LastPushed("game_over"), nullptr);
}

TEST_F(GameEndTest, ALostLevelThatCompletesIsNeverWon) {
    Config().levelDatabase.levelNormal.listTutorial = {LevelOf("Tube A", {Balls(1, BallSize::M)})};
    Start();
    Press(0);
    // The level is lost while the button is still held and its only ball is falling. The release
    // would otherwise win a complete tube at once, and the two seconds after it cover the repeated
    // check.
    flow->GameOver();
    Run(4.0);
    Release(0);
    Run(2.0);
    EXPECT_EQ(flow->stateGame, StateGame::GameOver);
    EXPECT_EQ(Player().level, 1);
}

TEST_F(GameEndTest, BossLevelPaysThreeTimes) {
    Game().isHaveLevelBossCheckLineDown = true;
    Player().level = 5;
    Start();
    // The level number is the seed, so the draw between 10 and 30 can be repeated here and
    // compared with three times its value.
    EXPECT_EQ(Game().goldCollect, 3 * Korvo::RandomHelper::RangeWithSeed(5, 10, 30));
}

TEST_F(GameEndTest, BallDropBossScalesAmountsAndSkipsBannedTubes) {
    Game().bossType = BossType::BallDrop;
    Config().bossLevelConfig.baseBallRate = 0.5f;
    Config().bossLevelConfig.dropBallTime = 3.f;
    Config().bossLevelConfig.listBanLevel = {TemplateRef{"Tube B"}};
    // Levels 2 and 5 are main entries 0 and 3: entry 0's tube is banned, so entry 3 is built.
    Config().levelDatabase.levelNormal.listLevel = {
        LevelOf("Tube B", {Balls(3, BallSize::L)}), LevelOf("Tube B", {Balls(1, BallSize::L)}),
        LevelOf("Tube B", {Balls(2, BallSize::L)}),
        LevelOf("Tube A", {Balls(5, BallSize::XL), Balls(3, BallSize::S)})};
    Player().level = 2;
    Start();
    EXPECT_EQ(group->currentLevelConfig.levelPrefab.name, "Tube A");
    EXPECT_EQ(group->currentLevelConfig.ballConfigs[0].amount, 5);  // authored values untouched
    // Amounts are scaled by 0.5 and rounded down: 5 gives 2.5 and then 2, 3 gives 1.5 and then 1.
    // The level's total is the sum of the scaled amounts, 3, not of the authored 8.
    EXPECT_EQ(Button(0).ballCount, 2);
    EXPECT_EQ(Button(1).ballCount, 1);
    EXPECT_EQ(CurrentLevel()->totalBall, 3);
    EXPECT_FLOAT_EQ(group->bossDropBallCountdown, 3.f);
    EXPECT_EQ(screens->lastBoss, BossType::BallDrop);
}

TEST_F(GameEndTest, TimeAttackCrossingZeroLosesInThatFrame) {
    Start();
    group->SetBossTimeAttackCountdown(0.01f);
    // The frame times are passed in by hand: 0.01 less 0.005 leaves 0.005 and play goes on, then
    // 0.016 takes it below zero and the loss happens inside that same call.
    group->DoBossTimeAttack(0.005f);
    EXPECT_EQ(flow->stateGame, StateGame::Play);
    group->DoBossTimeAttack(0.016f);
    EXPECT_EQ(flow->stateGame, StateGame::GameOver);
    EXPECT_EQ(screens->Count("ShowGameOver"), 1);
}

TEST_F(GameEndTest, BallDropCountdownDropsAndRestarts) {
    Config().bossLevelConfig.dropBallTime = 3.f;
    // With a single size configured the draw can only give S, which has a button in this level.
    Config().bossLevelConfig.listDropBallConfig = {{BallSize::S, 1.f}};
    Start();
    group->bossDropBallCountdown = 3.f;
    const size_t before = CurrentLevel()->gameObject().GetComponentsInChildren<Ball>().size();
    group->DoBossDropBall(2.9f);
    EXPECT_EQ(CurrentLevel()->gameObject().GetComponentsInChildren<Ball>().size(), before);
    group->DoBossDropBall(0.2f);
    // The 2.9 and 0.2 add up to 3.1, yet the countdown restarts at the full 3; the 0.1 overshoot
    // is not carried over.
    EXPECT_FLOAT_EQ(group->bossDropBallCountdown, 3.f);
    const auto balls = CurrentLevel()->gameObject().GetComponentsInChildren<Ball>();
    ASSERT_EQ(balls.size(), before + 1);
    EXPECT_EQ(balls.back()->ballSize, BallSize::S);
    // A dropped boss ball hangs under the level but is not a main ball, so it stays out of the
    // level's own list of balls.
    EXPECT_FALSE(balls.back()->isMainBall);
    EXPECT_EQ(Listed(), 0);
}

TEST_F(GameEndTest, TableAndFrictionFollowTheFlags) {
    struct Case {
        bool noTable, fixedZ;
        float dynamicFriction;
    };
    // Both flags change together. The static friction is twice the dynamic one in either case: 0.2
    // for 0.1, and 0.02 for 0.01.
    const Case cases[] = {{false, false, 0.1f}, {true, true, 0.01f}};
    Start();
    // The fixed-depth flag picks the new-tube list.
    Config().levelDatabase.levelNewTube = Config().levelDatabase.levelNormal;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noTable);
        Game().isNoTable = c.noTable;
        Game().isHaveBallFallFixedZ = c.fixedZ;
        ASSERT_TRUE(group->CreateLevel(1));
        // Without a table the plane stays in the scene, but as a hidden trigger, so it no longer
        // holds balls up.
        EXPECT_EQ(group->plane->GetComponent<engine::BoxCollider>()->isTrigger(), c.noTable);
        EXPECT_EQ(group->plane->GetComponent<engine::MeshRenderer>()->enabled(), !c.noTable);
        EXPECT_FLOAT_EQ(group->physicMaterial->dynamicFriction, c.dynamicFriction);
        EXPECT_FLOAT_EQ(group->physicMaterial->staticFriction, 2.f * c.dynamicFriction);
    }
}

TEST_F(GameEndTest, LightsFollowTheShadowFlag) {
    group->normalLights = engine::GameObject::Create("Normal");
    group->shadowLights = engine::GameObject::Create("Shadow");
    // Exactly one of the two light groups is on after each call. Going from true to false shows
    // that the group turned off first is turned on again.
    for (bool shadow : {true, false}) {
        Game().isHaveBallShadow = shadow;
        group->SetLights();
        EXPECT_EQ(group->shadowLights->activeSelf(), shadow);
        EXPECT_EQ(group->normalLights->activeSelf(), !shadow);
    }
}

}  // namespace
