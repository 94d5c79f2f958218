// Games side by side in one process, each in its own engine context on its own thread (the
// level generator and soak runs work so): the frames of N games a second against one game's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <barrier>
#include <chrono>
#include <thread>
#include <vector>

#include "../support/BenchMain.h"
#include "BenchGame.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int FRAMES = 600;  // 10 s of a level filling with balls

void BM_GamesOnThreads(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const int games = int(state.range(0));
    for (auto _ : state) {
        // Each game starts on its thread; the frames are timed from when all have started.
        std::barrier started(games + 1);
        std::vector<Clock::time_point> ends(static_cast<size_t>(games));
        std::vector<std::thread> threads;
        for (int i = 0; i < games; ++i) {
            threads.emplace_back([&, i] {
                bench::BenchGame game(0);
                game.PressEveryButton();
                started.arrive_and_wait();
                for (int f = 0; f < FRAMES; ++f) game.HostFrame();
                ends[size_t(i)] = Clock::now();
            });
        }
        started.arrive_and_wait();
        const Clock::time_point begin = Clock::now();
        for (std::thread& t : threads) t.join();
        const Clock::time_point end = *std::max_element(ends.begin(), ends.end());
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
    state.counters["games"] = games;
    state.counters["frames_per_s"] =
        benchmark::Counter(double(games) * FRAMES * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GamesOnThreads)
    ->DenseRange(1, 2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(15)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace

PLUMBIX_BENCHMARK_MAIN()
