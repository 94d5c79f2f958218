#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/GameHost.h"
#include "app/GameSession.h"
#include "app/SessionFactory.h"
#include "engine/context/Context.h"

namespace app {

struct AppOptions;

/// The settings a command line gives its game (seed, headless, data dir, assets, every
/// --config), as the game reads them through engine::Settings.
std::map<std::string, std::string> LaunchSettings(const AppOptions& options,
                                                  const std::filesystem::path& assets);

/// One game as the program starts it: its own engine context, current on this thread while
/// the game lives (the one before comes back at its end), its settings, its host and its
/// scene. main, the scenario runner and the tests start games only through this.
class GameInstance {
  public:
    explicit GameInstance(const std::map<std::string, std::string>& settings = {});
    ~GameInstance();
    GameInstance(const GameInstance&) = delete;
    GameInstance& operator=(const GameInstance&) = delete;

    /// Starts the host and builds the scene; with `firstFrame` the first frame runs too (the
    /// first level is built). The error when the renderer asked for or the game does not start.
    std::optional<std::string> Start(const GameHost::Options& host, const SessionOptions& session,
                                     bool firstFrame = true);

    /// Ends the game as a killed process ends: its objects go before the host could send the
    /// quit notice, so nothing more is saved.
    void Kill();

    engine::Context& context() { return m_context; }
    bool started() const { return m_host != nullptr; }
    GameHost& host() { return *m_host; }
    /// The running game as the runner and the bot see it (after Start).
    GameSession& session() { return *m_session; }

  private:
    engine::Context m_context;
    engine::ContextScope m_scope;
    std::unique_ptr<GameHost> m_host;
    std::unique_ptr<GameSession> m_session;
};

}  // namespace app
