// One frame of the real game drawn with OpenGL (llvmpipe here) once a level's tube is full:
// the pile holding still, and the view turning a little every frame so nothing drawn
// before can be kept. The balls fall on the null backend; only the measured frames draw.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "../support/BenchMain.h"
#include "BenchGame.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "gameplay/Ball.h"

namespace {

/// The game with a full tube, drawn with OpenGL once the balls have fallen on the null backend.
class FullTube : public bench::BenchGame {
  public:
    using BenchGame::BenchGame;

    struct Count {
        int balls = 0;
        int shaped = 0;  ///< of a shape set (not plain round balls)
        int inTube = 0;
    };
    /// The level's balls: how many, how many shaped, how many stand in the tube.
    static Count Balls() {
        Count c;
        for (Ball* b : Pool::Find<GamePlayGroup>()->currentLevel->ListBalls()) {
            ++c.balls;
            c.shaped += b->typeShape != TypeShape::Default ? 1 : 0;
            c.inTube += b->IsInTube() ? 1 : 0;
        }
        return c;
    }
    /// Turns the level's camera (the main camera follows it) by a hair, back and forth.
    void NudgeView() {
        engine::Camera* camera = Pool::Find<GamePlayGroup>()->currentLevel->levelCam.Get();
        if (!camera) Fail("no level camera");
        m_Nudge = -m_Nudge;
        engine::Transform& t = camera->transform();
        t.SetRotation(t.rotation() * engine::math::Euler({0.f, m_Nudge, 0.f}));
    }

  private:
    float m_Nudge = 0.05f;
};

// Arguments: the level (28: 80 round balls; 35, a bonus level: animals), whether the view moves,
// how many balls its buttons drop (0: the level's own; else a tube filled with its two
// smallest sizes and let settle, as a player's full tube rests), and whether the tube's camera
// spares what the balls' camera covers (0: shades it all, the same run's "before").
// Goal: 12 ms for 300 balls.
void BM_FullTubeFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    FullTube tube(int(state.range(0)));
    if (state.range(2) > 0)
        tube.FillTo(int(state.range(2)));
    else
        tube.DropEverything();
    const FullTube::Count count = FullTube::Balls();
    tube.StartDrawing(state.range(3) != 0);
    const bool moving = state.range(1) != 0;
    for (auto _ : state) {
        if (moving) tube.NudgeView();
        tube.Frame();
    }
    state.counters["balls"] = count.balls;
    state.counters["shaped"] = count.shaped;
    state.counters["in_tube"] = count.inTube;
    state.counters["awake"] = FullTube::AwakeBalls();  // after the measured frames
    state.counters["goal_ms_300"] = 12;
}
BENCHMARK(BM_FullTubeFrame)
    ->ArgNames({"level", "moving", "balls", "spare"})
    ->Args({28, 0, 0, 1})
    ->Args({28, 1, 0, 1})
    ->Args({35, 1, 0, 1})
    ->Args({28, 0, 300, 1})
    ->Args({28, 1, 300, 1})
    ->Args({28, 1, 300, 0})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()  // llvmpipe draws on its own threads
    ->UseRealTime()
    ->Iterations(60)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

PLUMBIX_BENCHMARK_MAIN()
