#include <algorithm>

#include "TemplateFilesFixture.h"
#include "engine/physics/Physics.h"
#include "scene/FitSimulation.h"
#include "scene/LevelFitCheck.h"

namespace scene_test {
namespace {

using Order = FitOptions::Order;

class FitSimulationTest : public TemplateFiles {
  protected:
    FitResult Drop(int xl, int s, Order order = Order::LargestFirst) {
        const engine::GameObject* tube = engine::SceneManager::Templates().FindRoot("Tube A");
        const engine::GameObject* big = engine::SceneManager::Templates().FindRoot("Ball XL");
        const engine::GameObject* small = engine::SceneManager::Templates().FindRoot("Ball S");
        FitOptions options;
        options.order = order;
        options.maxSettle = 8.f;
        return FitSimulation::Run(*tube, {{big, xl}, {small, s}}, options);
    }
};

TEST_F(FitSimulationTest, AFewBallsSettleBelowTheLineAndAnOverfullTubeIsLost) {
    ASSERT_EQ(Load(), "");
    const FitResult few = Drop(6, 10);
    EXPECT_TRUE(few.Won()) << few.Describe();
    EXPECT_EQ(few.dropped, 16);
    EXPECT_TRUE(few.settled);
    EXPECT_GT(few.room, 2.f);
    EXPECT_NEAR(few.line, 0.15f + 4.4f, 0.05f);

    const FitResult full = Drop(60, 0);
    EXPECT_FALSE(full.Won()) << full.Describe();
    EXPECT_GT(full.above + full.touching + full.outside, 0) << full.Describe();
    EXPECT_LT(full.room, 0.f);
}

// The same drops give the same pile: the check can be trusted to repeat.
TEST_F(FitSimulationTest, ARunRepeatsExactly) {
    ASSERT_EQ(Load(), "");
    const FitResult a = Drop(8, 12, Order::Alternating);
    const FitResult b = Drop(8, 12, Order::Alternating);
    EXPECT_EQ(a.steps, b.steps);
    EXPECT_FLOAT_EQ(a.room, b.room);
    EXPECT_EQ(engine::SceneManager::ActiveScene().objectCount(), 0u) << "the scene is left empty";
}

// A fit runs under the solver it is given (the game's, from the configuration) and leaves the
// world's own solver as it found it.
TEST_F(FitSimulationTest, TheGivenSolverRunsAndThePreviousOneComesBack) {
    ASSERT_EQ(Load(), "");
    const engine::GameObject* tube = engine::SceneManager::Templates().FindRoot("Tube A");
    const engine::GameObject* big = engine::SceneManager::Templates().FindRoot("Ball XL");
    FitOptions options;
    options.maxSettle = 2.f;
    options.solver = engine::SolverSettings::Resting();
    engine::Physics::SetSolverSettings(engine::SolverSettings{});
    engine::SolverSettings during;
    FitSimulation::Run(*tube, {{big, 2}}, options,
                       [&](engine::GameObject&) { during = engine::Physics::solverSettings(); });
    EXPECT_EQ(during, engine::SolverSettings::Resting());
    EXPECT_EQ(engine::Physics::solverSettings(), engine::SolverSettings{});
}

// The content check and the authoring tool fit the levels under the game's own solver.
TEST(LevelFitCheckTest, RunsUnderTheConfiguredSolver) {
    const engine::SolverSettings kSolvers[] = {engine::SolverSettings::Resting(), engine::SolverSettings{}};
    for (const engine::SolverSettings& solver : kSolvers) {
        SCOPED_TRACE(solver.substeps);
        GameConfig config;
        config.physicsSolver = solver;
        EXPECT_EQ(LevelFitCheck(config).Options(Order::Alternating, true).solver, solver);
    }
}

// A careless player's order: every ball once, in an order the seed picks.
TEST(FitSequenceTest, AShuffledOrderIsAPermutationPickedByTheSeed) {
    const std::vector<FitDrop> drops{{nullptr, 5}, {nullptr, 3}, {nullptr, 4}};
    const std::vector<size_t> plain = FitSimulation::Sequence(drops, Order::LargestFirst);
    std::vector<size_t> a = FitSimulation::Sequence(drops, Order::Shuffled, 1);
    const std::vector<size_t> b = FitSimulation::Sequence(drops, Order::Shuffled, 2);
    EXPECT_EQ(a, FitSimulation::Sequence(drops, Order::Shuffled, 1));
    EXPECT_NE(a, b);
    EXPECT_NE(a, plain);
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, plain);
}

TEST(FitSequenceTest, OrdersFollowTheButtons) {
    const std::vector<FitDrop> drops{{nullptr, 2}, {nullptr, 1}, {nullptr, 3}};
    struct Case {
        Order order;
        std::vector<size_t> expected;
    };
    const Case kCases[] = {
        {Order::LargestFirst, {0, 0, 1, 2, 2, 2}},   // button by button along the row
        {Order::SmallestFirst, {2, 2, 2, 1, 0, 0}},  // from the row's other end
        {Order::Alternating, {0, 1, 2, 0, 2, 2}},    // one from each button in turn
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.order));
        EXPECT_EQ(FitSimulation::Sequence(drops, c.order), c.expected);
    }
}

}  // namespace
}  // namespace scene_test
