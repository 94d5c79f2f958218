// Counts heap allocations made while frames run: a frame in steady state (behaviours
// updating, routines waiting) must not allocate.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/routine/RoutineScheduler.h"
#include "support/CountingAllocator.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

// Overrides all three frame callbacks with plain arithmetic, so any allocation counted comes from
// the engine and not from the behaviour.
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

    long before = test::AllocationCount();
    host.Step(120);
    long during = test::AllocationCount() - before;
    EXPECT_EQ(during, 0) << "allocations in 120 steady frames";
    EXPECT_EQ(tickers[199]->updates, 130);
    EXPECT_GE(pulses, 8);
}

}  // namespace
