// The real program started from outside, as a player's desktop starts it: wall time from the
// process start until it has shown its first frame, until it has ended, and its peak
// resident memory. Headless runs a script that stops after the first frame; offscreen GL
// renders one picture of a level (SDL's offscreen driver on the machine's software GL): its
// first frame is when it says so on its output, before the picture is encoded and written.
// Each benchmark keeps the game's and Mesa's caches in a folder of its own, filled by one
// start before the measured ones (a returning player's start), or emptied before every
// start (the first start after installing).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
    double firstFrameMs = 0;  ///< when the output first names the first frame; else `ms`
    double peakMb = 0;
    int exitCode = -1;
};

/// The program measured: the build's own, or another build's given in PLUMBIX_BENCH_EXE (to
/// measure an older build in the same run, on the same machine load).
const char* Exe() {
    const char* other = std::getenv("PLUMBIX_BENCH_EXE");
    return other && *other ? other : PLUMBIX_EXE;
}

/// The screenshot mode's line once its frame is on screen.
constexpr char FIRST_FRAME_LINE[] = "first frame shown";

double MsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

/// Reads the child's output to its end, noting when FIRST_FRAME_LINE arrived.
double ReadOutput(int fd, std::chrono::steady_clock::time_point t0) {
    double seen = 0;
    std::string text;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buf, size_t(n));
        if (seen == 0 && text.find(FIRST_FRAME_LINE) != std::string::npos) seen = MsSince(t0);
    }
    close(fd);
    return seen;
}

/// Runs the game with `args` (environment `env` added), its output read and thrown away.
Run Launch(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    int out[2];
    if (pipe(out) != 0) return {};
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        for (const std::string& kv : env) putenv(const_cast<char*>(kv.c_str()));
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::freopen("/dev/null", "w", stderr);
        std::vector<char*> argv{const_cast<char*>(Exe())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(Exe(), argv.data());
        _exit(127);
    }
    close(out[1]);
    const double firstFrame = ReadOutput(out[0], t0);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Run r;
    r.ms = MsSince(t0);
    r.firstFrameMs = firstFrame > 0 ? firstFrame : r.ms;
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
    /// The caches' folder, given to the game as XDG_CACHE_HOME.
    std::string cacheEnv() const { return "XDG_CACHE_HOME=" + (m_dir / "cache").string(); }
    void ClearCache() const {
        std::error_code ec;
        fs::remove_all(m_dir / "cache", ec);
    }
    std::string path(const std::string& name) const { return (m_dir / name).string(); }

  private:
    fs::path m_dir;
};

const std::vector<std::string> GL_ENV = {"SDL_VIDEODRIVER=offscreen", "MESA_GL_VERSION_OVERRIDE=3.3",
                                         "MESA_GLSL_VERSION_OVERRIDE=330", "LP_NUM_THREADS=2"};

enum class Caches { Warm, Empty };

/// Runs `args` every iteration (the caches in `s`, warmed first or emptied each time);
/// reports the first frame's and the whole run's min and median wall times and the largest
/// peak memory against their goals. A run that fails stops the benchmark.
void Measure(benchmark::State& state, const Scratch& s, Caches caches, const std::vector<std::string>& args,
             std::vector<std::string> env, double goalMs, double goalMb) {
    env.push_back(s.cacheEnv());
    auto failed = [&](const Run& r) {
        if (r.exitCode == 0) return false;
        state.SkipWithError(("plumbix exited with " + std::to_string(r.exitCode)).c_str());
        return true;
    };
    if (caches == Caches::Warm && failed(Launch(args, env))) return;
    std::vector<double> frames, runs;
    double peak = 0;
    for (auto _ : state) {
        if (caches == Caches::Empty) s.ClearCache();
        const Run r = Launch(args, env);
        if (failed(r)) return;
        frames.push_back(r.firstFrameMs);
        runs.push_back(r.ms);
        peak = std::max(peak, r.peakMb);
        state.SetIterationTime(r.firstFrameMs / 1000.0);
    }
    std::sort(frames.begin(), frames.end());
    std::sort(runs.begin(), runs.end());
    state.counters["min_ms"] = frames.front();
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["run_min_ms"] = runs.front();
    state.counters["run_median_ms"] = runs[runs.size() / 2];
    state.counters["goal_ms"] = goalMs;
    state.counters["peak_rss_mb"] = peak;
    state.counters["goal_rss_mb"] = goalMb;
}

// Headless: the first frame, then the script ends (start-up goal 0.1 s, memory 40 MB).
void BM_ColdStartHeadless(benchmark::State& state) {
    Scratch s;
    s.Write("first-frame.txt", "wait 0\n");
    Measure(state, s, Caches::Warm,
            {"--headless", "--script", s.path("first-frame.txt"), "--data-dir", s.dir(), "--assets",
             PLUMBIX_ASSETS_DIR, "--seed", "1"},
            {}, 100, 40);
}
BENCHMARK(BM_ColdStartHeadless)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

// Offscreen GL: one picture of the first level (start-up goal 0.3 s, memory 100 MB), as a
// returning player starts (caches filled) and as the first start after installing.
void OffscreenPicture(benchmark::State& state, Caches caches) {
    Scratch s;
    Measure(state, s, caches,
            {"--screenshot", s.path("shot.png"), "--data-dir", s.dir(), "--assets", PLUMBIX_ASSETS_DIR},
            GL_ENV, 300, 100);
}
void BM_ColdStartOffscreenGl(benchmark::State& state) {
    OffscreenPicture(state, Caches::Warm);
}
BENCHMARK(BM_ColdStartOffscreenGl)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);
void BM_FirstStartOffscreenGl(benchmark::State& state) {
    OffscreenPicture(state, Caches::Empty);
}
BENCHMARK(BM_FirstStartOffscreenGl)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Peak memory over a longer run: 20 levels played by the bot headless, and a level full of
// balls drawn on offscreen GL after 30 s of play.
void BM_PeakMemoryHeadlessAutoplay(benchmark::State& state) {
    Scratch s;
    Measure(state, s, Caches::Empty,
            {"--headless", "--autoplay", "20", "--data-dir", s.dir(), "--assets", PLUMBIX_ASSETS_DIR}, {}, 0,
            40);
}
BENCHMARK(BM_PeakMemoryHeadlessAutoplay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_PeakMemoryOffscreenFullLevel(benchmark::State& state) {
    Scratch s;
    Measure(state, s, Caches::Warm,
            {"--screenshot", s.path("shot.png"), "--level", "28", "--after", "30", "--data-dir", s.dir(),
             "--assets", PLUMBIX_ASSETS_DIR},
            GL_ENV, 0, 100);
}
BENCHMARK(BM_PeakMemoryOffscreenFullLevel)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
