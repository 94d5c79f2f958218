// The boss panel of the HUD over the real game flow and boss controller: the time-attack
// label as the countdown runs, and the level-lost screen when it runs out.
#include "UiGameWorld.h"

namespace uigame {
namespace {

class BossHudFlowTest : public UiGameWorld {
  protected:
    BossHudFlowTest() {
        AddBossController();
        Config().bossLevelConfig.baseTime = 76;
        Config().bossLevelConfig.minTime = 30;
        Config().bossLevelConfig.goldCollectPercent = 0.5f;
        Game().isHaveBossTimeAttack = true;
        Player().level = 5;
    }
    /// Runs frames until the countdown is at or below `seconds`.
    void RunDownTo(float seconds) {
        while (group->bossTimeAtkCountdown > seconds && flow->stateGame == StateGame::Play) host.Step(1);
    }
};

TEST_F(BossHudFlowTest, TheTimeAttackLabelCountsDownAndZeroLosesTheLevel) {
    Start();
    EXPECT_EQ(Text("levelTxt"), "BOSS LEVEL");
    EXPECT_TRUE(Shown("timeAttackGroup"));
    EXPECT_EQ(Text("txtTimeAttack"), "01:16");
    Run(2.0);
    EXPECT_EQ(Text("txtTimeAttack"), "01:16") << "still before the first ball";
    Press(0);
    Release(0);
    RunDownTo(75.9f);
    EXPECT_EQ(Text("txtTimeAttack"), "01:15");
    RunDownTo(59.5f);
    EXPECT_EQ(Text("txtTimeAttack"), "0:59");
    RunDownTo(1.f / 60.f);  // one frame or less to go
    EXPECT_EQ(flow->stateGame, StateGame::Play);
    EXPECT_FALSE(Shown("gameOver"));
    host.Step(1);
    if (group->bossTimeAtkCountdown >= 0.f) host.Step(1);  // landed on 0 exactly: the next one passes it
    EXPECT_EQ(Text("txtTimeAttack"), "0:00");
    EXPECT_EQ(flow->stateGame, StateGame::GameOver);
    EXPECT_TRUE(Shown("gameOver"));
    const int kept = Game().goldCollect;
    EXPECT_EQ(Text("txtReward"), std::to_string(kept));

    Click("btnRetry");
    EXPECT_EQ(Player().gold, kept);
    EXPECT_EQ(Player().level, 5) << "the same level again";
    EXPECT_EQ(flow->stateGame, StateGame::Play);
    EXPECT_EQ(Text("txtTimeAttack"), "01:16");
}

}  // namespace
}  // namespace uigame
