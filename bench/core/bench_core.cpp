// One frame dispatched to 10 000 behaviours, 1 000 of which implement Update.
#include <benchmark/benchmark.h>

#include "../support/BenchMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

struct Idle : MonoBehaviour {};
struct Busy : MonoBehaviour {
    float acc = 0;
    // Gives the dispatched call a little work on the object's own data; Idle leaves Update alone.
    void Update() override { acc += Time::deltaTime(); }
};

void BM_FrameDispatch(benchmark::State& state) {
    const int total = int(state.range(0));
    // Mirrors the i % 10 == 0 test below: 10000 objects give 1000 Busy ones. Keep the argument a
    // multiple of ten, since this division rounds down while the loop rounds up.
    const int withUpdate = total / 10;
    VirtualClock clock;
    Clock::Install(&clock);
    Time::Writer::Reset();
    FrameLoop loop;
    Lifecycle::Install(loop);
    RoutineScheduler::Install(loop);
    for (int i = 0; i < total; ++i) {
        GameObject* go = GameObject::Create("b");
        if (i % 10 == 0) {
            go->AddComponent<Busy>();
        } else {
            go->AddComponent<Idle>();
        }
    }
    // One frame runs untimed, so work done only in a first frame stays out of the measurement.
    clock.Advance(1.0 / 60);
    loop.RunFrame();
    for (auto _ : state) {
        clock.Advance(1.0 / 60);
        loop.RunFrame();
    }
    state.counters["behaviours"] = total;
    state.counters["updated"] = withUpdate;
    SceneManager::ResetAll();
    // The installed clock is a local, so it is uninstalled before it goes out of scope.
    Clock::Install(nullptr);
}
BENCHMARK(BM_FrameDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

PLUMBIX_BENCHMARK_MAIN()
