/*
 * Tests a level's support features on a simulated world: undo, raising the line, the line's
 * descent, the blow-up, the remove-range offer and the ghost of an undone ball. A test sets the
 * game flags it needs, builds a level, then spawns or drops balls by their index in the level's
 * ball list. Time moves only through the world's frame and run calls, so waits are exact sums of
 * delays. Results are read back from the level, the line's height and the counters of the stubbed
 * flow.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "support/GameFixtures.h"

using namespace gameplaytest;
using engine::Vector3;

namespace {

struct LevelSupportTest : ::testing::Test {
    GameWorld world;
    Level* level = nullptr;
    // Replaces `level` without destroying the previous one, so a test that builds in a loop has to
    // destroy the old level itself. A pair's position in `balls` is the index that SpawnBall
    // takes.
    void Build(std::initializer_list<std::pair<BallSize, int>> balls) {
        level = world.BuildLevel(GameWorld::Config(balls));
    }
    float LineY() { return level->GetChecker()->transform().position().y; }
};

TEST_F(LevelSupportTest, UndoWithNothingPassedTakesTheOldestAndWithNothingListedNone) {
    Build({{BallSize::XL, 3}, {BallSize::M, 3}});
    EXPECT_EQ(level->UndoLastBall(), -1);
    level->SpawnBall(1);
    level->SpawnBall(0);  // both still above the line
    Ball* oldest = level->ListBalls().front();
    // The result is the index the ball was spawned with, not its place in the list: the oldest
    // ball came from index 1, so 1 is returned although it stood first.
    EXPECT_EQ(level->UndoLastBall(), 1);
    world.Frames(1);
    std::vector<Ball*> left = level->ListBalls();
    ASSERT_EQ(left.size(), 1u);
    // Compares addresses only; `oldest` must not be dereferenced here, since the undo removed that
    // ball.
    EXPECT_NE(left.front(), oldest);
    EXPECT_EQ(world.flow->Count(EventList::GamePlay::DESTROY_BALL), 0);  // undo removes directly
}

TEST_F(LevelSupportTest, UndoCancelsAPendingRemoval) {
    Build({{BallSize::M, 3}});
    world.Drop(*level, 0, 1, 1.5);
    level->ListBalls().front()->BallDestroy(1.f);
    EXPECT_EQ(level->UndoLastBall(), 0);
    // Outlasts the 1 s removal requested above, so a removal that survived the undo would have
    // raised its event by now.
    world.Run(1.5);
    EXPECT_EQ(world.flow->Count(EventList::GamePlay::DESTROY_BALL), 0);
}

TEST_F(LevelSupportTest, RaisingTwiceLiftsTheLineByPointFourAndRestartsTheCountdownEachTime) {
    world.game().isHaveLevelBossCheckLineDown = true;  // the line's own 1 s delay, 30 s descent
    Build({{BallSize::M, 3}});
    const float start = LineY();
    level->SpawnBall(0);
    // Each 0.8 s run is shorter than the 1 s delay, so a raise always comes before the line starts
    // down. The raises fall at 0.8 s and 1.6 s, which moves the start of the descent to 2.6 s.
    world.Run(0.8);
    level->RaiseChecker();
    world.Run(0.8);
    level->RaiseChecker();
    EXPECT_NEAR(LineY(), start + 0.4f, 1e-5f);
    // The level's stored position has to follow the raise exactly, not just the transform.
    EXPECT_EQ(level->checkerPos, level->GetChecker()->transform().position());
    world.Run(0.8);  // 2.4 s after the drop, but only 0.8 s after the last raise
    EXPECT_NEAR(LineY(), start + 0.4f, 1e-5f);
    // Now 1.4 s after the last raise, so 0.4 s into a 30 s descent: the line has moved only
    // slightly, which is why the check asks for lower and not for a height.
    world.Run(0.6);
    EXPECT_LT(LineY(), start + 0.4f);
}

TEST_F(LevelSupportTest, WithoutAnEndMarkerTheLineSinksTowardsMinusFifty) {
    world.game().isHaveLevelBossCheckLineDown = true;
    Build({{BallSize::M, 3}});
    level->checkLineEnd = nullptr;
    // Shortens the descent to 2 s. It is set before the spawn because the first ball starts the
    // countdown.
    level->GetChecker()->timeSpeed = 2.f;
    level->SpawnBall(0);
    // The 1 s delay, the 2 s descent and 0.1 s of margin.
    world.Run(1.0 + 2.0 + 0.1);
    EXPECT_NEAR(LineY(), Level::LINE_DOWN_FLOOR, 1e-3f);
    // Below the tube no wall is in reach: the probes give zero and the line collapses there.
    EXPECT_NEAR(level->GetChecker()->transform().position().x, 0.f, 1e-5f);
    EXPECT_EQ(world.flow->gameOverCount, 1);
}

TEST_F(LevelSupportTest, ADescentThatEndsAfterTheLevelWasDecidedLosesNothing) {
    world.game().isHaveLevelBossCheckLineDown = true;
    Build({{BallSize::M, 3}});
    level->GetChecker()->timeSpeed = 1.f;
    level->SpawnBall(0);
    // Decides the level while the line is still waiting. Delay and descent would end at 1 + 1 = 2
    // s, inside the 2.5 s run, so a loss would have been counted by then.
    world.flow->stateGame = StateGame::GameEnd;
    world.Run(2.5);
    EXPECT_EQ(world.flow->gameOverCount, 0);
}

TEST_F(LevelSupportTest, ShakeWithoutATubeBodyDoesNothing) {
    Build({{BallSize::M, 3}});
    Checker* checker = level->GetChecker();
    level->DoShakeTube();
    // A shake would show in one of two ways: the line hanging under another parent, or a tween
    // left running.
    EXPECT_EQ(checker->transform().parent(), &level->transform());
    EXPECT_EQ(engine::Tween::ActiveCount(), 0u);
}

TEST_F(LevelSupportTest, BlowUpSpacingStaysWithinTheLimit) {
    struct Case {
        int balls;
        double step;
    };
    // The step is deltaTime unless the whole blow-up would then exceed limitTime: 10 balls need 10
    // * 0.1 = 1 s and keep 0.1, while 40 would need 4 s and get 2 / 40 = 0.05.
    const Case kCases[] = {{10, 0.1}, {40, 0.05}, {1, 0.1}};  // limitTime 2, deltaTime 0.1
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.balls);
        Build({{BallSize::S, c.balls}});
        // Dropped one after another, as a player does: spawned all in one frame they burst
        // apart and some leave the tube, which removes them mid-count.
        world.Drop(*level, 0, c.balls, 0.1);
        // A Ref turns false once its object is destroyed, so a lost ball can be told from one that
        // was merely switched off.
        std::vector<engine::Ref<Ball>> balls;
        for (Ball* b : level->ListBalls()) balls.emplace_back(b);
        bool completed = false;
        const double start = engine::Time::time();
        level->DoBlowUpEffect([&completed] { completed = true; });
        // -1 means not gone yet. A ball that never goes keeps it and fails the time check below,
        // where every expected time is 0 or more.
        std::vector<double> goneAt(balls.size(), -1.0);
        double completedAt = -1.0;
        for (int frame = 0; frame < 200; ++frame) {
            world.Frames(1);
            const double t = engine::Time::time() - start;
            for (size_t k = 0; k < balls.size(); ++k) {
                // A ball the level lost on its own (out of the tube) would not be the blow-up's.
                ASSERT_TRUE(balls[k]) << "ball " << k << " was removed at " << t << " s";
                if (goneAt[k] < 0 && !balls[k]->gameObject().activeSelf()) goneAt[k] = t;
            }
            if (completed && completedAt < 0) completedAt = t;
        }
        // Most recent first, `step` apart; the balls stay listed.
        const size_t n = balls.size();
        // Index n - 1 is the newest ball and goes at 0 s. With 10 balls, goneAt[9] is about 0 and
        // goneAt[0] about 0.9; the tolerance absorbs the frame length.
        for (size_t k = 0; k < n; ++k) EXPECT_NEAR(goneAt[n - 1 - k], double(k) * c.step, 0.02) << k;
        // Completion comes with the last ball, not one step after it.
        EXPECT_NEAR(completedAt, double(n - 1) * c.step, 0.02);
        EXPECT_EQ(level->ListBalls().size(), n);
        // Ends this case's level before the next Build overwrites the pointer.
        engine::Destroy(&level->gameObject());
        world.Frames(1);
    }
}

TEST_F(LevelSupportTest, BlowUpOfAnEmptyLevelCompletesAtOnce) {
    Build({{BallSize::S, 1}});
    bool completed = false;
    level->DoBlowUpEffect([&completed] { completed = true; });
    // No frame has run since the call, so the callback must have been invoked inside
    // DoBlowUpEffect. The level is configured for one ball, but none was spawned.
    EXPECT_TRUE(completed);
}

// A ball that leaves the level while the blow-up counts down (it fell out of the tube) is
// skipped on its turn; the others keep their times and the blow-up still completes.
TEST_F(LevelSupportTest, ABallRemovedDuringTheBlowUpIsSkipped) {
    Build({{BallSize::S, 3}});
    world.Drop(*level, 0, 3, 0.3);
    std::vector<engine::Ref<Ball>> balls;
    for (Ball* b : level->ListBalls()) balls.emplace_back(b);
    ASSERT_EQ(balls.size(), 3u);
    bool completed = false;
    level->DoBlowUpEffect([&completed] { completed = true; });  // newest first, 0.1 s apart
    world.Frames(1);
    engine::Destroy(&balls[1]->gameObject());  // its turn comes at 0.1 s
    world.Run(0.5);
    EXPECT_FALSE(balls[1]);
    // Guards the dereference below. This oldest ball has its turn at 0.2 s, well inside the 0.5 s
    // run.
    ASSERT_TRUE(balls[0]);
    EXPECT_FALSE(balls[0]->gameObject().activeSelf());
    EXPECT_TRUE(completed);
}

TEST_F(LevelSupportTest, BlowUpCallbacksDieWithTheLevel) {
    Build({{BallSize::S, 3}});
    for (int i = 0; i < 3; ++i) level->SpawnBall(0);
    bool completed = false;
    level->DoBlowUpEffect([&completed] { completed = true; });
    engine::Destroy(&level->gameObject());
    // Three balls would complete after 0.2 s, so a callback that outlived the level would have
    // fired during this run.
    world.Run(1.0);
    EXPECT_FALSE(completed);
}

// ---- the remove-range offer ------------------------------------------------------------

struct RemoveRangeOfferTest : LevelSupportTest {
    HudStub* hud = nullptr;
    // The flag and the HUD are in place before List builds a level, because building alone already
    // positions the raise button.
    void SetUp() override {
        world.game().isHaveRemoveRangeBall = true;
        hud = HudStub::Create();
    }
    /// Lists `sizes` in spawn order (no physics needed for the offer).
    void List(int total, const std::vector<int>& indexes) {
        // Index 0 is XL and index 1 is S. The amounts only make up `total`, against which the
        // offer is measured; they do not limit the spawns: at 25 there are 13 S balls configured,
        // yet the last case spawns 18.
        level = world.BuildLevel(
            GameWorld::Config({{BallSize::XL, total / 2}, {BallSize::S, total - total / 2}}));
        for (int index : indexes) level->SpawnBall(index);
    }
    bool ButtonShown() { return hud->removeRange->gameObject().activeSelf(); }
};

TEST_F(RemoveRangeOfferTest, OfferNeedsMoreBallsThanSeventyPercentRoundedHalfToEven) {
    struct Case {
        int total, listed;
        bool offered;
    };
    // The count must exceed the threshold, not reach it. The odd totals pin the rounding: half up
    // would give 11 for 15 and refuse 11 balls, and rounding down would give 17 for 25 and accept
    // 18.
    const Case kCases[] = {
        {10, 7, false},  {10, 8, true},   // threshold 7
        {15, 10, false}, {15, 11, true},  // 10.5 rounds to 10
        {25, 18, false}, {25, 19, true},  // 17.5 rounds to 18
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.total) + " / " + std::to_string(c.listed));
        std::vector<int> indexes(size_t(c.listed), 1);
        indexes[0] = 0;  // one XL ball, the oldest
        List(c.total, indexes);
        // Called for its side effect: the offer is evaluated here, and the return value is not
        // needed.
        level->IsComplete();
        EXPECT_EQ(level->isCheckBallRemoveRange, c.offered);
        EXPECT_EQ(level->stateItemSuport, c.offered ? StateItemSuport::RemoveBall : StateItemSuport::None);
        engine::Destroy(&level->gameObject());
        // The HUD outlives the level, so a button shown in one case is hidden before the next.
        hud->removeRange->gameObject().SetActive(false);
        world.Frames(1);
    }
}

TEST_F(RemoveRangeOfferTest, TheButtonGoesOverTheMostRecentLargeBallButNeverTheNewest) {
    // Eight of ten balls pass the threshold of 7.
    List(10, {0, 1, 0, 1, 1, 1, 1, 0});  // XL balls at 0, 2 and the newest 7
    std::vector<Ball*> balls = level->ListBalls();
    level->IsComplete();
    EXPECT_EQ(level->ballRemoveRange.Get(), balls[2]);
    EXPECT_TRUE(ButtonShown());
    const engine::Vector2 placed = hud->removeRange->anchoredPosition();
    engine::Vector2 expected = Level::ScreenPosToLocalPos(
        nullptr, *hud->area, Level::GetObjectGameScreenPos(*level->levelCam, balls[2]->transform()));
    EXPECT_NEAR(placed.x, expected.x, 1e-3f);
    EXPECT_NEAR(placed.y, expected.y, 1e-3f);
}

TEST_F(RemoveRangeOfferTest, RemovingTheOfferBallWithdrawsItAndAnotherBallOnlyResetsTheState) {
    List(10, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1});
    level->IsComplete();
    ASSERT_EQ(level->ballRemoveRange.Get(), level->ListBalls()[1]);
    level->RemoveBall(level->ListBalls()[4]);
    EXPECT_EQ(level->stateItemSuport, StateItemSuport::None);
    EXPECT_TRUE(level->isCheckBallRemoveRange);
    EXPECT_TRUE(ButtonShown());
    level->RemoveBall(level->ListBalls()[1]);
    EXPECT_FALSE(level->isCheckBallRemoveRange);
    EXPECT_FALSE(level->ballRemoveRange);
    EXPECT_FALSE(ButtonShown());
    // Eight balls are left, still above 7, and the remaining XL ball is not the newest, so a new
    // offer is due.
    level->IsComplete();  // the next step offers the other large ball
    EXPECT_EQ(level->ballRemoveRange.Get(), level->ListBalls()[0]);
}

TEST_F(RemoveRangeOfferTest, OnceUsedRemovalsNoLongerTouchTheState) {
    List(10, {0, 0, 1, 1, 1, 1, 1, 1, 1});
    level->IsComplete();
    // Sets by hand the state that follows a used offer. After the removal 8 balls remain with an
    // XL ball at 0, enough for an offer, so only Done holds it back.
    level->stateItemSuport = StateItemSuport::Done;
    level->isCheckBallRemoveRange = false;
    level->RemoveBall(level->ListBalls()[1]);
    level->IsComplete();
    EXPECT_EQ(level->stateItemSuport, StateItemSuport::Done);
    EXPECT_FALSE(level->isCheckBallRemoveRange);
}

TEST_F(RemoveRangeOfferTest, RaiseButtonTakesTheLineHeightAndKeepsItsX) {
    List(10, {});
    const engine::Vector2 placed = hud->raise->anchoredPosition();
    EXPECT_EQ(placed.x, -200.f);
    const engine::Vector2 expected = Level::ScreenPosToLocalPos(
        nullptr, *hud->area,
        Level::GetObjectGameScreenPos(*level->levelCam, level->GetChecker()->transform()));
    EXPECT_NEAR(placed.y, expected.y, 1e-3f);
    // Rules out a match in which both heights are merely zero.
    EXPECT_NE(placed.y, 0.f);
}

// ---- the ghost ball --------------------------------------------------------------------

struct AreaStub : engine::Behaviour, IPlayArea, ISpawnButtonRow {
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Transform> display;
    engine::Camera* BottomGroupCamera() override { return camera.Get(); }
    // Every size maps to index 0 and every index to `display`, so the ghost has one possible
    // destination.
    int GetIndex(BallSize) override { return 0; }
    engine::Transform* GetBall(int) override { return display.Get(); }
};

TEST_F(LevelSupportTest, AnUndoneBallFliesBackToItsButtonAsAGhost) {
    world.game().isBallHighRender = true;
    world.game().isHaveUndoEffect = true;
    Build({{BallSize::M, 3}});
    auto* area = engine::GameObject::Create("Area")->AddComponent<AreaStub>();
    engine::GameObject* bottom = engine::GameObject::Create("BottomCam");
    bottom->transform().SetPosition({100.f, 0.f, -10.f});
    area->camera = bottom->AddComponent<engine::Camera>();
    area->display = &engine::GameObject::Create("Display")->transform();
    area->display->SetPosition({98.f, -3.f, 0.f});  // lower left in the bottom camera's view
    world.Drop(*level, 0, 1, 1.5);
    ASSERT_EQ(level->UndoLastBall(), 0);
    Ball* ghost = engine::FindObjectsOfType<Ball>().back();
    // Having no parent tells the ghost from a ball that still belongs to the level.
    ASSERT_EQ(ghost->transform().parent(), nullptr);
    EXPECT_EQ(ghost->gameObject().layer, LAYER_BLUR);
    EXPECT_EQ(ghost->blurMotion->gameObject().layer, LAYER_BLUR);
    EXPECT_TRUE(ghost->rigidbody()->isKinematic());
    EXPECT_FALSE(ghost->GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(ghost->blurMotion->gameObject().activeSelf());
    // The explosion plays where the ball was, though no effect was kept ready at start.
    engine::GameObject* explode = nullptr;
    for (AutoDestroy* effect : engine::FindObjectsOfType<AutoDestroy>())
        if (effect->gameObject().name.find("Explode") != std::string::npos) explode = &effect->gameObject();
    ASSERT_NE(explode, nullptr);
    EXPECT_TRUE(explode->activeInHierarchy());
    // The button is seen by another camera than the balls, so its position goes through screen
    // space: out through the bottom camera, back into the world through the ball camera.
    const Vector3 target =
        level->ballCam->ScreenToWorldPoint(area->camera->WorldToScreenPoint(area->display->position()));
    engine::Ref<Ball> ref(ghost);
    world.Run(0.3);
    EXPECT_LT(glm::distance(ghost->transform().position(), target), 1e-3f);
    EXPECT_GT(ghost->transform().localScale().x, BALL_DIAMETERS[2]);
    world.Run(0.3);
    EXPECT_FALSE(ref);
    // Effects came from their pools and go back after their wait.
    EXPECT_FALSE(explode->activeInHierarchy());
    EXPECT_EQ(engine::ObjectPool::FreeCount(*engine::SceneManager::Templates().FindRoot("Explode")), 1);
}

TEST_F(LevelSupportTest, NoGhostWithoutABallCamera) {
    world.game().isHaveUndoEffect = true;
    // No AreaStub is created here, so there is no bottom camera to aim by. The undo still reports
    // index 0, and no ball of either kind may remain.
    Build({{BallSize::M, 3}});
    world.Drop(*level, 0, 1, 1.5);
    ASSERT_EQ(level->UndoLastBall(), 0);
    world.Frames(1);
    EXPECT_TRUE(engine::FindObjectsOfType<Ball>().empty());
}

}  // namespace
