// Physics cost as the game meets it: a step with 50/150/300 settled balls in a tube, the
// wrapper against a plain Bullet loop with 300 awake balls, and filling a tube until the
// pile sleeps. Counters give milliseconds and the share of a 60 fps frame (16.7 ms).
//
//   bench_physics                 Google Benchmark run
//   bench_physics --fixed-run     one fixed run for instruction counting (callgrind)
//   bench_physics --depths N SEED one pile of N balls: settle time and its deepest contacts
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "PlainBulletScene.h"
#include "TubeScene.h"
#include "engine/context/Context.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr double FRAME_MS = 1000.0 / 60.0;
using Clock = std::chrono::steady_clock;

/// What the game's ball does on contact, reduced to a count: makes the wrapper track contacts.
struct ContactCounter final : engine::Behaviour {
    int contacts = 0;
    void OnCollisionEnter(const engine::Collision&) override { ++contacts; }
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

void ReportMs(benchmark::State& state, const char* name, double ms) {
    state.counters[name] = ms;
    state.counters[std::string(name) + "_frame_share"] = ms / FRAME_MS;
}

// Second argument 1: every ball has a collision handler (the game's case).
void BM_StepSettled(benchmark::State& state) {
    const int count = int(state.range(0));
    bench::TubeScene scene;
    scene.Fill(count);
    const float slept = scene.Settle(30.f);
    if (state.range(1)) {
        for (engine::GameObject* b : scene.balls()) b->AddComponent<ContactCounter>();
    }
    std::vector<double> steps;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine::Physics::Simulate(bench::TubeScene::STEP);
        steps.push_back(Ms(t0, Clock::now()));
    }
    ReportMs(state, "step_ms", Median(steps));
    state.counters["asleep"] = scene.AllAsleep() ? 1 : 0;
    state.counters["settle_s"] = slept;
}
BENCHMARK(BM_StepSettled)
    ->Args({50, 0})
    ->Args({150, 0})
    ->Args({300, 0})
    ->Args({300, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(400);

// The same settled pile of 300, every ball kept awake, stepped by the wrapper and by a plain
// Bullet loop in turn so both see the same machine load. Second argument 1: every ball has a
// collision handler, as the game's balls do, so the wrapper tracks their contacts.
void BM_StepAwakeAgainstPlainBullet(benchmark::State& state) {
    const int count = int(state.range(0));
    bench::TubeScene scene;
    scene.Fill(count);
    scene.Settle(30.f);
    if (state.range(1)) {
        for (engine::GameObject* b : scene.balls()) b->AddComponent<ContactCounter>();
    }
    std::vector<bench::PlainBulletScene::Ball> balls;
    for (engine::GameObject* b : scene.balls()) {
        balls.push_back({b->transform().position(), b->transform().rotation(),
                         b->GetComponent<engine::SphereCollider>()->radius()});
    }
    bench::PlainBulletScene plain(balls, bench::TubeScene::INNER_RADIUS, bench::TubeScene::HEIGHT,
                                  bench::TubeScene::WALL, true, engine::Physics::solverSettings());
    // Never sleeping: the material change reaches every ball.
    scene.ballMaterial()->linearSleepThreshold = 0.f;
    scene.ballMaterial()->angularSleepThreshold = 0.f;
    for (engine::GameObject* b : scene.balls()) b->GetComponent<engine::Rigidbody>()->WakeUp();
    std::vector<engine::Vector3> poses;
    std::vector<double> wrapper, bullet;
    for (auto _ : state) {
        auto t0 = Clock::now();
        engine::Physics::Simulate(bench::TubeScene::STEP);
        auto t1 = Clock::now();
        plain.Step(bench::TubeScene::STEP);
        plain.ReadPoses(poses);
        auto t2 = Clock::now();
        wrapper.push_back(Ms(t0, t1));
        bullet.push_back(Ms(t1, t2));
    }
    int awake = 0;
    for (engine::GameObject* b : scene.balls())
        awake += b->GetComponent<engine::Rigidbody>()->IsSleeping() ? 0 : 1;
    const double w = Median(wrapper), p = Median(bullet);
    ReportMs(state, "wrapper_ms", w);
    ReportMs(state, "plain_ms", p);
    state.counters["ratio"] = p > 0 ? w / p : 0;
    state.counters["awake"] = awake;
    state.counters["goal_ms_300"] = 5;
}
BENCHMARK(BM_StepAwakeAgainstPlainBullet)
    ->Args({50, 1})
    ->Args({150, 1})
    ->Args({300, 0})
    ->Args({300, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

// Filling a tube one ball every 0.1 s, then stepping until every ball sleeps; how deep the
// resting contacts press in (the goal: under 2 % of the smallest radius, 0.004). Second
// argument 0: Bullet's default solving, the game's until its levels are fitted anew.
void BM_FillAndSettle(benchmark::State& state) {
    const int count = int(state.range(0));
    const engine::SolverSettings solver =
        state.range(1) ? engine::SolverSettings::Resting() : engine::SolverSettings{};
    double settle = 0, escaped = 0;
    bench::TubeScene::Depths depths;
    for (auto _ : state) {
        bench::TubeScene scene(uint32_t(state.iterations() + 1), solver);
        scene.Fill(count);
        settle = scene.Settle(20.f);
        depths = scene.Penetration();
        escaped = scene.Escaped();
    }
    state.counters["settle_s"] = settle;  // simulated seconds after the last drop, -1: never
    state.counters["penetration_max"] = depths.deepest;
    state.counters["penetration_median"] = depths.median;
    state.counters["penetration_max_of_smallest_r"] = depths.deepest / bench::TubeScene::RADII[3];
    state.counters["escaped"] = escaped;
}
BENCHMARK(BM_FillAndSettle)
    ->Args({150, 1})
    ->Args({300, 1})
    ->Args({150, 0})
    ->Args({300, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A small fixed amount of work whose instruction count is stable: 50 balls dropped and
// settled, then 100 steps of the settled pile.
int FixedRun() {
    bench::TubeScene scene;
    scene.Fill(50);
    const float slept = scene.Settle(20.f);
    for (int i = 0; i < 100; ++i) engine::Physics::Simulate(bench::TubeScene::STEP);
    std::printf("fixed run: 50 balls, asleep after %.2f s, all asleep %d\n", slept,
                scene.AllAsleep() ? 1 : 0);
    return 0;
}

}  // namespace

// One pile of `count` balls from `seed`: settle time and where its deepest contacts are.
int DepthReport(int count, uint32_t seed) {
    bench::TubeScene scene(seed);
    scene.Fill(count);
    const float slept = scene.Settle(20.f);
    const bench::TubeScene::Depths depths = scene.Penetration();
    std::printf("%d balls, seed %u: asleep after %.2f s, deepest %.4f, median %.4f, escaped %d\n", count,
                seed, slept, depths.deepest, depths.median, scene.Escaped());
    std::vector<engine::PenetratingContact> contacts;
    engine::Physics::Penetrations(contacts);
    std::sort(contacts.begin(), contacts.end(),
              [](const auto& x, const auto& y) { return x.depth > y.depth; });
    auto radius = [](const engine::Collider* c) {
        const auto* s = c->gameObject().GetComponent<engine::SphereCollider>();
        return s ? s->radius() : 0.f;  // 0: the tube
    };
    for (size_t i = 0; i < contacts.size() && i < 10; ++i) {
        const auto& c = contacts[i];
        std::printf("  %.4f  radii %.1f / %.1f  at height %.2f, %.2f off the axis\n", c.depth, radius(c.a),
                    radius(c.b), c.point.y, std::hypot(c.point.x, c.point.z));
    }
    return 0;
}

int main(int argc, char** argv) {
    engine::Context context;
    engine::ContextScope scope(context);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fixed-run") == 0) return FixedRun();
        if (std::strcmp(argv[i], "--depths") == 0 && i + 2 < argc)
            return DepthReport(std::atoi(argv[i + 1]), uint32_t(std::atoi(argv[i + 2])));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
