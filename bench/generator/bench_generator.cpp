// How fast the generator fills tubes: each worker process makes two levels of the shipped
// sources under the game's solver. Goals: 1000 simulated seconds per real second on one core,
// and all cores at least 0.8 x cores as fast as one (speed_up / cores >= 0.8). All cores are
// the ones the benchmark may run on: under taskset -c 0-5 it starts six workers.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <memory>

#include "devtools/generator/GeneratorWorld.h"
#include "devtools/generator/WorkerPool.h"
#include "engine/context/Context.h"
#include "engine/core/Scene.h"
#include "engine/time/Log.h"
#include "scene/GameContent.h"

namespace {

constexpr int LEVELS_PER_WORKER = 2;

struct Content {
    GameContent game;
    ListDataSpawnLevel sources;
    Content() {
        engine::Log::SetFilter(engine::LogLevel::Error);
        if (auto error = game.Load(PLUMBIX_ASSETS_DIR)) throw std::runtime_error(error->what());
        const AssetNames names = game.templates.Names();
        auto load = ConfigLoader(game.configDir, &names).Load<ListDataSpawnLevel>("spawn_levels.json");
        if (!load) throw std::runtime_error(load.error->what());
        sources = *load.record;
    }
};

// Loaded on first use and dropped before the engine context goes: the templates live in it.
std::unique_ptr<Content> s_Content;
Content& Shipped() {
    if (!s_Content) s_Content = std::make_unique<Content>();
    return *s_Content;
}

double s_OneCoreSpeed = 0;

// CPU seconds of this process and of the workers it has waited for.
double CpuSeconds() {
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + 1e-6 * double(t.tv_usec); };
    rusage self{}, workers{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &workers);
    return seconds(self.ru_utime) + seconds(self.ru_stime) + seconds(workers.ru_utime) +
           seconds(workers.ru_stime);
}

void BM_GenerateLevels(benchmark::State& state) {
    const int jobs = state.range(0) == 0 ? WorkerPool::Cores() : int(state.range(0));
    const GeneratorWorld world(Shipped().sources, GenerateSettings{}, Shipped().game.config->physicsSolver);
    const size_t levels = size_t(jobs * LEVELS_PER_WORKER);
    double simulated = 0, real = 0, cpu = 0;
    for (auto _ : state) {
        const double cpuStart = CpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        const auto answers = WorkerPool::Map(
            levels, jobs, [&](size_t i) { return std::to_string(world.Make(int(i) + 1).simulated); });
        real += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += CpuSeconds() - cpuStart;
        for (const std::string& a : answers) simulated += std::atof(a.c_str());
    }
    const double speed = simulated / real;
    if (jobs == 1) s_OneCoreSpeed = speed;
    state.counters["jobs"] = jobs;
    state.counters["levels_per_s"] = double(levels) * double(state.iterations()) / real;
    state.counters["sim_s_per_real_s"] = speed;
    state.counters["sim_s_per_real_s_per_core"] = speed / jobs;
    if (s_OneCoreSpeed > 0) state.counters["speed_up_per_core"] = speed / s_OneCoreSpeed / jobs;
    // Where a poor speed-up comes from: the same CPU per simulated second on one core and on
    // all means the workers do not slow each other down (no shared files, locks or memory
    // traffic); a busy share under 1 is time the cores were not running a worker (idle at
    // the end of the run, or taken by other programs on a loaded machine).
    state.counters["cpu_s_per_sim_s"] = simulated > 0 ? cpu / simulated : 0;
    state.counters["cores_busy_share"] = cpu / (real * jobs);
}
// One core first: the all-core run reports its speed-up against it.
BENCHMARK(BM_GenerateLevels)->Arg(1)->Arg(0)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Context context;
    engine::ContextScope scope(context);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    engine::SceneManager::ResetAll();  // the scene lets go of the templates first
    s_Content.reset();
    return 0;
}
