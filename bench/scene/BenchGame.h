#pragma once
// The assembled game on the headless host with a virtual clock, on a fresh data dir and the
// real assets, started as the program starts it. Shared by the scene benchmarks.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/context/Context.h"
#include "engine/host/Host.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Renderer.h"
#include "engine/time/Application.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "engine/ui/EventSystem.h"
#include "framework/Pool.h"
#include "gameplay/Ball.h"
#include "gameplay/Level.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "gameplay/buttons/ButtonSpawnBall.h"
#include "gameplay/flow/GamePlayGroup.h"
#include "scene/assembly/GameScene.h"
#include "services/consent/IConsentService.h"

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
        // A player who answered the consent question before: the level starts at once.
        engine::PreferenceStore::Instance().SetInt(Korvo::IConsentService::IS_ACCEPT_CONSENT, 1);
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

    /// From now on frames are drawn with OpenGL in a hidden window, unpaced; the first ten
    /// (shaders compiled, caches filled) are run here.
    /// `spare`: the renderer leaves unshaded what later cameras' balls cover (its default).
    void StartDrawing(bool spare = true) {
        engine::RendererOptions o;
        o.hidden = true;
        o.spareCoveredPixels = spare;
        o.vsync = false;
        std::string error;
        if (!engine::Renderer::Init(engine::Backend::GL, o, &error)) Fail("no GL: " + error);
        engine::Application::SetTargetFrameRate(0);  // the frame's cost, not the pacing
        for (int i = 0; i < 10; ++i) Frame();        // shaders compiled, caches filled
    }
    void Frame() {
        HostFrame();
        engine::Renderer::Finish();
    }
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

    /// A full tube that settles, as a player fills one: the two smallest sizes on the level's
    /// buttons hold `total` balls between them (two of the smallest to one of the next), the
    /// other buttons none; all held at once, then play goes on until every ball is dropped and
    /// the pile has gone to sleep (at most two minutes). Returns how many balls the level holds.
    int FillTo(int total) {
        std::vector<ButtonSpawnBall*> active = ShownButtons();
        std::sort(active.begin(), active.end(), [](ButtonSpawnBall* a, ButtonSpawnBall* b) {
            return int(a->ball->ballSize) > int(b->ball->ballSize);  // smallest first
        });
        for (ButtonSpawnBall* button : active) button->SetBallCount(0);
        if (active.size() == 1) {
            active[0]->SetBallCount(total);
        } else {
            active[0]->SetBallCount(total - total / 3);
            active[1]->SetBallCount(total / 3);
        }
        PressEveryButton();
        for (int frame = 0; frame < 60 * 120 && !Settled(active); ++frame) m_Host->Frame();
        return int(Pool::Find<GamePlayGroup>()->currentLevel->ListBalls().size());
    }

    /// How many of the level's balls are awake (moving, or able to).
    static int AwakeBalls() {
        int awake = 0;
        for (Ball* b : Pool::Find<GamePlayGroup>()->currentLevel->ListBalls()) {
            const engine::Rigidbody* body = b->rigidbody();
            awake += body && !body->IsSleeping() ? 1 : 0;
        }
        return awake;
    }

    [[noreturn]] static void Fail(const std::string& why) {
        std::fprintf(stderr, "bench: %s\n", why.c_str());  // the log's echo is off in benchmarks
        engine::Log::Error(why);
        std::abort();
    }

  private:
    static std::vector<ButtonSpawnBall*> ShownButtons() {
        std::vector<ButtonSpawnBall*> shown;
        for (const auto& button : Pool::Find<GamePlayGroup>()->ButtonRow()->listBtn) {
            if (button->gameObject().activeInHierarchy()) shown.push_back(button.Get());
        }
        if (shown.empty()) Fail("no spawn button shown");
        return shown;
    }
    /// Every button has dropped its balls and every ball is asleep.
    static bool Settled(const std::vector<ButtonSpawnBall*>& buttons) {
        for (const ButtonSpawnBall* b : buttons) {
            if (b->ballCount > 0) return false;
        }
        return AwakeBalls() == 0;
    }

    // Each game is a process of its own: a fresh context, current while the game lives.
    engine::Context m_Context;
    engine::ContextScope m_Scope{m_Context};
    std::filesystem::path m_Dir;
    std::unique_ptr<engine::Host> m_Host;
};

}  // namespace bench
