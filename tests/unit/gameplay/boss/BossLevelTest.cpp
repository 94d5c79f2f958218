// Boss levels over the real game flow: the kind chosen for a level, the time-attack and
// ball-drop countdowns, and the losses.
#include "../flow/FlowWorld.h"
#include "util/RandomHelper.h"

namespace flowtest {
namespace {

using Events = EventList::GamePlay;

class BossLevelTest : public FlowWorld {
  protected:
    BossLevelTest() {
        AddBossController();
        BossLevelConfig& tuning = Config().bossLevelConfig;
        tuning.baseTime = 60;
        tuning.minTime = 30;
        tuning.baseBallRate = 1;
        tuning.dropBallTime = 3;
        tuning.listDropBallConfig = {{BallSize::S, 1.f}};
        tuning.lineDownResetTime = {1, 1};
        tuning.lineDownSpeed = {2, 2};
        // Enough balls that no level is over before its boss has had its say.
        Config().levelDatabase.levelNormal.listLevel = {
            LevelOf("Tube A", {Balls(5, BallSize::M), Balls(3, BallSize::S), Balls(1, BallSize::S)})};
    }

    void SetBossFlags(bool timeAttack, bool ballDrop, bool lineDown) {
        Game().isHaveBossTimeAttack = timeAttack;
        Game().isHaveBossBallDrop = ballDrop;
        Game().isHaveLevelBossCheckLineDown = lineDown;
    }
    /// Builds the level `level` as the game does, through "GamePlay.GAME_INIT".
    void InitLevel(int level) {
        Player().level = level;
        EventController::RaiseEvent(Events::GAME_INIT);
    }
    /// Balls in the tube that are not the player's (the ball-drop boss's).
    int BossBalls() const {
        return int(CurrentLevel()->gameObject().GetComponentsInChildren<Ball>().size()) - Listed();
    }
    void TapButton(size_t i) {
        Press(i);
        Run(0.05);
        Release(i);
    }
};

TEST_F(BossLevelTest, EveryFifthLevelIsABossOfTheFirstKindSwitchedOn) {
    struct Case {
        int level;
        bool timeAttack, ballDrop, lineDown;
        BossType expected;
    };
    const Case cases[] = {
        {10, true, true, true, BossType::TimeAttack},  // time attack comes first
        {12, true, true, true, BossType::None},        // not a fifth level
        {5, false, true, true, BossType::BallDrop},   {15, false, false, true, BossType::LineDown},
        {5, false, false, false, BossType::None},  // no boss feature on
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SetBossFlags(c.timeAttack, c.ballDrop, c.lineDown);
        InitLevel(c.level);
        EXPECT_EQ(Game().bossType, c.expected);
        EXPECT_EQ(screens->lastBoss, c.expected) << "the panel follows the level built";
        const int gold = Korvo::RandomHelper::RangeWithSeed(c.level, 10, 30);
        EXPECT_EQ(Game().goldCollect, c.expected == BossType::None ? gold : 3 * gold);
    }
}

TEST_F(BossLevelTest, TimeAttackStartsWithTheFirstBallAndIsLostWhenItRunsOut) {
    SetBossFlags(true, false, false);
    Player().level = 10;
    Start();
    ASSERT_EQ(Game().bossType, BossType::TimeAttack);
    EXPECT_FLOAT_EQ(group->bossTimeAtkCountdown, 59.f) << "a second less than the first boss level";
    Run(2.0);
    EXPECT_FLOAT_EQ(group->bossTimeAtkCountdown, 59.f) << "waits for the first ball";
    TapButton(0);
    Run(1.0);
    EXPECT_NEAR(group->bossTimeAtkCountdown, 57.95f, 0.05f);
    EXPECT_EQ(flow->stateGame, StateGame::Play);
    Run(56.9);
    // Held from 1.05 s before the end, one ball every 0.5 s: three go in before the loss.
    Button(0).timeInterval = 0.5f;
    Press(0);
    Run(2.0);
    EXPECT_EQ(flow->stateGame, StateGame::GameOver);
    EXPECT_EQ(screens->Count("ShowGameOver"), 1);
    EXPECT_LT(group->bossTimeAtkCountdown, 0.f);
    EXPECT_GT(group->bossTimeAtkCountdown, -0.02f) << "stopped in the frame it passed 0";
    EXPECT_EQ(Button(0).ballCount, 1) << "the held button stopped dropping at the loss";
    Release(0);
}

TEST_F(BossLevelTest, ATimeAttackGivesAFullTubeItsTimePerBall) {
    SetBossFlags(true, false, false);
    Config().bossLevelConfig.minTimePerBall = 10;
    Player().level = 10;
    Start();
    EXPECT_FLOAT_EQ(group->bossTimeAtkCountdown, 90.f) << "9 balls";
    InitLevel(10);  // built again, the same
    EXPECT_FLOAT_EQ(group->bossTimeAtkCountdown, 90.f);
}

TEST_F(BossLevelTest, ATimeAttackLossIsNeverWonLater) {
    SetBossFlags(true, false, false);
    Config().bossLevelConfig.baseTime = Config().bossLevelConfig.minTime = 1;
    Config().levelDatabase.levelNormal.listLevel = {LevelOf("Tube A", {Balls(2, BallSize::M)})};
    Player().level = 5;
    Start();
    Press(0);  // both balls go in, and the second one lands after the time is up
    Run(1.2);
    ASSERT_EQ(flow->stateGame, StateGame::GameOver);
    Release(0);
    Run(6.0);
    EXPECT_EQ(flow->stateGame, StateGame::GameOver);
    EXPECT_EQ(screens->Count("ShowGameEnd"), 0);
    EXPECT_EQ(Player().level, 5);
}

TEST_F(BossLevelTest, BallDropDropsThreeSecondsAfterTheFirstBallAndThenEveryThree) {
    SetBossFlags(false, true, false);
    Player().level = 5;
    Start();
    ASSERT_EQ(Game().bossType, BossType::BallDrop);
    Run(4.0);
    EXPECT_EQ(BossBalls(), 0) << "waits for the first ball";
    TapButton(0);  // 0.05 s of the first interval
    Run(2.9);
    EXPECT_EQ(BossBalls(), 0);
    Run(0.1);
    EXPECT_EQ(BossBalls(), 1);
    Run(2.9);
    EXPECT_EQ(BossBalls(), 1);
    Run(0.1);
    EXPECT_EQ(BossBalls(), 2);
    for (Ball* b : CurrentLevel()->gameObject().GetComponentsInChildren<Ball>()) {
        if (!b->isMainBall) {
            EXPECT_EQ(b->ballSize, BallSize::S);
        }
    }
    EXPECT_EQ(Listed(), 1) << "boss balls are not the player's";
}

TEST_F(BossLevelTest, BallDropScalesTheButtonsAndHidesAnEmptyOne) {
    SetBossFlags(false, true, false);
    Config().bossLevelConfig.baseBallRate = 0.5f;
    Player().level = 5;
    Start();
    const int expected[] = {2, 1, 0};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Button(i).ballCount, expected[i]);
        EXPECT_EQ(Button(i).gameObject().activeSelf(), expected[i] > 0);
    }
    EXPECT_EQ(CurrentLevel()->totalBall, 3);
}

TEST_F(BossLevelTest, LineDownIsLostWhenTheLineArrives) {
    SetBossFlags(false, false, true);
    Player().level = 5;
    Start();
    ASSERT_EQ(Game().bossType, BossType::LineDown);
    const float line = CurrentLevel()->GetChecker()->transform().position().y;
    TapButton(0);
    Run(1.5);  // the boss's 1 s wait, then half way down its 2 s descent
    EXPECT_EQ(flow->stateGame, StateGame::Play);
    EXPECT_LT(CurrentLevel()->GetChecker()->transform().position().y, line);
    Run(1.7);
    EXPECT_EQ(flow->stateGame, StateGame::GameOver);
    EXPECT_EQ(screens->Count("ShowGameOver"), 1);
}

TEST_F(BossLevelTest, RetryBuildsTheSameBossWithItsFullTime) {
    SetBossFlags(true, false, false);
    Player().level = 5;
    Start();
    TapButton(0);
    Run(10.0);
    flow->GameOver();
    InitLevel(5);  // what the level-lost screen's retry raises
    EXPECT_EQ(Game().bossType, BossType::TimeAttack);
    EXPECT_FLOAT_EQ(group->bossTimeAtkCountdown, 60.f);
    EXPECT_EQ(flow->stateGame, StateGame::Play);
    Run(1.0);
    EXPECT_FLOAT_EQ(group->bossTimeAtkCountdown, 60.f) << "waits for the new level's first ball";
}

}  // namespace
}  // namespace flowtest
