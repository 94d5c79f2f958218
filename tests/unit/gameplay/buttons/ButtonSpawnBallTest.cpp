/*
 * Checks a single spawn button: pointer events reach the attached actions, Init fills in kind and
 * count, StopAll ends the running routine, and a copy starts without actions. The button is
 * instantiated from a template for each test, and presses go through its trigger component instead
 * of calling the actions directly.
 */
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/routine/RoutineScheduler.h"
#include "gameplay/buttons/ButtonSpawnBall.h"
#include "support/FlowFixtures.h"
#include "unit/gameplay/buttons/ButtonFixture.h"

namespace {

class ButtonSpawnBallTest : public buttontest::ButtonFixture {
  protected:
    ButtonSpawnBall* button = nullptr;

    void SetUp() override {
        ButtonFixture::SetUp();
        button =
            engine::Instantiate(*flowtest::MakeButtonTemplate("Button"))->GetComponent<ButtonSpawnBall>();
    }
    void PointerDown() {
        engine::PointerEventData data;
        button->btn->OnPointerDown(data);
    }
    void PointerUp() {
        engine::PointerEventData data;
        button->btn->OnPointerUp(data);
    }
};

// Never ends by itself and adds one per frame, so a counter that stands still proves the routine
// was stopped. `frames` must outlive the routine.
engine::Routine CountFrames(int* frames) {
    while (true) {
        ++*frames;
        co_await engine::NextFrame();
    }
}

TEST_F(ButtonSpawnBallTest, TriggerReachesTheAttachedActions) {
    PointerDown();  // nothing attached yet: nothing happens
    PointerUp();
    int presses = 0, releases = 0;
    button->pressAction = [&presses] { ++presses; };
    button->releaseAction = [&releases] { ++releases; };
    PointerDown();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 0);
    PointerUp();
    EXPECT_EQ(releases, 1);
}

TEST_F(ButtonSpawnBallTest, InitShowsTheKindAndCount) {
    button->Init(flowtest::Balls(7, BallSize::L), 2);
    EXPECT_EQ(button->ballCount, 7);
    EXPECT_EQ(button->ballCountTxt->text, "7");
    EXPECT_EQ(button->ball->ballSize, BallSize::L);
    EXPECT_EQ(button->ball->id, 2);
    // A ball shown on a button is for display and must not pass for one of the level's own.
    EXPECT_FALSE(button->ball->isMainBall);
    button->SetBallCount(12);
    EXPECT_EQ(button->ballCountTxt->text, "12");
}

TEST_F(ButtonSpawnBallTest, StopAllEndsTheRunningRoutineOnce) {
    int frames = 0;
    button->spawnRoutine = button->StartCoroutine(CountFrames(&frames));
    host.Step(3);
    // Read just before the stop; the three steps after it would raise the count if the routine
    // still ran.
    const int before = frames;
    button->StopAll();
    EXPECT_FALSE(button->spawnRoutine);
    host.Step(3);
    EXPECT_EQ(frames, before);
    button->StopAll();  // nothing running: harmless
}

TEST_F(ButtonSpawnBallTest, ACopyServesNoLevelYet) {
    button->pressAction = [] {};
    button->releaseAction = [] {};
    button->SetBallCount(3);
    // The count is copied, the actions are not, so a press on the copy can't act for the
    // original's level. Its ball reference points to its own child instead of the original's ball.
    ButtonSpawnBall* copy = engine::Instantiate(*button);
    EXPECT_FALSE(copy->pressAction);
    EXPECT_FALSE(copy->releaseAction);
    EXPECT_EQ(copy->ballCount, 3);
    EXPECT_NE(copy->ball.Get(), button->ball.Get());
    EXPECT_EQ(copy->ball->transform().parent(), &copy->transform());
}

}  // namespace
