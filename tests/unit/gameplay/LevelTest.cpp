/*
 * Plays whole levels in the test world and checks when they count as complete or full, what lost
 * and boss balls change, when a raise is offered, and how the flags shape spawning, cameras, the
 * tube body and the line's timings. A test usually builds a level, drops balls, lets physics run
 * for a few seconds and then asks the level or counts events in world.flow. Where the outcome must
 * not depend on physics, balls are held still at chosen heights. World state outlives a level, so
 * tests that loop clean up between cases.
 */
#include <gtest/gtest.h>

#include "support/GameFixtures.h"

using namespace gameplaytest;
using engine::Vector3;

namespace {

struct LevelTest : ::testing::Test {
    GameWorld world;
};

TEST_F(LevelTest, DroppedBallsSettleBelowTheLineAndCompleteTheLevel) {
    world.game().isHaveVibration = true;
    Level* level = world.BuildLevel(GameWorld::Config({{BallSize::XL, 2}, {BallSize::M, 2}}));
    EXPECT_EQ(level->totalBall, 4);
    world.Drop(*level, 0, 2);
    // Two of the four balls are still to be dropped, so the level can't be complete wherever the
    // first two lie.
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
    // One vibration for each dropped ball.
    EXPECT_EQ(engine::Haptics::Count(), 4);
}

}  // namespace

namespace {

struct RowStub : engine::Behaviour, ISpawnButtonRow {
    std::vector<BallSize> sizes;
    // 0 is both the first button and the answer for a size that no button shows, so a caller can't
    // tell the two apart.
    int GetIndex(BallSize size) override {
        for (size_t i = 0; i < sizes.size(); ++i)
            if (sizes[i] == size) return int(i);
        return 0;
    }
    engine::Transform* GetBall(int) override { return nullptr; }
};

/// A listed ball held still (kinematic) at `at`.
Ball* HeldBall(GameWorld& world, Level& level, int index, const Vector3& at) {
    level.SpawnBall(index);
    Ball* ball = level.ListBalls().back();
    // Made kinematic before the move, so gravity and contacts can't shift the ball from the chosen
    // spot. It stays listed and therefore counts for the level's checks.
    ball->rigidbody()->SetIsKinematic(true);
    ball->transform().SetPosition(at);
    (void)world;
    return ball;
}

TEST_F(LevelTest, CompleteNeedsEveryBallDroppedAndTheLogLineOnlyOnceAllAreIn) {
    Level* level = world.BuildLevel(GameWorld::Config({{BallSize::M, 10}}));
    world.Drop(*level, 0, 9);
    world.Run(2.0);
    {
        // The inner scope ends this capture before the second one begins, so the later check sees
        // only lines logged after the tenth ball.
        engine::Log::Capture log;
        EXPECT_FALSE(level->IsComplete());
        EXPECT_FALSE(log.Contains("Complete...."));
    }
    world.Drop(*level, 0, 1);
    world.Run(2.0);
    engine::Log::Capture log;
    EXPECT_TRUE(level->IsComplete());
    EXPECT_TRUE(log.Contains("Complete...."));
}

TEST_F(LevelTest, ABallLostToTheTableMustBeDroppedAgain) {
    Level* level = world.BuildLevel(GameWorld::Config({{BallSize::M, 2}}));
    world.Drop(*level, 0, 2);
    world.Run(2.0);
    ASSERT_TRUE(level->IsComplete());
    // x = 4 is outside the tube. The level has to notice this by itself, unlist the ball and give
    // one of index 0 back, after which only one of two balls is in.
    level->ListBalls().front()->transform().SetPosition({4.f, 1.f, 0.f});  // knocked out onto the table
    world.Run(1.5);
    EXPECT_EQ(level->ListBalls().size(), 1u);
    EXPECT_EQ(world.flow->returned[0], 1);
    EXPECT_FALSE(level->IsComplete());
    world.Drop(*level, 0, 1);
    world.Run(2.0);
    EXPECT_TRUE(level->IsComplete());
}

// The SpawnBall overload that takes a size makes a boss ball: it isn't listed and doesn't count
// towards the total, but while it touches the line the level is full and not complete.
TEST_F(LevelTest, ABossBallOnTheLineBlocksCompletionThoughNotListed) {
    Level* level = world.BuildLevel(GameWorld::Config({{BallSize::M, 1}}));
    world.Drop(*level, 0, 1);
    level->SpawnBall(BallSize::S);
    EXPECT_EQ(level->ListBalls().size(), 1u);
    world.Run(2.0);
    ASSERT_TRUE(level->IsComplete());
    // Boss balls are missing from ListBalls, so this one is found among the level's children,
    // where the last spawned comes last.
    Ball* boss = level->gameObject().GetComponentsInChildren<Ball>().back();
    ASSERT_FALSE(boss->isMainBall);
    boss->rigidbody()->SetIsKinematic(true);
    boss->transform().SetPosition({0.f, LINE_Y, 0.f});
    world.Frames(3);
    EXPECT_FALSE(level->IsComplete());
    EXPECT_TRUE(level->IsFull());
    // Back under the line, the ball no longer blocks: being full is judged anew and doesn't stick.
    boss->transform().SetPosition({0.f, 1.f, 0.f});
    world.Frames(3);
    EXPECT_TRUE(level->IsComplete());
}

TEST_F(LevelTest, RaiseOfferNeedsARestingInTubeBallWithinOneUnitOfTheLine) {
    struct Case {
        const char* what;
        float below;  // how far under the line the highest ball is
        float speed;  // of that ball, downwards
        bool offered;
    };
    // The limit is strict: 0.99 under the line is offered, exactly 1 is not. The last row is near
    // enough at 0.5 and fails only on its speed.
    const Case kCases[] = {
        {"0.99 below, resting", 0.99f, 0.f, true},
        {"exactly 1 below", 1.f, 0.f, false},
        {"close but moving at 1 unit/s", 0.5f, 1.f, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Events pile up in the shared world, so an offer from an earlier case would be counted
        // again.
        world.flow->events.clear();
        Level* level = world.BuildLevel(GameWorld::Config({{BallSize::S, 5}}));
        const float lineY = level->GetChecker()->transform().position().y;
        Ball* ball = HeldBall(world, *level, 0, {0.f, lineY - c.below, 0.f});
        if (c.speed > 0.f) {
            // A kinematic ball wouldn't move by its velocity, so it is released; gravity is
            // switched off to keep the speed at 1 instead of growing.
            ball->rigidbody()->SetIsKinematic(false);
            ball->rigidbody()->SetUseGravity(false);
            ball->rigidbody()->SetVelocity({0.f, -c.speed, 0.f});
        }
        world.Run(0.55);
        EXPECT_EQ(world.flow->Count(EventList::GamePlay::SHOW_RAISE_CHECKER) > 0, c.offered);
        engine::Destroy(&level->gameObject());
        world.Frames(1);
    }
}

TEST_F(LevelTest, BossBallsTakeTheButtonOfTheirSizeOrTheFirst) {
    world.game().isHaveVibration = true;
    Level* level = world.BuildLevel(GameWorld::Config({{BallSize::XL, 1}, {BallSize::M, 1}}));
    level->SpawnBall(BallSize::M);  // no button row in the scene: index 0
    // The row appears only after the level was built and a first boss ball spawned, yet the next
    // ball uses it. So the level must not settle on having no row.
    auto* row = engine::GameObject::Create("Row")->AddComponent<RowStub>();
    row->sizes = {BallSize::XL, BallSize::M};
    level->SpawnBall(BallSize::M);
    level->SpawnBall(BallSize::S);  // no button shows S
    std::vector<Ball*> balls = level->gameObject().GetComponentsInChildren<Ball>();
    ASSERT_EQ(balls.size(), 3u);
    EXPECT_EQ(balls[0]->id, 0);
    EXPECT_EQ(balls[1]->id, 1);
    EXPECT_EQ(balls[2]->id, 0);
    for (Ball* b : balls) EXPECT_FALSE(b->isMainBall);
    EXPECT_TRUE(level->ListBalls().empty());
    // Vibration is switched on, so zero shows that boss balls don't trigger it. They don't count
    // as the first drop either.
    EXPECT_EQ(engine::Haptics::Count(), 0);
    EXPECT_FALSE(level->isDropFirstBall);
}

TEST_F(LevelTest, SmallerBallsComeForwardOnlyWithBothFlags) {
    struct Case {
        bool forward;
        float z[4];
    };
    // From XL to S the balls come forward by 0, 0.05, 0.15 and 0.25 along negative z. The fixed-z
    // flag is on in both cases, and without the second flag all stay at 0.
    const Case kCases[] = {{false, {0.f, 0.f, 0.f, 0.f}}, {true, {0.f, -0.05f, -0.15f, -0.25f}}};
    world.game().isHaveBallFallFixedZ = true;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.forward);
        world.game().isSmallerBallComeForward = c.forward;
        Level* level = world.BuildLevel(
            GameWorld::Config({{BallSize::XL, 1}, {BallSize::L, 1}, {BallSize::M, 1}, {BallSize::S, 1}}));
        for (int i = 0; i < 4; ++i) {
            level->SpawnBall(i);
            Ball* ball = level->ListBalls().back();
            EXPECT_NEAR(ball->transform().position().z, c.z[i], 1e-5f);
            EXPECT_NEAR(ball->transform().position().x, 0.f, Level::SPAWN_SPREAD + 1e-5f);
            // The z position is frozen in both cases, so the offset given at spawn is kept while
            // the ball falls.
            EXPECT_EQ(ball->rigidbody()->constraints(),
                      uint32_t(engine::RB_FREEZE_POSITION_Z | engine::RB_FREEZE_ROTATION_Z));
        }
        engine::Destroy(&level->gameObject());
        world.Frames(1);
    }
}

TEST_F(LevelTest, CamerasInNormalAndHighRenderMode) {
    const GameConfig& c = *world.config;
    Level* plain = world.BuildLevel(GameWorld::Config({{BallSize::M, 1}}));
    EXPECT_TRUE(plain->levelCam->gameObject().activeSelf());
    EXPECT_EQ(plain->levelCam->depth, -2.f);
    EXPECT_EQ(plain->levelCam->cullingMask, c.maskNormal.value);
    EXPECT_FALSE(plain->ballCam);
    std::vector<engine::Camera*> cams = plain->gameObject().GetComponentsInChildren<engine::Camera>();
    ASSERT_EQ(cams.size(), 2u);
    // The level camera comes first among the children and the blur camera second.
    engine::Camera* blur = cams[1];
    EXPECT_EQ(blur->depth, 10.f);
    EXPECT_EQ(blur->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_EQ(blur->cullingMask, c.maskCamBallBlur.value);
    EXPECT_EQ(blur->farClipPlane, 100.f);
    EXPECT_EQ(blur->transform().position(), plain->levelCam->transform().position());

    world.game().isBallHighRender = true;
    Level* high = world.BuildLevel(GameWorld::Config({{BallSize::M, 1}}));
    // In high render mode the level camera moves down to -3 to make room for the checker at -2 and
    // the balls at -1, each with its own culling mask.
    EXPECT_EQ(high->levelCam->depth, -3.f);
    EXPECT_EQ(high->levelCam->cullingMask, c.maskCamTube.value);
    ASSERT_TRUE(high->ballCam && high->camChecker);
    EXPECT_EQ(high->ballCam->depth, -1.f);
    EXPECT_EQ(high->camChecker->depth, -2.f);
    EXPECT_EQ(high->ballCam->cullingMask, c.maskCamBall.value);
    EXPECT_EQ(high->camChecker->cullingMask, c.maskCamChecker.value);
    EXPECT_EQ(high->ballCam->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_EQ(high->GetChecker()->gameObject().layer, LAYER_CHECKER);
    // Level, checker, ball and blur camera. The plain level still exists, but only this level's
    // children are searched.
    EXPECT_EQ(high->gameObject().GetComponentsInChildren<engine::Camera>().size(), 4u);
}

TEST_F(LevelTest, TubeBodyOnlyWithTheShakeFeature) {
    Level* still = world.BuildLevel(GameWorld::Config({{BallSize::M, 1}}));
    world.Frames(1);
    EXPECT_FALSE(still->tube);
    EXPECT_EQ(still->gameObject().GetComponentsInChildren<engine::Rigidbody>().size(), 0u);

    world.game().isHaveShakeTube = true;
    // With the template's tube cleared, the level has no body to take over and must add one to its
    // own object. The change is made before BuildLevel, which builds from this template.
    engine::SceneManager::Templates().FindRoot("Level A")->GetComponent<Level>()->tube = nullptr;
    Level* own = world.BuildLevel(GameWorld::Config({{BallSize::M, 1}}));
    ASSERT_TRUE(own->tube);
    EXPECT_EQ(&own->tube->gameObject(), &own->gameObject());
    EXPECT_TRUE(own->tube->isKinematic());
    EXPECT_EQ(own->tube->collisionDetectionMode(), engine::CollisionDetectionMode::Continuous);
}

TEST_F(LevelTest, EndMarkerAndDrawnTimingsOnlyOnLineDownLevels) {
    Level* plain = world.BuildLevel(GameWorld::Config({{BallSize::M, 1}}));
    EXPECT_FALSE(plain->checkLineEnd->gameObject().activeSelf());
    EXPECT_EQ(plain->GetChecker()->timeDelay, 1.f);
    EXPECT_EQ(plain->GetChecker()->timeSpeed, 30.f);
    world.game().bossType = BossType::LineDown;
    // The timings are drawn from ranges, so several levels are built; a single draw could fall
    // inside by chance.
    for (int i = 0; i < 5; ++i) {
        Level* boss = world.BuildLevel(GameWorld::Config({{BallSize::M, 1}}));
        EXPECT_TRUE(boss->checkLineEnd->gameObject().activeSelf());
        EXPECT_GE(boss->GetChecker()->timeDelay, 2.f);
        EXPECT_LE(boss->GetChecker()->timeDelay, 3.f);
        EXPECT_GE(boss->GetChecker()->timeSpeed, 4.f);
        EXPECT_LE(boss->GetChecker()->timeSpeed, 6.f);
    }
}

TEST_F(LevelTest, ALevelWithoutBallsIsCompleteAtOnce) {
    Level* level = world.BuildLevel(GameWorld::Config({}));
    EXPECT_EQ(level->totalBall, 0);
    // Taken after the build and compared one frame later, so a routine started or ended in that
    // frame would show.
    const size_t routines = engine::RoutineScheduler::Count();
    world.Frames(1);
    EXPECT_TRUE(level->IsComplete());
    EXPECT_EQ(engine::RoutineScheduler::Count(), routines);  // the check routine ended on its first test
}

TEST_F(LevelTest, RemovingAnUnlistedBallStillDestroysIt) {
    Level* level = world.BuildLevel(GameWorld::Config({{BallSize::M, 1}}));
    // The ball sits in the level without being listed, so RemoveBall can't rely on finding it in
    // the list.
    Ball* loose = world.PlaceBall(*level, BallSize::S, {0.f, 3.f, 0.f}, false);
    engine::Ref<Ball> ref(loose);
    level->RemoveBall(loose);
    // Removal hides the ball at once but destroys it only later, so the pointer is still usable
    // here; after the next frame only `ref` may be asked.
    EXPECT_FALSE(loose->gameObject().activeSelf());
    world.Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(LevelTest, ClearLevelStopsTheCheckRoutine) {
    Level* level = world.BuildLevel(GameWorld::Config({{BallSize::S, 1}}));
    // Resting 0.5 under the line, this ball would bring a raise offer within about half a second
    // if the check routine were still running.
    HeldBall(world, *level, 0, {0.f, level->GetChecker()->transform().position().y - 0.5f, 0.f});
    level->ClearLevel();
    world.Run(1.2);
    EXPECT_EQ(world.flow->Count(EventList::GamePlay::SHOW_RAISE_CHECKER), 0);
}

}  // namespace
