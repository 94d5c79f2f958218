#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Log.h"
#include "support/TestHost.h"

namespace Korvo::test {

struct Runner : engine::MonoBehaviour {};

/// The virtual-clock host with routines, web completions drained each frame, a runner
/// object, and the process in a fixed zone three hours east of UTC (no daylight saving), so
/// a local/UTC mix-up shows.
struct RoutineFixture : ::testing::Test {
    ::test::TestHost host;
    Runner* runner = nullptr;
    engine::Log::Capture log;

    RoutineFixture() {
        engine::Log::SetEcho(false);
        setenv("TZ", "<+03>-3", 1);
        tzset();
        engine::RoutineScheduler::Install(host.loop);
        host.loop.Add(engine::FramePhase::PollInput, [] { engine::MainThreadQueue::Main().Drain(); });
        runner = engine::GameObject::Create("services")->AddComponent<Runner>();
    }
    ~RoutineFixture() override { engine::RoutineScheduler::ResetForTests(); }

    /// Runs frames until `done` holds; web answers arrive in real time from the server thread.
    template <class Pred>
    void StepUntil(Pred done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            host.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done()) << "no answer within 10 s";
    }
};

}  // namespace Korvo::test
