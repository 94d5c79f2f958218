// Levels played through on the headless host: balls dropped from the spawn point settle in
// the tube under physics, and the support actions act on the running level.
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "support/GameFixtures.h"

using namespace gameplaytest;
using engine::Vector3;

namespace {

// Builds one level in a GameWorld and plays it by stepping simulated time. A test sets its game
// flags first, then Build makes the level from a list of ball sizes and amounts, where a size's
// place in the list is the index Drop and SpawnBall take. Drop, Run, Frames and RunUntil move the
// world on, and between them the test reads the balls, the line and the tube. The world's flow
// records events, returned balls and game overs for the checks at the end. gtest makes a new
// fixture for each test, so no level or count carries over.
struct LevelScenario : ::testing::Test {
    GameWorld world;
    Level* level = nullptr;

    void Build(std::initializer_list<std::pair<BallSize, int>> balls) {
        level = world.BuildLevel(GameWorld::Config(balls));
    }
    // Asks the level for its checker at each call, so Build must have run; level is null before
    // that.
    float LineY() { return level->GetChecker()->transform().position().y; }
};

TEST_F(LevelScenario, ALevelPlayedToTheEndIsCompleteOnceEveryBallRestsBelowTheLine) {
    world.game().isBallHighRender = true;
    world.game().isHaveShakeTube = true;
    Build({{BallSize::XL, 3}, {BallSize::L, 3}, {BallSize::M, 4}, {BallSize::S, 5}});
    ASSERT_EQ(level->totalBall, 15);
    // Drops size after size. After each of the first three groups balls are still missing, so the
    // level must not count as complete. After the fourth all 3 + 3 + 4 + 5 = 15 are out, but the
    // last may still be falling, which is why completion gets up to six seconds below.
    for (int index = 0; index < 4; ++index) {
        const int amount = level->config().ballConfigs[size_t(index)].amount;
        world.Drop(*level, index, amount, 0.2);
        if (index < 3) {
            EXPECT_FALSE(level->IsComplete());
        }
    }
    EXPECT_TRUE(world.RunUntil([&] { return level->IsComplete(); }, 6.0));
    EXPECT_EQ(level->ListBalls().size(), 15u);
    EXPECT_TRUE(level->GetChecker()->IsNoBallStay());
    EXPECT_EQ(world.flow->Count(EventList::GamePlay::DESTROY_BALL), 0);
}

// Undo must pass over a ball that has not crossed the line, even though it is the newest. The last
// list entry is the latest spawned, so back() gives first the settled M ball and then the falling
// one.
TEST_F(LevelScenario, UndoWhileTheNewestBallFallsTakesBackTheLatestBallBelowTheLine) {
    Build({{BallSize::XL, 2}, {BallSize::M, 2}});
    world.Drop(*level, 0, 2, 0.6);
    world.Drop(*level, 1, 1, 1.5);
    Ball* settled = level->ListBalls().back();
    ASSERT_TRUE(settled->IsTrigger());
    level->SpawnBall(1);  // still above the line
    Ball* falling = level->ListBalls().back();
    ASSERT_FALSE(falling->IsTrigger());
    // The reference turns empty once the ball is destroyed, so it can be tested after the removal,
    // when the raw pointer may no longer be used.
    engine::Ref<Ball> settledRef(settled);
    EXPECT_EQ(level->UndoLastBall(), settled->id);
    world.Frames(1);
    EXPECT_FALSE(settledRef);
    std::vector<Ball*> left = level->ListBalls();
    // Two XL and two M balls were out; one was undone, which leaves three.
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left.back(), falling);
}

// The line rides on a temporary carrier while the tube shakes. A second shake that took its rest
// position from the middle of the first would leave the line displaced for good, so the first has
// to be finished and put back before the second begins.
TEST_F(LevelScenario, TwoShakesInARowCompleteTheFirstAtOnce) {
    world.game().isHaveShakeTube = true;
    Build({{BallSize::M, 6}});
    world.Drop(*level, 0, 6, 0.2);
    world.Run(2.0);
    Checker* checker = level->GetChecker();
    const Vector3 lineAt = checker->transform().position();
    const Vector3 tubeAt = level->tube->transform().position();
    level->DoShakeTube();
    // Stops a tenth of a second in, with the shake under way: the tube is off its rest position
    // and the line hangs under a parent other than the level.
    world.Run(0.1);
    ASSERT_NE(level->tube->transform().position(), tubeAt);
    ASSERT_NE(checker->transform().parent(), &level->transform());
    engine::Ref<engine::GameObject> firstCarrier(&checker->transform().parent()->gameObject());

    level->DoShakeTube();
    // The first is done: its carrier is on its way out and the line was put back before the
    // second shake took it along again.
    EXPECT_TRUE(!firstCarrier || firstCarrier->IsDestroying());
    EXPECT_NE(&checker->transform().parent()->gameObject(), firstCarrier.Get());
    // The position kept for the way back must be the line's rest position, not wherever the first
    // shake had moved it.
    EXPECT_EQ(level->checkerPos, lineAt);

    world.Run(1.0);
    EXPECT_EQ(checker->transform().parent(), &level->transform());
    // Both the parent and the place among the siblings come back: the line is the level's first
    // child again.
    EXPECT_EQ(level->transform().GetChild(0), &checker->transform());
    EXPECT_LT(glm::distance(checker->transform().position(), lineAt), 1e-5f);
    EXPECT_LT(glm::distance(level->tube->transform().position(), tubeAt), 1e-5f);
    EXPECT_FALSE(level->transform().Find("Tube/CheckerCarrier"));
    EXPECT_TRUE(world.RunUntil([&] { return level->IsComplete(); }, 4.0));
}

TEST_F(LevelScenario, TheTubeCarriesItsBallsWhileItShakes) {
    world.game().isHaveShakeTube = true;
    world.config->shakeTubeConfig = {1.f, 0.3f, 5};
    Build({{BallSize::M, 4}});
    world.Drop(*level, 0, 4, 0.2);
    world.Run(2.0);
    std::vector<Ball*> balls = level->ListBalls();
    // Keeps the largest distance from the start over 30 frames, because a shake swings back and
    // the position at the end alone could look unmoved.
    float moved = 0.f;
    const Vector3 start = balls.front()->transform().position();
    level->DoShakeTube();
    for (int i = 0; i < 30; ++i) {
        world.Frames(1);
        moved = std::max(moved, glm::distance(balls.front()->transform().position(), start));
    }
    EXPECT_GT(moved, 0.05f);
    world.Run(2.0);
    for (Ball* b : balls) EXPECT_TRUE(b->IsInTube());
}

// Winning has to stop the countdown for good. The level must be complete at least 0.3 s before
// timeDelay is up, so that KillLineDown is called while the line still waits at its starting
// height.
TEST_F(LevelScenario, ALineDownLevelWonWhileItsCountdownRunsNeverEndsInGameOver) {
    world.game().isHaveLevelBossCheckLineDown = true;
    world.game().bossType = BossType::LineDown;
    Build({{BallSize::M, 3}});
    const float delay = level->GetChecker()->timeDelay;
    world.Drop(*level, 0, 3, 0.2);
    ASSERT_TRUE(world.RunUntil([&] { return level->IsComplete(); }, delay - 0.3));
    level->KillLineDown();  // the win check found the level complete
    const float lineY = LineY();
    // A ball given back later (one knocked out after the win) must not restart the descent.
    level->SpawnBall(0);
    // Waits a full delay, a full descent and one second more, long enough for a restarted
    // countdown to end in a game over.
    world.Run(delay + level->GetChecker()->timeSpeed + 1.0);
    EXPECT_EQ(world.flow->gameOverCount, 0);
    EXPECT_FLOAT_EQ(LineY(), lineY);
}

// Only 2 of the 20 balls are dropped, so the level cannot be completed and the line decides the
// outcome. timeSpeed acts as the length of the descent in seconds: the line holds still through
// the delay, is partway down after about half of timeSpeed, and stands at the end marker after the
// rest.
TEST_F(LevelScenario, ALineDownLevelLeftAloneSinksToItsEndMarkerAndIsLost) {
    world.game().isHaveLevelBossCheckLineDown = true;
    world.game().bossType = BossType::LineDown;
    Build({{BallSize::M, 20}});
    Checker* checker = level->GetChecker();
    const float delay = checker->timeDelay, speed = checker->timeSpeed;
    world.Drop(*level, 0, 2, 0.2);
    world.Run(delay - 0.2);
    EXPECT_FLOAT_EQ(LineY(), LINE_Y);
    world.Run(0.4 + speed / 2);
    EXPECT_LT(LineY(), LINE_Y - 0.5f);
    EXPECT_GT(LineY(), 2.f);
    // The sinking line still spans the tube's inner width.
    EXPECT_NEAR(checker->transform().localScale().x, 2.f * TUBE_RADIUS, 0.1f);
    EXPECT_EQ(world.flow->gameOverCount, 0);
    world.Run(speed / 2 + 0.2);
    EXPECT_NEAR(LineY(), level->checkLineEnd->position().y, 1e-4f);
    EXPECT_EQ(world.flow->gameOverCount, 1);
}

// The remover first collects the balls it touches for half a second, then removes them one at a
// time, half a second apart. The test fixes which balls are in reach, reads the order collected
// and times each disappearance against it.
TEST_F(LevelScenario, RangeRemovalOfFourBallsOverTwoSecondsLowersTheBallCountByFour) {
    Build({{BallSize::S, 8}});
    world.Drop(*level, 0, 8, 0.15);
    world.Run(2.0);
    ASSERT_EQ(level->totalBall, 8);
    // Four of the balls held in a cluster halfway up the tube, the rest at the bottom.
    std::vector<Ball*> balls = level->ListBalls();
    const Vector3 centre{0.f, 3.f, 0.f};
    // Corners of a square with side 0.4, each about 0.28 from the centre (the root of 0.04 +
    // 0.04).
    const Vector3 offsets[] = {
        {-0.2f, -0.2f, 0.f}, {0.2f, -0.2f, 0.f}, {-0.2f, 0.2f, 0.f}, {0.2f, 0.2f, 0.f}};
    std::vector<engine::Ref<Ball>> cluster;
    for (int i = 0; i < 4; ++i) {
        // A kinematic ball is not pulled down by gravity, so the cluster keeps its place while the
        // remover collects it.
        balls[size_t(i)]->rigidbody()->SetIsKinematic(true);
        balls[size_t(i)]->transform().SetPosition(centre + offsets[i]);
        cluster.emplace_back(balls[size_t(i)]);
    }
    world.config->ballEffectConfig.ballRemoveRage.sizeBall = {0.3f, 0.3f};
    auto* remover =
        engine::Instantiate(*engine::SceneManager::Templates().FindRoot("Remover"), &level->transform())
            ->GetComponent<BallCheckRage>();
    engine::Ref<BallCheckRage> removerRef(remover);
    remover->RemoveBallInRage(centre, BallSize::XL);
    world.Run(0.5);
    world.Frames(1);  // the half second of collection is over
    ASSERT_EQ(remover->listKeyBall.size(), 4u);
    // Copied as references while the remover still exists, since it goes away during the loop
    // below and its lists go with it.
    std::vector<engine::Ref<Ball>> order;
    for (int id : remover->listKeyBall) order.push_back(remover->listBallInRange[id]);
    for (const auto& ball : order)
        EXPECT_TRUE(std::find(cluster.begin(), cluster.end(), ball) != cluster.end());

    const double start = engine::Time::time();
    std::vector<double> goneAt;
    while (removerRef && engine::Time::time() - start < 3.0) {
        world.Frames(1);
        // Advances only past balls that are gone, in the collected order. A ball that vanished
        // before its predecessor gets the predecessor's later time, so a wrong order shows up as a
        // wrong time.
        while (goneAt.size() < order.size() && !order[goneAt.size()])
            goneAt.push_back(engine::Time::time() - start);
    }
    ASSERT_EQ(goneAt.size(), 4u);  // in the order they first touched the sphere
    // Expected times are 0.5, 1.0, 1.5 and 2.0 seconds for k from 0 to 3.
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(goneAt[k], 0.5 * double(k + 1), 0.05) << k;
    EXPECT_EQ(level->totalBall, 4);
    EXPECT_EQ(level->ListBalls().size(), 4u);
    EXPECT_TRUE(world.flow->returned.empty());  // none goes back to its button
    EXPECT_TRUE(world.RunUntil([&] { return level->IsComplete(); }, 2.0));
}

// Landing only marks the ball: isDestroyed() turns true while the object still exists.
// DESTROY_BALL follows about a second later, and the object is gone a frame after that, with one
// ball given back to button 0.
TEST_F(LevelScenario, ABallKnockedOntoTheTableDisappearsAfterOneSecond) {
    Build({{BallSize::M, 3}});
    world.Drop(*level, 0, 3, 0.3);
    world.Run(1.5);
    Ball* ball = level->ListBalls()[1];
    engine::Ref<Ball> ref(ball);
    ball->transform().SetPosition({3.f, 0.5f, 0.f});  // beside the tube, just above the table
    ASSERT_TRUE(world.RunUntil([&] { return ball->isDestroyed(); }, 1.0));
    const float landed = engine::Time::time();
    ASSERT_TRUE(
        world.RunUntil([&] { return world.flow->Count(EventList::GamePlay::DESTROY_BALL) > 0; }, 2.0));
    EXPECT_NEAR(engine::Time::time() - landed, 1.0, 0.05);
    world.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.flow->returned[0], 1);
    EXPECT_EQ(level->ListBalls().size(), 2u);
    // Tapping the same ball during that second would not have removed it twice.
    EXPECT_EQ(world.flow->Count(EventList::GamePlay::DESTROY_BALL), 1);
}

}  // namespace

namespace {

// An animal's face is its -z side: a dropped ball shows it to the level camera, wherever
// that stands round the tube.
TEST_F(LevelScenario, ADroppedBallTurnsItsFaceToTheCamera) {
    Build({{BallSize::M, 2}});
    for (const Vector3 camAt : {Vector3(12.f, 4.f, 0.f), Vector3(-6.f, 4.f, -6.f)}) {
        SCOPED_TRACE(camAt.x);
        level->levelCam->transform().SetPosition(camAt);
        level->SpawnBall(0);
        Ball* ball = level->ListBalls().back();
        // No frame has run since SpawnBall, so the ball must already face the camera when it is
        // spawned.
        const Vector3 face = ball->transform().rotation() * Vector3(0.f, 0.f, -1.f);
        Vector3 to = camAt - ball->transform().position();
        // Only the heading counts, so height is dropped from both directions. A dot product of
        // 0.999 allows about 2.6 degrees of error.
        to.y = 0.f;
        EXPECT_GT(glm::dot(glm::normalize(Vector3(face.x, 0.f, face.z)), glm::normalize(to)), 0.999f);
    }
}

}  // namespace
