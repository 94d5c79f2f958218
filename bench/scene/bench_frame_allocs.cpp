// Heap allocations per steady frame of the whole game with 0, 30 and 300 balls settled in the
// tube, headless and drawn with OpenGL. Two counts: the C++ heap (operator new: the game's and
// the engine's own code; the goal is 0) and malloc from C libraries (the GL driver, SDL and
// Bullet's allocator), reported apart.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "BenchGame.h"

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void __libc_free(void* p);
}

namespace {
std::atomic<long> g_cxx{0}, g_c{0};
}  // namespace

extern "C" {
void* malloc(size_t size) {
    g_c.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    g_c.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
    g_c.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
}

void* operator new(std::size_t size) {
    g_cxx.fetch_add(1, std::memory_order_relaxed);
    if (void* p = __libc_malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    __libc_free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    __libc_free(p);
}

namespace {

// Arguments: balls dropped (their buttons share them out), whether frames are drawn with GL.
void BM_SteadyFrameAllocations(benchmark::State& state) {
    engine::Log::SetEcho(false);
    bench::BenchGame game(28);
    const int balls = state.range(0) > 0 ? game.FillTo(int(state.range(0))) : 0;
    const bool gl = state.range(1) != 0;
    if (gl) game.StartDrawing();
    for (int i = 0; i < 120; ++i) gl ? game.Frame() : game.HostFrame();  // buffers at their steady size
    const long cxx0 = g_cxx.load(), c0 = g_c.load();
    long frames = 0;
    for (auto _ : state) {
        gl ? game.Frame() : game.HostFrame();
        ++frames;
    }
    state.counters["balls"] = balls;
    state.counters["cxx_allocs_per_frame"] = double(g_cxx.load() - cxx0) / double(frames);
    state.counters["goal_cxx_allocs"] = 0;
    state.counters["c_allocs_per_frame"] = double(g_c.load() - c0) / double(frames);
}
BENCHMARK(BM_SteadyFrameAllocations)
    ->ArgNames({"balls", "gl"})
    ->Args({0, 0})
    ->Args({30, 0})
    ->Args({300, 0})
    ->Args({0, 1})
    ->Args({30, 1})
    ->Args({300, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
