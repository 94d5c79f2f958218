// The whole game started on the headless host with the real assets.
#include "GameSceneWorld.h"

#include "analytics/abtest/ABTestController.h"
#include "engine/render/Camera.h"
#include "framework/EventController.h"
#include "game/Game.h"
#include "game/profile/DataController.h"
#include "services/controller/ServicesController.h"

namespace assemblytest {
namespace {

using StartUp = GameSceneWorld;

TEST_F(StartUp, TheRealAssetsBuildTheFirstLevelWithItsSpawnButtons) {
    Launch();
    ASSERT_NE(CurrentLevel(), nullptr);
    EXPECT_EQ(Player().level, 1);
    const LevelConfig& first = Play()->currentLevelConfig;
    EXPECT_FALSE(first.levelPrefab.name.empty());
    ASSERT_NE(Row(), nullptr);
    int shown = 0;
    for (const auto& button : Row()->listBtn) shown += button && button->gameObject().activeInHierarchy() ? 1 : 0;
    int kinds = 0;
    for (const BallConfig& ball : first.ballConfigs) kinds += ball.amount > 0 ? 1 : 0;
    EXPECT_EQ(shown, kinds);
    EXPECT_GT(CurrentLevel()->totalBall, 0);
}

}  // namespace
}  // namespace assemblytest
