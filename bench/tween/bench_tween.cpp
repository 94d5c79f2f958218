// The cost of advancing tweens one frame, against how many are running: transform tweens
// looping without end, half on real time, plus looping sequences with callbacks.
#include <benchmark/benchmark.h>

#include <vector>

#include "../support/BenchMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

void BM_TweenFrame(benchmark::State& state) {
    // A context per run keeps the endless tweens made below out of the next run's count.
    Context context;
    ContextScope scope(context);
    const int count = int(state.range(0));
    int ticks = 0;
    for (int i = 0; i < count; ++i) {
        Transform& t = GameObject::Create("t")->transform();
        // One object in four gets a sequence, the rest a scale tween: 100 objects give 25 and 75,
        // and 50 of those 75 (even i) pass true to SetUpdate.
        if (i % 4 == 3) {
            Sequence s = Tween::Sequence();
            s.Append(Tween::DOLocalMoveY(t, 1.f, 0.5f)).AppendCallback([&ticks] { ++ticks; }).SetLoops(-1);
        } else {
            Tween::DOScale(t, 1.2f, 0.3f).SetLoops(-1, LoopType::Yoyo).SetUpdate(i % 2 == 0);
        }
    }
    TweenManager& m = TweenManager::Instance();
    // Both time arguments are 1/60 s, so a 0.3 s scale leg spans about 18 iterations.
    for (auto _ : state) m.Update(1.f / 60.f, 1.f / 60.f);
    benchmark::DoNotOptimize(ticks);
    // Counts objects, so a sequence with its inner tween and callback is one item.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000)->Arg(10000);

void BM_TweenCreateAndFinish(benchmark::State& state) {
    float v = 0.f;
    TweenManager& m = TweenManager::Instance();
    for (auto _ : state) {
        // v is never reset, so once it reaches 1 later tweens start at their end value.
        Tween::To([&v] { return v; }, [&v](float n) { v = n; }, 1.f, 0.f);
        m.Update(1.f / 60.f, 1.f / 60.f);
    }
    benchmark::DoNotOptimize(v);
}
BENCHMARK(BM_TweenCreateAndFinish);

}  // namespace

PLUMBIX_BENCHMARK_MAIN()
