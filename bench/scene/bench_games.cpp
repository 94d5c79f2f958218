// Games side by side in one process, each in its own engine context on its own thread (the
// level generator and soak runs work so): the frames of N games a second against one game's.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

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

/// What one game's thread used while it ran its frames. CPU time per frame that stays flat as
/// games are added means they do not slow each other down in our code; waits for a lock show
/// as voluntary switches, a machine busy with other work as involuntary ones.
struct ThreadUse {
    double cpuSeconds = 0.;
    long voluntary = 0;
    long involuntary = 0;

    static ThreadUse Now() {
        rusage u{};
        getrusage(RUSAGE_THREAD, &u);
        auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
        return {seconds(u.ru_utime) + seconds(u.ru_stime), u.ru_nvcsw, u.ru_nivcsw};
    }
    ThreadUse operator-(const ThreadUse& o) const {
        return {cpuSeconds - o.cpuSeconds, voluntary - o.voluntary, involuntary - o.involuntary};
    }
    ThreadUse& operator+=(const ThreadUse& o) {
        cpuSeconds += o.cpuSeconds;
        voluntary += o.voluntary;
        involuntary += o.involuntary;
        return *this;
    }
};

void BM_GamesOnThreads(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const int games = int(state.range(0));
    ThreadUse used;
    for (auto _ : state) {
        // Each game starts on its thread; the frames are timed from when all have started.
        std::barrier started(games + 1);
        std::vector<Clock::time_point> ends(static_cast<size_t>(games));
        std::vector<ThreadUse> uses(static_cast<size_t>(games));
        std::vector<std::thread> threads;
        for (int i = 0; i < games; ++i) {
            threads.emplace_back([&, i] {
                bench::BenchGame game(0);
                game.PressEveryButton();
                started.arrive_and_wait();
                const ThreadUse before = ThreadUse::Now();
                for (int f = 0; f < FRAMES; ++f) game.HostFrame();
                ends[size_t(i)] = Clock::now();
                uses[size_t(i)] = ThreadUse::Now() - before;
            });
        }
        started.arrive_and_wait();
        const Clock::time_point begin = Clock::now();
        for (std::thread& t : threads) t.join();
        for (const ThreadUse& u : uses) used += u;
        const Clock::time_point end = *std::max_element(ends.begin(), ends.end());
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
    state.counters["games"] = games;
    state.counters["frames_per_s"] =
        benchmark::Counter(double(games) * FRAMES * double(state.iterations()), benchmark::Counter::kIsRate);
    const double frames = double(games) * FRAMES * double(state.iterations());
    state.counters["cpu_ms_per_frame"] = 1e3 * used.cpuSeconds / frames;
    state.counters["waits_per_frame"] = double(used.voluntary) / frames;
    state.counters["preempted_per_frame"] = double(used.involuntary) / frames;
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
