// The generator as the developer menu runs it: a routine on the game's frames, the tube
// filling in the scene, start and stop.
#include <gtest/gtest.h>

#include "devtools/generator/LevelGenerate.h"
#include "engine/physics/Physics.h"
#include "support/GameFixtures.h"

namespace {

using gameplaytest::BALL_NAMES;

// Runs the level generator as a coroutine over the test host's frames and checks two endings: a
// run left to finish and a run stopped halfway. Generator builds a component with one tube source
// and two ball kinds, and its onLevel callback appends each finished level to done. The tests then
// call GenerateLevel, step frames through world.host, and compare done with what the generator
// reports about itself.
class LiveGenerateTest : public ::testing::Test {
  protected:
    LevelGenerate& Generator(int levels) {
        auto* generate = engine::GameObject::Create("LevelGenerate")->AddComponent<LevelGenerate>();
        DataSpawnLevel source;
        source.levelPrefab.name = "Level A";
        for (const char* ball : {BALL_NAMES[0], BALL_NAMES[1]}) source.listBall.push_back(TemplateRef{ball});
        generate->listDataSpawnLevel.listDataSpawnLevel = {source};
        generate->settings.numLevelSpawn = levels;
        generate->settings.timeSpawnBall = 0.5f;
        generate->settings.checkTimeCorou = 0.f;
        generate->onLevel = [this](const GeneratedLevel& level) { done.push_back(level); };
        return *generate;
    }
    // The frame cap turns a run that never ends into failed expectations instead of a hung test.
    void RunUntilIdle(LevelGenerate& g, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames && g.IsRunning(); ++i) world.host.Step();
    }

    gameplaytest::GameWorld world;
    std::vector<GeneratedLevel> done;
};

TEST_F(LiveGenerateTest, ARunFillsItsTubesFrameByFrameAndCountsThem) {
    LevelGenerate& g = Generator(2);
    // Numbering starts at indexStart, so two levels from 5 are named Level A_5 and Level A_6.
    g.settings.indexStart = 5;
    g.GenerateLevel();
    EXPECT_FALSE(engine::Physics::autoSimulation()) << "manual simulation steps the physics itself";
    world.host.Step(30);
    ASSERT_NE(g.currentLevel(), nullptr) << "the tube fills in the scene";
    EXPECT_GT(g.currentLevel()->gameObject().GetComponentsInChildren<Ball>().size(), 5u);
    RunUntilIdle(g);
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(g.levelsDone(), 2);
    EXPECT_EQ(done[0].name, "Level A_5");
    EXPECT_EQ(done[1].name, "Level A_6");
    for (const GeneratedLevel& level : done) {
        EXPECT_EQ(level.error, "");
        EXPECT_GT(level.TotalBalls(), 5);
    }
    EXPECT_GT(g.timeGenerate(), 0.f);
}

TEST_F(LiveGenerateTest, StopEndsTheRunAndKeepsTheTube) {
    LevelGenerate& g = Generator(3);
    g.GenerateLevel();
    world.host.Step(20);
    g.StopGenerateLevel();
    EXPECT_FALSE(g.IsRunning());
    // The count is taken right after the stop, so a ball dropped in the next 60 frames would show.
    // done stays empty because no tube was finished.
    const size_t balls = g.currentLevel()->gameObject().GetComponentsInChildren<Ball>().size();
    world.host.Step(60);
    EXPECT_EQ(g.currentLevel()->gameObject().GetComponentsInChildren<Ball>().size(), balls)
        << "no more drops";
    EXPECT_TRUE(done.empty());
}

}  // namespace
