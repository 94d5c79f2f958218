// The assembled game on the headless host: how long the start takes, and what one frame of a
// level in play costs once every ball of it is in the tube.
#include <benchmark/benchmark.h>

#include "../support/BenchMain.h"
#include "BenchGame.h"

namespace {

using bench::BenchGame;

void BM_GameStartUp(benchmark::State& state) {
    engine::Log::SetEcho(false);
    for (auto _ : state) BenchGame game(0);
}
BENCHMARK(BM_GameStartUp)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    BenchGame game(int(state.range(0)));
    const int balls = game.DropEverything();
    for (auto _ : state) game.HostFrame();
    state.counters["level"] = double(state.range(0));
    state.counters["balls"] = balls;
}
BENCHMARK(BM_LevelFrame)->Arg(1)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

PLUMBIX_BENCHMARK_MAIN()
