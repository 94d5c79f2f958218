#include <gtest/gtest.h>

#include "support/GameFixtures.h"

using namespace gameplaytest;
using engine::Vector3;

namespace {

struct LevelTest : ::testing::Test {
    GameWorld world;
};

TEST_F(LevelTest, DroppedBallsSettleBelowTheLineAndCompleteTheLevel) {
    Level* level = world.BuildLevel(GameWorld::Config({{BallSize::XL, 2}, {BallSize::M, 2}}));
    EXPECT_EQ(level->totalBall, 4);
    world.Drop(*level, 0, 2);
    EXPECT_FALSE(level->IsComplete());
    world.Drop(*level, 1, 2);
    world.Run(3.0);
    auto balls = level->ListBalls();
    ASSERT_EQ(balls.size(), 4u);
    for (Ball* b : balls) {
        SCOPED_TRACE(b->gameObject().name);
        EXPECT_TRUE(b->IsTrigger());
        EXPECT_TRUE(b->IsInTube());
        EXPECT_LT(b->transform().position().y, 2.f);
    }
    EXPECT_TRUE(level->IsComplete());
    EXPECT_FALSE(level->IsFull());
    EXPECT_EQ(world.profile->haptics, 4);
}

}  // namespace
