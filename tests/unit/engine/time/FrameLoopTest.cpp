/*
 * Tests the frame loop's phase order and fixed steps, and with them the log filter, typed settings
 * and virtual dates. Frame tests advance a virtual clock and then run a frame, so results do not
 * depend on the machine's speed. Time, Log and Settings are process-wide, so tests put back what
 * they change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Application.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

struct FrameLoopTest : ::testing::Test {
    VirtualClock clock;
    FrameLoop loop;
    void SetUp() override {
        Clock::Install(&clock);
        Time::Writer::Reset();
    }
    // The time scale is global and would slow down later tests if it were left at 0.5.
    void TearDown() override {
        Time::SetTimeScale(1.f);
        Clock::Install(nullptr);
    }
    // The clock moves before each frame, so that frame sees dt as its elapsed time.
    void Frames(int n, double dt) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(dt);
            loop.RunFrame();
        }
    }
};

TEST_F(FrameLoopTest, PhasesRunInOrderAndFixedStepsFollowGameTime) {
    std::vector<std::string> order;
    int fixed = 0;
    // Callbacks are added in reverse order to show that the phase decides when they run, not the
    // order of Add().
    loop.Add(FramePhase::EndOfFrame, [&] { order.push_back("end"); });
    loop.Add(FramePhase::Update, [&] { order.push_back("update"); });
    loop.Add(FramePhase::PollInput, [&] { order.push_back("input"); });
    loop.Add(FramePhase::PhysicsStep, [&] { ++fixed; });
    // A first frame with no elapsed time sets the baseline and must not distort the counts that
    // follow.
    Frames(1, 0.0);
    EXPECT_EQ(order, (std::vector<std::string>{"input", "update", "end"}));

    Frames(60, 1.0 / 60);
    // 60 frames of 1/60 s make one second of game time, which at 50 steps means a fixed step of
    // 0.02 s. At half scale the next real second adds 0.5 s, so 25 more steps.
    EXPECT_EQ(fixed, 50);
    Time::SetTimeScale(0.5f);
    Frames(60, 1.0 / 60);
    EXPECT_EQ(fixed, 75) << "half speed, half the steps";
    EXPECT_NEAR(Time::time(), 1.5f, 1e-3f);
    EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-3f);
    EXPECT_EQ(Time::frameCount(), 121);
}

TEST_F(FrameLoopTest, AStallDoesNotRunABurstOfSteps) {
    int fixed = 0;
    loop.Add(FramePhase::PhysicsStep, [&] { ++fixed; });
    Frames(1, 0.0);
    Frames(1, 10.0);
    // The stall is capped at maximumDeltaTime, so the steps are bounded by that cap and not by the
    // 10 s. The extra 1 allows for time carried over from before.
    EXPECT_LE(fixed, int(Time::maximumDeltaTime() / Time::fixedDeltaTime()) + 1);
}

TEST(LogTest, FilterAndCapture) {
    Log::SetEcho(false);
    Log::Capture capture;
    Log::SetFilter(LogLevel::Warning);
    Log::Info("hidden");
    Log::Warning("shown");
    // Exceptions pass the Warning filter; only SetEnabled(false) below is shown to silence an
    // error.
    Log::Exception("always");
    Log::SetFilter(LogLevel::Log);
    EXPECT_FALSE(capture.Contains("hidden"));
    EXPECT_TRUE(capture.Contains("shown"));
    EXPECT_TRUE(capture.Contains("always"));
    Log::SetEnabled(false);
    Log::Error("off");
    Log::SetEnabled(true);
    EXPECT_FALSE(capture.Contains("off"));
    Log::SetEcho(true);
}

TEST(SettingsTest, TypedReadsReportBadValues) {
    Settings::Clear();
    EXPECT_TRUE(Settings::ParseAssignment("ads.fill=0.5"));
    EXPECT_FALSE(Settings::ParseAssignment("=x"));
    EXPECT_FALSE(Settings::ParseAssignment("novalue"));
    Settings::Set("n", "12");
    Settings::Set("bad", "12x");
    Settings::Set("flag", "on");
    EXPECT_DOUBLE_EQ(Settings::GetFloat("ads.fill", 1), 0.5);
    EXPECT_EQ(Settings::GetInt("n", 0), 12);
    // "12x" is not read as 12: a value with trailing characters counts as bad and yields the
    // default, 3.
    EXPECT_EQ(Settings::GetInt("bad", 3), 3);
    EXPECT_TRUE(Settings::GetBool("flag", false));
    EXPECT_EQ(Settings::GetString("missing", "d"), "d");
    Settings::Clear();
}

TEST(ClockTest, VirtualClockDrivesDates) {
    VirtualClock c;
    LocalDate d0 = Clock::ToLocalDate(c.Now());
    c.Advance(86400.0);
    LocalDate d1 = Clock::ToLocalDate(c.Now());
    EXPECT_EQ(d1.DaysSinceEpoch() - d0.DaysSinceEpoch(), 1);
}

}  // namespace
