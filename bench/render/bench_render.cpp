// Frame time of the demo scene (tube, table, lights with soft shadows, N balls) at 540x960
// on whatever GL the machine has; on llvmpipe run with LP_NUM_THREADS=2 for the goal
// (300 balls within 16.7 ms). Uses the offscreen driver when there is no display.
// BM_RenderFrame: a settled pile (the shadow map is drawn once). BM_RenderFrameMoving:
// every ball moves every frame, so nothing carries over from the frame before.
// BENCH_MSAA, BENCH_SHADOW (map size) and BENCH_NOSHADOW change the renderer's setup,
// BENCH_NOSKINS leaves every ball plain (one draw for all), BENCH_ALLBALLS draws the balls
// that nearer ones hide too.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "../support/BenchMain.h"
#include "engine/core/Scene.h"
#include "engine/host/Host.h"
#include "engine/render/Renderer.h"
#include "engine/render/SphereImpostorRenderer.h"
#include "engine/time/Application.h"
#include "render/RenderDemo.h"

namespace {

void Frames(benchmark::State& state, bool moving) {
    engine::Host host({});
    engine::Application::SetTargetFrameRate(-1);  // no frame limiter while measuring
    engine::RendererOptions ro;
    ro.hidden = true;
    ro.vsync = false;
    if (const char* s = std::getenv("BENCH_MSAA")) ro.msaaSamples = std::atoi(s);
    if (const char* s = std::getenv("BENCH_SHADOW")) ro.shadowMapSize = std::atoi(s);
    ro.hideOccludedBalls = std::getenv("BENCH_ALLBALLS") == nullptr;
    std::string error;
    if (!engine::Renderer::Init(engine::Backend::GL, ro, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::RenderDemo::Options o;
    o.balls = int(state.range(0));
    o.shadows = std::getenv("BENCH_NOSHADOW") == nullptr;
    o.skins = std::getenv("BENCH_NOSKINS") == nullptr;
    engine::RenderDemo::Build(o);
    const std::vector<engine::SphereImpostorRenderer*> balls =
        engine::FindObjectsOfType<engine::SphereImpostorRenderer>();
    for (int i = 0; i < 3; ++i) engine::Renderer::RenderFrame();  // shaders compiled, buffers warm
    engine::Renderer::Finish();
    float nudge = 0.002f;
    for (auto _ : state) {
        if (moving) {
            for (engine::SphereImpostorRenderer* b : balls) b->transform().Translate({0, nudge, 0});
            nudge = -nudge;
        }
        engine::Renderer::RenderFrame();
        engine::Renderer::Finish();
    }
    state.counters["balls"] = double(engine::Renderer::stats().balls);
    state.counters["draws"] = double(engine::Renderer::stats().drawCalls);
    state.counters["hidden"] = double(engine::Renderer::stats().ballsHidden);
    state.counters["castersHidden"] = double(engine::Renderer::stats().castersHidden);
    engine::Renderer::Shutdown();
    engine::SceneManager::ResetAll();
}

void BM_RenderFrame(benchmark::State& state) {
    Frames(state, false);
}
void BM_RenderFrameMoving(benchmark::State& state) {
    Frames(state, true);
}

BENCHMARK(BM_RenderFrame)
    ->Arg(1)
    ->Arg(50)
    ->Arg(150)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_RenderFrameMoving)
    ->Arg(50)
    ->Arg(150)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace

PLUMBIX_BENCHMARK_MAIN()
