#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/time/Application.h"
#include "engine/time/Settings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScenePointer.h"
#include "engine/ui/UIRenderer.h"
#include "scene/assembly/GameScene.h"
#include "services/consent/IConsentService.h"
#include "services/time/TimeServerModule.h"
#include "services/time/UserLocationIP.h"

namespace test {

/// The whole game as the program starts it, on the engine host with the virtual clock and a
/// fixed seed, its data in one folder, its web services pointed at a closed local port (they
/// answer nothing). A start after a stop is a new process on the same data: everything in
/// memory goes, the preference store is opened again.
class GameProcess {
  public:
    std::unique_ptr<engine::Host> host;

    explicit GameProcess(std::filesystem::path dataDir) : m_dataDir(std::move(dataDir)) {
        engine::Settings::Set("app.dataDir", m_dataDir.string());
        engine::Settings::Set("app.headless", "true");
        for (const char* key : WEB_SERVICES) engine::Settings::Set(key, "http://127.0.0.1:9");
    }
    ~GameProcess() {
        Stop();
        engine::Settings::Erase("app.dataDir");
        engine::Settings::Erase("app.headless");
        for (const char* key : WEB_SERVICES) engine::Settings::Erase(key);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// Starts the host with `options` (on the virtual clock with seed 7) and builds the game
    /// scene from `assets`; the error when the renderer or the game does not start.
    std::optional<std::string> Start(engine::Host::Options options, const std::filesystem::path& assets,
                                     int startLevel = 0) {
        engine::PreferenceStore::OpenInstance(m_dataDir / engine::PreferenceStore::FILE_NAME);
        // A player who answered the consent question before: the game starts at once.
        if (m_consented) engine::PreferenceStore::Instance().SetInt(Korvo::IConsentService::IS_ACCEPT_CONSENT, 1);
        engine::Application::ResetForTests();
        engine::Physics::ResetForTests();
        engine::Input::Reset();
        engine::EventSystem::ResetForTests();
        options.virtualClock = true;
        options.seed = 7;
        host = std::make_unique<engine::Host>(options);
        if (!host->renderError().empty()) return "the renderer did not start: " + host->renderError();
        engine::EventSystem::Install(host->loop());
        engine::ScenePointer::Install();
        // As the game's own host: the interface is drawn over the scene when GL draws.
        if (options.backend == engine::Backend::GL) engine::UIRenderer::Install();
        return scene::BuildGameScene({assets, startLevel});
    }
    /// The process ends without a quit notice (what was not saved is lost).
    void Stop() {
        scene::ResetGameScene();
        host.reset();
        engine::ScenePointer::ResetForTests();
        engine::EventSystem::ResetForTests();
        engine::Input::Reset();
        engine::Physics::ResetForTests();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) host->Frame(1.0 / 60.0);
    }
    void Run(double seconds) { Frames(int(seconds * 60.0 + 0.5)); }

    /// Starts from now on ask for consent as a new player's first launch does.
    void AskConsent() { m_consented = false; }

  private:
    bool m_consented = true;
    static constexpr const char* WEB_SERVICES[] = {Korvo::TimeServerModule::HOST_SETTING,
                                                   Korvo::UserLocationIP::HOST_SETTING};
    std::filesystem::path m_dataDir;
};

}  // namespace test
