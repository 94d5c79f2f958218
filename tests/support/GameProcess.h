#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/GameInstance.h"
#include "engine/host/Host.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/time/Settings.h"
#include "services/consent/IConsentService.h"
#include "services/time/TimeServerModule.h"
#include "services/time/UserLocationIP.h"

namespace test {

/// The whole game as the program starts it (the same launcher as main), on the engine host
/// with the virtual clock and a fixed seed, its data in one folder, its web services pointed
/// at a closed local port (they answer nothing). Each start is a new process on the same
/// data: a fresh engine context, current on this thread until Stop; the preference store is
/// opened again.
class GameProcess {
  public:
    /// The running game's host (null while stopped).
    engine::Host* host = nullptr;

    explicit GameProcess(std::filesystem::path dataDir) : m_dataDir(std::move(dataDir)) {}
    ~GameProcess() { Stop(); }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// The shipped game drawn by GL into a hidden offscreen window of `width` x `height`.
    std::optional<std::string> StartOffscreen(int width, int height) {
        engine::Host::Options options;
        options.backend = engine::Backend::GL;
        options.renderer.width = width;
        options.renderer.height = height;
        options.renderer.hidden = true;
        options.renderer.videoDriver = "offscreen";
        return Start(options, std::filesystem::path(PLUMBIX_SOURCE_DIR) / "assets");
    }

    /// Starts the host with `options` (on the virtual clock with seed 7) and builds the game
    /// scene from `assets`; the error when the renderer or the game does not start.
    std::optional<std::string> Start(engine::Host::Options options, const std::filesystem::path& assets,
                                     int startLevel = 0) {
        Stop();
        m_game = std::make_unique<app::GameInstance>(Settings());
        // A player who answered the consent question before: the game starts at once.
        if (m_consented) {
            engine::PreferenceStore::Instance().SetInt(Korvo::IConsentService::IS_ACCEPT_CONSENT, 1);
            engine::PreferenceStore::Instance().Save();
        }
        app::GameHost::Options h;
        h.seed = 7;
        h.devGui = false;  // the tests that want the developer GUI start it themselves
        h.backend = options.backend;
        h.width = options.renderer.width;
        h.height = options.renderer.height;
        h.hidden = options.renderer.hidden;
        h.videoDriver = options.renderer.videoDriver;
        std::optional<std::string> error = m_game->Start(h, {assets, startLevel}, false);
        if (m_game->started()) host = &m_game->host().host();
        return error;
    }
    /// The process ends without a quit notice (what was not saved is lost).
    void Stop() {
        host = nullptr;
        if (!m_game) return;
        // The settings outlive the process, as a command line and a settings file do.
        const std::map<std::string, std::string> kept = engine::Settings::All();
        m_game->Kill();
        m_game.reset();
        engine::Settings::Clear();
        for (const auto& [key, value] : kept) engine::Settings::Set(key, value);
    }
    /// The running game (null while stopped).
    app::GameInstance* game() { return m_game.get(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) host->Frame(1.0 / 60.0);
    }
    void Run(double seconds) { Frames(int(seconds * 60.0 + 0.5)); }

    /// Starts from now on ask for consent as a new player's first launch does.
    void AskConsent() { m_consented = false; }

  private:
    bool m_consented = true;
    /// The settings of the test's context, and the data dir and closed web services on top.
    std::map<std::string, std::string> Settings() const {
        std::map<std::string, std::string> s = engine::Settings::All();
        s["app.dataDir"] = m_dataDir.string();
        s["app.headless"] = "true";
        for (const char* key : WEB_SERVICES) s[key] = "http://127.0.0.1:9";
        return s;
    }

    static constexpr const char* WEB_SERVICES[] = {Korvo::TimeServerModule::HOST_SETTING,
                                                   Korvo::UserLocationIP::HOST_SETTING};
    std::filesystem::path m_dataDir;
    std::unique_ptr<app::GameInstance> m_game;
};

}  // namespace test
