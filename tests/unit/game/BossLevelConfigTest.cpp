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
    const Case cases[] = {{5, 60}, {10, 59}, {12, 59}, {150, 31}, {155, 30}, {500, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(config.BossTimeAttackTime(c.level), c.seconds);
    }
}

}  // namespace
