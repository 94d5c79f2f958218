// Counts heap allocations while frames run: tweens in steady state (playing, looping,
// sequences firing callbacks) must not allocate.

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "support/CountingAllocator.h"

using namespace engine;

namespace {

struct TweenAllocationTest : test::TweenFixture {};

TEST_F(TweenAllocationTest, SteadyFramesAllocateNothing) {
    int ticks = 0;
    for (int i = 0; i < 200; ++i) {
        Transform& t = GameObject::Create("pulse")->transform();
        // Every second scale tween passes true to SetUpdate, so both kinds of update are measured.
        Tween::DOScale(t, 1.2f, 0.3f).SetLoops(-1, LoopType::Yoyo).SetUpdate(i % 2 == 0);
        Tween::DOShakePosition(t, 0.5f, 0.1f).SetLoops(-1);
    }
    float v = 0.f;
    Sequence s = Tween::Sequence();
    s.Append(Tween::To([&] { return v; }, [&](float n) { v = n; }, 1.f, 0.25f))
        .AppendCallback([&] { ++ticks; })
        .SetLoops(-1, LoopType::Restart);
    // These frames run before the first count, so whatever the tweens allocate when they start is
    // left out of the measurement.
    host.Step(10);

    long before = test::AllocationCount();
    host.Step(120);
    long during = test::AllocationCount() - before;
    EXPECT_EQ(during, 0) << "allocations in 120 steady frames";
    // At 60 frames a second the 130 frames last about 2.17 s, enough for eight full loops of 0.25
    // s.
    EXPECT_GE(ticks, 8);
    // Two tweens for each of 200 objects plus the sequence; its nested tween is not counted
    // separately.
    EXPECT_EQ(Tween::ActiveCount(), 401u);
}

}  // namespace
