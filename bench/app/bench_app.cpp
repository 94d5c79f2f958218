// The real program started from outside, as a player's desktop starts it: wall time from the
// process start until it has drawn its first frame and ended, and its peak resident memory.
// Headless runs a script that stops after the first frame; offscreen GL renders one picture
// of a level (SDL's offscreen driver on the machine's software GL).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Run {
    double ms = 0;
    double peakMb = 0;
    int exitCode = -1;
};

/// The program measured: the build's own, or another build's given in PLUMBIX_BENCH_EXE (to
/// measure an older build in the same run, on the same machine load).
const char* Exe() {
    const char* other = std::getenv("PLUMBIX_BENCH_EXE");
    return other && *other ? other : PLUMBIX_EXE;
}

/// Runs the game with `args` (environment `env` added), output thrown away.
Run Launch(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        for (const std::string& kv : env) putenv(const_cast<char*>(kv.c_str()));
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        std::vector<char*> argv{const_cast<char*>(Exe())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(Exe(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Run r;
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    r.peakMb = double(usage.ru_maxrss) / 1024.0;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

/// A fresh data dir and a scenario file in it.
class Scratch {
  public:
    Scratch() {
        char pattern[] = "/tmp/plumbix-bench-app-XXXXXX";
        m_dir = mkdtemp(pattern);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    fs::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(m_dir / name) << text;
        return m_dir / name;
    }
    std::string dir() const { return (m_dir / "data").string(); }
    std::string path(const std::string& name) const { return (m_dir / name).string(); }

  private:
    fs::path m_dir;
};

const std::vector<std::string> GL_ENV = {"SDL_VIDEODRIVER=offscreen", "MESA_GL_VERSION_OVERRIDE=3.3",
                                         "MESA_GLSL_VERSION_OVERRIDE=330", "LP_NUM_THREADS=2"};

/// Runs `args` every iteration; reports the median wall time and the largest peak memory
/// against their goals. A run that fails stops the benchmark.
void Measure(benchmark::State& state, const std::vector<std::string>& args,
             const std::vector<std::string>& env, double goalMs, double goalMb) {
    std::vector<double> times;
    double peak = 0;
    for (auto _ : state) {
        const Run r = Launch(args, env);
        if (r.exitCode != 0) {
            state.SkipWithError(("plumbix exited with " + std::to_string(r.exitCode)).c_str());
            return;
        }
        times.push_back(r.ms);
        peak = std::max(peak, r.peakMb);
        state.SetIterationTime(r.ms / 1000.0);
    }
    std::sort(times.begin(), times.end());
    state.counters["min_ms"] = times.front();
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["goal_ms"] = goalMs;
    state.counters["peak_rss_mb"] = peak;
    state.counters["goal_rss_mb"] = goalMb;
}

// Headless: the first frame, then the script ends (start-up goal 0.1 s, memory 40 MB).
void BM_ColdStartHeadless(benchmark::State& state) {
    Scratch s;
    s.Write("first-frame.txt", "wait 0\n");
    Measure(state,
            {"--headless", "--script", s.path("first-frame.txt"), "--data-dir", s.dir(), "--assets",
             PLUMBIX_ASSETS_DIR, "--seed", "1"},
            {}, 100, 40);
}
BENCHMARK(BM_ColdStartHeadless)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Offscreen GL: one picture of the first level (start-up goal 0.3 s, memory 100 MB).
void BM_ColdStartOffscreenGl(benchmark::State& state) {
    Scratch s;
    Measure(state,
            {"--screenshot", s.path("shot.png"), "--data-dir", s.dir(), "--assets", PLUMBIX_ASSETS_DIR},
            GL_ENV, 300, 100);
}
BENCHMARK(BM_ColdStartOffscreenGl)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Peak memory over a longer run: 20 levels played by the bot headless, and a level full of
// balls drawn on offscreen GL after 30 s of play.
void BM_PeakMemoryHeadlessAutoplay(benchmark::State& state) {
    Scratch s;
    Measure(state, {"--headless", "--autoplay", "20", "--data-dir", s.dir(), "--assets", PLUMBIX_ASSETS_DIR},
            {}, 0, 40);
}
BENCHMARK(BM_PeakMemoryHeadlessAutoplay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_PeakMemoryOffscreenFullLevel(benchmark::State& state) {
    Scratch s;
    Measure(state,
            {"--screenshot", s.path("shot.png"), "--level", "28", "--after", "30", "--data-dir", s.dir(),
             "--assets", PLUMBIX_ASSETS_DIR},
            GL_ENV, 0, 100);
}
BENCHMARK(BM_PeakMemoryOffscreenFullLevel)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
