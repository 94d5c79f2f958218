// The UI's per-frame work on the CPU: laying out and building the draw list for a screen of
// N buttons (sliced sprite, label, icon), hit testing a tap, and re-laying a changing label.
#include <benchmark/benchmark.h>

#include <string>

#include "../support/BenchMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"

using namespace engine;

namespace {

/// N buttons in a grid over a 540x960 screen (canvas 1080x1920).
struct Screen {
    GameObject* canvas = nullptr;
    std::vector<Button*> buttons;

    // Builds the whole scene after SceneManager::ResetAll, and the destructor resets it again, so
    // each benchmark run holds only its own buttons. The raw pointers in canvas and buttons are
    // meant for use only while this Screen lives.
    explicit Screen(int n) {
        SceneManager::ResetAll();
        Input::SetScreenSize(540, 960);
        canvas = CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        SpriteDesc body;
        body.width = body.height = 96;
        body.radius = 32;
        body.fill = {0.3f, 0.75f, 0.4f};
        body.lipHeight = 8;
        body.shadowBlur = 12;
        body.shadowOffset = {0, -6};
        SpriteDesc icon;
        icon.shape = "none";
        icon.width = icon.height = 48;
        icon.icon = "star";
        icon.iconScale = 1;
        const int cols = 5;
        for (int i = 0; i < n; ++i) {
            GameObject* go = CreateUIObject("Button", &canvas->transform());
            auto* rt = go->GetComponent<RectTransform>();
            rt->SetSizeDelta({200, 90});
            // Five columns, 220 apart, fill from the left, and each further row sits 100 lower.
            // For i = 7 the column is 2 and the row is 1, which gives x = -440 + 440 = 0 and y =
            // 900 - 100 = 800.
            rt->SetAnchoredPosition({-440.f + float(i % cols) * 220.f, 900.f - float(i / cols) * 100.f});
            auto* img = go->AddComponent<Image>();
            img->sprite = SpriteLibrary::Get(body);
            img->type = Image::Type::Sliced;
            buttons.push_back(go->AddComponent<Button>());
            GameObject* label = CreateUIObject("Label", &go->transform());
            label->GetComponent<RectTransform>()->Stretch({60, 0}, {0, 0});
            auto* t = label->AddComponent<Text>();
            t->text = "Item " + std::to_string(i);
            t->fontSize = 36;
            t->alignment = TextAnchor::MiddleCenter;
            GameObject* ic = CreateUIObject("Icon", &go->transform());
            ic->GetComponent<RectTransform>()->SetAnchoredPosition({-60, 0});
            ic->AddComponent<Image>()->sprite = SpriteLibrary::Get(icon);
        }
    }
    ~Screen() { SceneManager::ResetAll(); }
};

void BM_BuildDrawList(benchmark::State& state) {
    Screen screen(int(state.range(0)));
    UIDrawList list;
    UIRenderer::Build(list);  // warm: glyphs rendered, layouts cached
    for (auto _ : state) {
        UIRenderer::Build(list);
        // Using the vertex data keeps the compiler from discarding the build as work without a
        // result.
        benchmark::DoNotOptimize(list.vertices().data());
    }
    // Read after the timed loop, from the last build: they tell how large the drawn screen is, not
    // how long it took.
    state.counters["batches"] = double(list.batches().size());
    state.counters["triangles"] = double(list.triangleCount());
}
BENCHMARK(BM_BuildDrawList)->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_TapDispatch(benchmark::State& state) {
    Screen screen(int(state.range(0)));
    int clicks = 0;
    for (Button* b : screen.buttons) b->onClick.AddListener([&clicks] { ++clicks; });
    // The target is the centre of the button added last. The rectangle is worked out once, outside
    // the timed loop, because nothing moves between taps.
    const Rect r = screen.buttons.back()->GetComponent<RectTransform>()->ScreenRect();
    const Vector2 p(r.x + r.width / 2, r.y + r.height / 2);
    for (auto _ : state) {
        // One iteration is a complete tap: press and release at the same point, both timed.
        EventSystem::Dispatch({PointerPhase::Down, p});
        EventSystem::Dispatch({PointerPhase::Up, p});
    }
    benchmark::DoNotOptimize(clicks);
}
BENCHMARK(BM_TapDispatch)->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_CounterLabelChange(benchmark::State& state) {
    Screen screen(1);
    // Relies on the child name "Label" that Screen gives to each button's text.
    Text* label = screen.buttons[0]->transform().Find("Label")->GetComponent<Text>();
    int gold = 1000;
    for (auto _ : state) {
        // The number grows on every pass (1000, 1001, ...), so the text is never the same twice
        // and a layout kept from the pass before cannot serve. Asking for layout() then puts the
        // re-laying inside the timing.
        label->text = std::to_string(gold++);
        benchmark::DoNotOptimize(label->layout().glyphs.data());
    }
}
BENCHMARK(BM_CounterLabelChange)->Unit(benchmark::kMicrosecond);

}  // namespace

PLUMBIX_BENCHMARK_MAIN()
