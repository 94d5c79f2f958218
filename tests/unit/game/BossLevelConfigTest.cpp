/*
 * Pins with worked numbers how the time limit of a time-attack boss level shrinks as levels rise
 * and stretches with the number of balls.
 */
#include <gtest/gtest.h>

#include "game/config/BossLevelConfig.h"

namespace {

TEST(BossLevelConfigTest, TimeAttackLosesASecondEveryBossLevelDownToItsFloor) {
    BossLevelConfig config;
    config.baseTime = 60;
    config.minTime = 30;
    struct Case {
        int level;
        float seconds;
    };
    // Level 12 keeps the time of level 10; level 150 has lost 29 s (60 - 29 = 31), 155 reaches the
    // floor of 30 and 500 stays there.
    const Case cases[] = {{5, 60}, {10, 59}, {12, 59}, {150, 31}, {155, 30}, {500, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(config.BossTimeAttackTime(c.level), c.seconds);
    }
}

TEST(BossLevelConfigTest, AFullTubeGetsItsTimePerBall) {
    BossLevelConfig config;
    config.minTimePerBall = 0.8f;
    EXPECT_FLOAT_EQ(config.FitTimeAttackToBalls(59, 40), 59) << "32 s for the balls: the level's time holds";
    // 90 balls at 0.8 s need 72 s, more than the level's 59, so the larger value wins.
    EXPECT_FLOAT_EQ(config.FitTimeAttackToBalls(59, 90), 72);
    config.minTimePerBall = 0;
    EXPECT_FLOAT_EQ(config.FitTimeAttackToBalls(59, 90), 59) << "off";
}

}  // namespace
