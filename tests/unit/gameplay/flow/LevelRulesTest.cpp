// The rules the game-play group builds a level by: the working ball order and the
// ball-drop boss's choices.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Instantiate.h"
#include "framework/Controllers.h"
#include "framework/Pool.h"
#include "gameplay/AssetLibrary.h"
#include "gameplay/buttons/ButtonSpawnBall.h"
#include "gameplay/flow/BossDropRules.h"
#include "gameplay/flow/WorkingLevelConfig.h"
#include "support/FlowFixtures.h"
#include "support/TestHost.h"

namespace {

using flowtest::Balls;

class LevelRulesTest : public ::testing::Test {
  protected:
    // As a member it is constructed before SetUp and destroyed after TearDown, so the scene is
    // reset while the host still exists.
    test::TestHost host;

    void SetUp() override { flowtest::MakeBallTemplates(); }
    // Scenes and the asset library are static state; clearing both keeps one test's templates out
    // of the next.
    void TearDown() override {
        engine::SceneManager::ResetAll();
        AssetLibrary::Clear();
    }
    static std::vector<std::string> Names(const LevelConfig& config) {
        std::vector<std::string> names;
        for (const BallConfig& ball : config.ballConfigs) names.push_back(ball.ballPrefab.name);
        return names;
    }
};

TEST_F(LevelRulesTest, WorkingOrderIsLargestFirstAndDropsEmptyKinds) {
    // A second template of the XL scale keeps its authored place after "Ball XL".
    flowtest::MakeBallTemplate({"Ball XL2", BallSize::XL, 0.8f});
    // The sort has to be stable: "Ball XL2" is authored before "Ball XL" at the same scale and
    // stays ahead of it. L has amount 0 and disappears, and S moves from first to last.
    const LevelConfig authored =
        flowtest::LevelOf("Tube", {Balls(3, BallSize::S), BallConfig{2, TemplateRef{"Ball XL2"}},
                                   Balls(0, BallSize::L), Balls(4, BallSize::XL), Balls(5, BallSize::M)});
    const LevelConfig working = BuildWorkingLevelConfig(authored);
    EXPECT_EQ(Names(working), (std::vector<std::string>{"Ball XL2", "Ball XL", "Ball M", "Ball S"}));
    // In working order, showing that each amount travelled with its kind.
    const int amounts[] = {2, 4, 5, 3};
    for (size_t i = 0; i < working.ballConfigs.size(); ++i)
        EXPECT_EQ(working.ballConfigs[i].amount, amounts[i]);
    EXPECT_EQ(working.levelPrefab, authored.levelPrefab);
    EXPECT_EQ(authored.ballConfigs.size(), 5u);  // the authored list is untouched
}

TEST_F(LevelRulesTest, BanListMatchesTemplatesByName) {
    BossLevelConfig boss;
    // The refs queried below are built separately, so only the name can make them match.
    boss.listBanLevel = {TemplateRef{"Tube 2"}, TemplateRef{"Tube 5"}};
    EXPECT_TRUE(BossDropRules::IsLevelInListBan(boss, TemplateRef{"Tube 5"}));
    EXPECT_FALSE(BossDropRules::IsLevelInListBan(boss, TemplateRef{"Tube 3"}));
}

TEST_F(LevelRulesTest, DropSizeIsDrawnAmongShownButtonsOnly) {
    std::vector<engine::Ref<ButtonSpawnBall>> buttons;
    const BallSize sizes[] = {BallSize::XL, BallSize::M, BallSize::S};
    for (BallSize size : sizes) {
        ButtonSpawnBall* b =
            engine::Instantiate(*flowtest::MakeButtonTemplate("Button"))->GetComponent<ButtonSpawnBall>();
        b->ball->ballSize = size;
        buttons.emplace_back(b);
    }
    buttons[0]->gameObject().SetActive(false);  // XL hidden

    BossLevelConfig boss;
    // XL is hidden and L has no button, yet they hold 150 of the 154 weight, so a missing filter
    // would show at once. What remains is S 1 and M 3, or about 100 and 300 of 400 draws.
    boss.listDropBallConfig = {
        {BallSize::S, 1.f}, {BallSize::XL, 100.f}, {BallSize::M, 3.f}, {BallSize::L, 50.f}};
    std::map<BallSize, int> drawn;
    for (int i = 0; i < 400; ++i) ++drawn[*BossDropRules::GetBallSizeDrop(boss, buttons)];
    // Uses count because operator[] would insert the missing size.
    EXPECT_EQ(drawn.count(BallSize::XL), 0u);
    EXPECT_EQ(drawn.count(BallSize::L), 0u);
    EXPECT_GT(drawn[BallSize::M], drawn[BallSize::S]);  // weights 3 : 1
    EXPECT_GT(drawn[BallSize::S], 0);

    boss.listDropBallConfig = {{BallSize::L, 1.f}};  // no shown size configured
    // With no weight to draw from, a size still comes back as long as a button is shown; M is the
    // first one shown here.
    EXPECT_EQ(BossDropRules::GetBallSizeDrop(boss, buttons), BallSize::M);

    for (auto& b : buttons) b->gameObject().SetActive(false);
    // With no button shown there is no size to drop, so callers must check the optional before
    // reading it.
    EXPECT_FALSE(BossDropRules::GetBallSizeDrop(boss, buttons).has_value());
}

}  // namespace
