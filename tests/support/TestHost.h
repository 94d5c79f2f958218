#pragma once
#include "engine/core/Lifecycle.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/time/Application.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace test {

/// A headless host on the virtual clock: objects and their callbacks, nothing else unless a
/// test installs more modules into `loop`.
struct TestHost {
    engine::VirtualClock clock;
    engine::FrameLoop loop;

    TestHost() {
        Attach();
        engine::Lifecycle::Install(loop);
    }
    ~TestHost() {
        engine::SceneManager::ResetAll();
        engine::Time::SetTimeScale(1.f);
        engine::Time::Writer::Reset();
        engine::Clock::Install(nullptr);
    }
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    /// Puts this host's clock, a fresh game time and the fixed seed into the current context
    /// (a new process of the same game starts so).
    void Attach() {
        engine::Clock::Install(&clock);
        engine::Time::Writer::Reset();
        engine::Random::InitState(1);
        engine::Lifecycle::InstallNotices();
    }

    /// Runs `frames` frames of `dt` real seconds each.
    void Step(int frames = 1, double dt = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(dt);
            loop.RunFrame();
        }
    }
    /// Runs frames at 60 fps until `seconds` of real time have passed.
    void Run(double seconds) { Step(int(seconds * 60.0 + 0.5)); }
};

}  // namespace test
