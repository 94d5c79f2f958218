#pragma once
#include <gtest/gtest.h>

#include "engine/time/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "support/TestHost.h"

namespace test {

/// Callback counts of one tween.
struct Calls {
    int start = 0, update = 0, step = 0, complete = 0, kill = 0;
};

template <class Handle>
Handle& Counted(Handle& h, Calls& c) {
    return h.OnStart([&c] { ++c.start; })
        .OnUpdate([&c] { ++c.update; })
        .OnStepComplete([&c] { ++c.step; })
        .OnComplete([&c] { ++c.complete; })
        .OnKill([&c] { ++c.kill; });
}

/// A host with the tween phases installed; its first frame (always zero-length) has run.
struct TweenFixture : ::testing::Test {
    TestHost host;

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Tween::Install(host.loop);
        host.Step(1);
    }

    /// Advances the tween manager alone (both phases) `times` times by `dt`.
    static void Advance(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) engine::TweenManager::Instance().Update(dt, dt);
    }
};

}  // namespace test
