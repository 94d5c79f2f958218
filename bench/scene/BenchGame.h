#pragma once
// The assembled game on the headless host with a virtual clock, on a fresh data dir and the
// real assets, started as the program starts it. Shared by the scene benchmarks.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/context/Context.h"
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

namespace bench {

class BenchGame {
  public:
    explicit BenchGame(int startLevel) {
        char pattern[] = "/tmp/plumbix-bench-XXXXXX";
        m_Dir = mkdtemp(pattern);
        engine::Settings::Set("app.dataDir", m_Dir.string());
        engine::Settings::Set("app.headless", "true");
        engine::Settings::Set("services.timeServerHost", "http://127.0.0.1:9");
        engine::Settings::Set("services.locationHost", "http://127.0.0.1:9");
        engine::PreferenceStore::OpenInstance(m_Dir / engine::PreferenceStore::FILE_NAME);
        engine::Host::Options options;
        options.virtualClock = true;
        m_Host = std::make_unique<engine::Host>(options);
        engine::EventSystem::Install(m_Host->loop());
        if (auto error = scene::BuildGameScene({PLUMBIX_ASSETS_DIR, startLevel})) Fail(*error);
        m_Host->Frame();
    }
    ~BenchGame() {
        m_Host.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_Dir, ec);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    void HostFrame() { m_Host->Frame(); }

    /// Every button held at once and never let go (no win check), then 30 s for the pile to
    /// settle. Returns how many balls the level holds.
    int DropEverything() {
        PressEveryButton();
        for (int frame = 0; frame < 60 * 30; ++frame) m_Host->Frame();
        return int(Pool::Find<GamePlayGroup>()->currentLevel->ListBalls().size());
    }

    /// Every button held at once and never let go.
    static void PressEveryButton() {
        BottomButtonGroup* row = Pool::Find<GamePlayGroup>()->ButtonRow();
        for (const auto& button : row->listBtn) {
            if (button->gameObject().activeInHierarchy()) button->Press();
        }
    }

    [[noreturn]] static void Fail(const std::string& why) {
        engine::Log::Error(why);
        std::abort();
    }

  private:
    // Each game is a process of its own: a fresh context, current while the game lives.
    engine::Context m_Context;
    engine::ContextScope m_Scope{m_Context};
    std::filesystem::path m_Dir;
    std::unique_ptr<engine::Host> m_Host;
};

}  // namespace bench
