// The assembled game on the headless host: how long the start takes, and what one frame of a
// level in play costs once every ball of it is in the tube.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/host/Host.h"
#include "engine/physics/Physics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/time/Application.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "engine/ui/EventSystem.h"
#include "framework/Pool.h"
#include "gameplay/Level.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "gameplay/flow/GamePlayGroup.h"
#include "scene/assembly/GameScene.h"

namespace {

/// One game on a fresh data dir, started as the program starts it.
class Game {
  public:
    explicit Game(int startLevel) {
        char pattern[] = "/tmp/plumbix-bench-XXXXXX";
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
        if (auto error = scene::BuildGameScene({PLUMBIX_ASSETS_DIR, startLevel})) {
            engine::Log::Error(*error);
            std::abort();
        }
        m_Host->Frame();
    }
    ~Game() {
        scene::ResetGameScene();
        m_Host.reset();
        engine::EventSystem::ResetForTests();
        std::error_code ec;
        std::filesystem::remove_all(m_Dir, ec);
    }
    void Frame() { m_Host->Frame(); }
    /// Every button held at once and never let go (no win check), then the pile settles.
    int DropEverything() {
        BottomButtonGroup* row = Pool::Find<GamePlayGroup>()->ButtonRow();
        for (const auto& button : row->listBtn) {
            if (button->gameObject().activeInHierarchy()) button->Press();
        }
        for (int frame = 0; frame < 60 * 30; ++frame) Frame();
        return int(Pool::Find<GamePlayGroup>()->currentLevel->ListBalls().size());
    }

  private:
    std::filesystem::path m_Dir;
    std::unique_ptr<engine::Host> m_Host;
};

void BM_GameStartUp(benchmark::State& state) {
    engine::Log::SetEcho(false);
    for (auto _ : state) Game game(0);
}
BENCHMARK(BM_GameStartUp)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    Game game(int(state.range(0)));
    const int balls = game.DropEverything();
    for (auto _ : state) game.Frame();
    state.counters["level"] = double(state.range(0));
    state.counters["balls"] = balls;
}
BENCHMARK(BM_LevelFrame)->Arg(1)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
