// One frame of the real game drawn with OpenGL (llvmpipe here) once a level's tube is full:
// the pile holding still, and the view turning a little every frame so nothing drawn
// before can be kept. The balls fall on the null backend; only the measured frames draw.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/physics/Physics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/time/Application.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "engine/ui/EventSystem.h"
#include "framework/Pool.h"
#include "gameplay/Ball.h"
#include "gameplay/Level.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "gameplay/flow/GamePlayGroup.h"
#include "scene/assembly/GameScene.h"

namespace {

class FullTube {
  public:
    explicit FullTube(int startLevel) {
        char pattern[] = "/tmp/plumbix-bench-balls-XXXXXX";
        m_Dir = mkdtemp(pattern);
        engine::Settings::Set("app.dataDir", m_Dir.string());
        engine::Settings::Set("app.headless", "true");
        engine::Settings::Set("services.timeServerHost", "http://127.0.0.1:9");
        engine::Settings::Set("services.locationHost", "http://127.0.0.1:9");
        engine::PreferenceStore::OpenInstance(m_Dir / engine::PreferenceStore::FILE_NAME);
        engine::Application::ResetForTests();
        engine::Physics::ResetForTests();
        engine::EventSystem::ResetForTests();
        engine::Host::Options options;
        options.virtualClock = true;
        m_Host = std::make_unique<engine::Host>(options);
        engine::EventSystem::Install(m_Host->loop());
        if (auto error = scene::BuildGameScene({PLUMBIX_ASSETS_DIR, startLevel})) Fail(*error);
        m_Host->Frame();
    }
    ~FullTube() {
        scene::ResetGameScene();
        m_Host.reset();
        engine::EventSystem::ResetForTests();
        std::error_code ec;
        std::filesystem::remove_all(m_Dir, ec);
    }

    /// Every button held until its balls are out, then the pile settles.
    void Fill() {
        GamePlayGroup* play = Pool::Find<GamePlayGroup>();
        for (const auto& button : play->ButtonRow()->listBtn) {
            if (button->gameObject().activeInHierarchy()) button->Press();
        }
        for (int frame = 0; frame < 60 * 30; ++frame) m_Host->Frame();
    }
    /// The level's balls, and how many of them are of a shape set (not plain round balls).
    static std::pair<int, int> Balls() {
        const std::vector<Ball*> balls = Pool::Find<GamePlayGroup>()->currentLevel->ListBalls();
        int shaped = 0;
        for (const Ball* b : balls) shaped += b->typeShape != TypeShape::Default ? 1 : 0;
        return {int(balls.size()), shaped};
    }
    void StartDrawing() {
        engine::RendererOptions o;
        o.hidden = true;
        o.vsync = false;
        std::string error;
        if (!engine::Renderer::Init(engine::Backend::GL, o, &error)) Fail("no GL: " + error);
        engine::Application::SetTargetFrameRate(0);  // the frame's cost, not the pacing
        for (int i = 0; i < 10; ++i) Frame();        // shaders compiled, caches filled
    }
    void Frame() {
        m_Host->Frame();
        engine::Renderer::Finish();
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
    [[noreturn]] static void Fail(const std::string& why) {
        engine::Log::Error(why);
        std::abort();
    }
    std::filesystem::path m_Dir;
    std::unique_ptr<engine::Host> m_Host;
    float m_Nudge = 0.05f;
};

// Arguments: the level (28: 80 round balls; 35, a bonus level: animals), whether the view moves.
void BM_FullTubeFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    FullTube tube(int(state.range(0)));
    tube.Fill();
    const auto [balls, shaped] = FullTube::Balls();
    tube.StartDrawing();
    const bool moving = state.range(1) != 0;
    for (auto _ : state) {
        if (moving) tube.NudgeView();
        tube.Frame();
    }
    state.counters["balls"] = balls;
    state.counters["shaped"] = shaped;
}
BENCHMARK(BM_FullTubeFrame)
    ->ArgNames({"level", "moving"})
    ->Args({28, 0})
    ->Args({28, 1})
    ->Args({35, 1})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()  // llvmpipe draws on its own threads
    ->UseRealTime()
    ->Iterations(60)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
