// Counts heap allocations made while frames run: a frame in steady state (behaviours
// updating, routines waiting) must not allocate.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/GameObject.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/routine/RoutineScheduler.h"
#include "support/TestHost.h"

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

struct Ticker : MonoBehaviour {
    int updates = 0;
    float sum = 0;
    void Update() override { ++updates; }
    void FixedUpdate() override { sum += Time::deltaTime(); }
    void LateUpdate() override { sum += 1; }
};

Routine Pulse(int* n) {
    for (;;) {
        ++*n;
        co_await WaitForSeconds(0.25f);
    }
}

TEST(SteadyStateAllocationTest, FramesAllocateNothing) {
    test::TestHost host;
    RoutineScheduler::Install(host.loop);
    int pulses = 0;
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 200; ++i) tickers.push_back(GameObject::Create("t")->AddComponent<Ticker>());
    tickers[0]->StartCoroutine(Pulse(&pulses));
    host.Step(10);  // starts run, lists settle

    long before = g_allocations.load();
    host.Step(120);
    long during = g_allocations.load() - before;
    EXPECT_EQ(during, 0) << "allocations in 120 steady frames";
    EXPECT_EQ(tickers[199]->updates, 130);
    EXPECT_GE(pulses, 8);
    RoutineScheduler::ResetForTests();
}

}  // namespace
