// A press on a ball, as the player makes it: through the host's pointer dispatch (no UI under
// the pointer), a ray from the main camera onto the ball's collider.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScenePointer.h"
#include "support/GameFixtures.h"

using namespace gameplaytest;

namespace {

// Turns a ball's world position into a pointer press and release and lets the frame loop carry
// them to the game. The constructor resets the input, adds its per-frame step to the loop,
// installs the UI and scene pointer handling, and creates the camera that both projects the ball
// and is tagged as the main one. Tests set the flags, build a level, drop balls and call Tap, then
// read the outcome from the level and the recorded events.
struct TapScenario : ::testing::Test {
    GameWorld world;
    engine::Camera* mainCamera = nullptr;

    TapScenario() {
        engine::Input::Reset();
        world.host.loop.Add(engine::FramePhase::PollInput, [] { engine::Input::BeginFrame(); });
        engine::EventSystem::Install(world.host.loop);
        engine::ScenePointer::Install();
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetPosition({0.f, 4.f, -12.f});
        mainCamera = cam->AddComponent<engine::Camera>();
        mainCamera->cullingMask = engine::Layers::Bit(LAYER_BALL);  // the glass does not catch presses
    }
    ~TapScenario() override { engine::Input::Reset(); }
    // The screen point is worked out once, before the first frame, so the ball may be destroyed by
    // the press without being read again. Press and release fall in separate frames.
    void Tap(const Ball& ball) {
        const engine::Vector3 at = mainCamera->WorldToScreenPoint(ball.transform().position());
        engine::Input::InjectPointer(engine::PointerPhase::Down, {at.x, at.y});
        world.Frames(1);
        engine::Input::InjectPointer(engine::PointerPhase::Up, {at.x, at.y});
        world.Frames(1);
    }
};

TEST_F(TapScenario, TappingABallWithLimitedChargesRemovesItAndSpendsOne) {
    world.game().isHaveLimitedTapToRemoveBall = true;
    world.game().undoCount = 1;
    Level* level = world.BuildLevel(GameWorld::Config({{BallSize::XL, 2}, {BallSize::M, 2}}));
    world.Drop(*level, 0, 1, 0.3);
    world.Drop(*level, 1, 1, 1.5);
    Ball* top = level->ListBalls().back();
    engine::Ref<Ball> ref(top);
    Tap(*top);
    world.Frames(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.flow->Count(EventList::GamePlay::ON_LIMITED_TAP_REMOVE_BALL), 1);
    // The M ball came from the second button, index 1, so that button gets it back.
    EXPECT_EQ(world.flow->returned[1], 1);
    EXPECT_EQ(level->ListBalls().size(), 1u);
}

// The tap feature is switched on here, so the ended game is what must block the tap; not a single
// event may be recorded.
TEST_F(TapScenario, TappingWhileTheLevelIsOverChangesNothing) {
    world.game().isHaveTapToRemoveBall = true;
    world.flow->stateGame = StateGame::GameEnd;
    Level* level = world.BuildLevel(GameWorld::Config({{BallSize::XL, 2}}));
    world.Drop(*level, 0, 1, 1.5);
    Tap(*level->ListBalls().back());
    world.Frames(2);
    EXPECT_EQ(level->ListBalls().size(), 1u);
    EXPECT_TRUE(world.flow->events.empty());
}

}  // namespace
