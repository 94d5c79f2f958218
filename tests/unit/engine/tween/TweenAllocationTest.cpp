// Counts heap allocations while frames run: tweens in steady state (playing, looping,
// sequences firing callbacks) must not allocate.
#include <atomic>
#include <cstdlib>
#include <new>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace engine;

namespace {

struct TweenAllocationTest : test::TweenFixture {};

TEST_F(TweenAllocationTest, SteadyFramesAllocateNothing) {
    int ticks = 0;
    for (int i = 0; i < 200; ++i) {
        Transform& t = GameObject::Create("pulse")->transform();
        Tween::DOScale(t, 1.2f, 0.3f).SetLoops(-1, LoopType::Yoyo).SetUpdate(i % 2 == 0);
        Tween::DOShakePosition(t, 0.5f, 0.1f).SetLoops(-1);
    }
    float v = 0.f;
    Sequence s = Tween::Sequence();
    s.Append(Tween::To([&] { return v; }, [&](float n) { v = n; }, 1.f, 0.25f))
        .AppendCallback([&] { ++ticks; })
        .SetLoops(-1, LoopType::Restart);
    host.Step(10);

    long before = g_allocations.load();
    host.Step(120);
    long during = g_allocations.load() - before;
    EXPECT_EQ(during, 0) << "allocations in 120 steady frames";
    EXPECT_GE(ticks, 8);
    EXPECT_EQ(Tween::ActiveCount(), 401u);
}

}  // namespace
