// The event bus: one Update walk over its collected controllers, and one event delivered to
// every listener, against the number of controllers (the game has about ten).
#include <benchmark/benchmark.h>

#include "../support/BenchMain.h"
#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Log.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"

using namespace engine;

namespace {

struct Counter : Behaviour, IEventUpdate, IEventListener {
    int updates = 0, events = 0;
    bool IsActive() override { return gameObject().activeSelf(); }
    void BehaviourUpdate(float) override { ++updates; }
    void OnEventRaise(const std::string&, EventParam param) override {
        // Counts only events that arrive with a value in p0, so the handler reads the parameter it
        // is given.
        events += param.p0.has_value() ? 1 : 0;
    }
};

EventController* BuildBus(int controllers) {
    GameObject* busObj = GameObject::Create("Bus");
    // The bus object is off while its counters are added beneath it and switched on last, so its
    // activation happens with every child already in place.
    busObj->SetActive(false);
    auto* bus = busObj->AddComponent<EventController>();
    for (int i = 0; i < controllers; ++i)
        GameObject::Create("c", &busObj->transform())->AddComponent<Counter>();
    busObj->SetActive(true);
    return bus;
}

void BM_BusUpdateWalk(benchmark::State& state) {
    Context context;  // a bus of its own: no bus of an earlier run is the instance
    ContextScope scope(context);
    Log::SetEcho(false);
    EventController* bus = BuildBus(int(state.range(0)));
    for (auto _ : state) bus->Update();
    state.counters["controllers"] = double(state.range(0));
}
BENCHMARK(BM_BusUpdateWalk)->Arg(10)->Arg(100);

void BM_RaiseEvent(benchmark::State& state) {
    Context context;  // a bus of its own: no bus of an earlier run is the instance
    ContextScope scope(context);
    Log::SetEcho(false);
    BuildBus(int(state.range(0)));
    const std::string name = EventList::GamePlay::GAME_ADD_GOLD;
    for (auto _ : state) EventController::RaiseEvent(name, EventParam(nullptr, 10));
    state.counters["listeners"] = double(state.range(0));
}
BENCHMARK(BM_RaiseEvent)->Arg(10)->Arg(100);

}  // namespace

PLUMBIX_BENCHMARK_MAIN()
