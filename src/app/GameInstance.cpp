/*
 * Turns the command line into settings and runs one game's life on them. The constructor enters
 * the instance's own context and installs the settings, Start then builds the host and the scene,
 * and Kill or the destructor takes them down. The session is built on the host, so it is released
 * first each time. Start, Kill and the destructor make the context current again before touching
 * the game.
 */
#include "app/GameInstance.h"

#include "app/AppOptions.h"
#include "app/LiveSession.h"
#include "engine/core/Scene.h"
#include "engine/time/Settings.h"
#include "game/GameLayers.h"
#include "scene/assembly/GameScene.h"

namespace app {
// Later writes win: a --config entry can replace app.seed or app.headless, but app.assets, and
// app.dataDir when given, are written after the entries and replace theirs.
std::map<std::string, std::string> LaunchSettings(const AppOptions& o, const std::filesystem::path& assets) {
    std::map<std::string, std::string> settings;
    settings["app.seed"] = std::to_string(o.seed);
    if (o.headless) settings["app.headless"] = "true";
    for (const std::string& kv : o.config) {
        // Splits at the first "=", so "a=b=c" sets a to "b=c". Entries with no "=" or with nothing
        // before it are skipped.
        const size_t eq = kv.find('=');
        if (eq != std::string::npos && eq > 0) settings[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    if (!o.dataDir.empty()) settings["app.dataDir"] = o.dataDir;
    settings["app.assets"] = assets.string();
    return settings;
}

GameInstance::GameInstance(const std::map<std::string, std::string>& settings) : m_scope(m_context) {
    GameLayerTable::Install();
    for (const auto& [key, value] : settings) engine::Settings::Set(key, value);
}

GameInstance::~GameInstance() {
    // The game goes in its own context, whatever this thread made current meanwhile.
    m_context.MakeCurrent();
    m_session.reset();
    m_host.reset();
}

// Clears the scene while the host still exists, which is the reverse of an ordinary end, where the
// host goes with the scene's objects still there.
void GameInstance::Kill() {
    m_context.MakeCurrent();
    engine::SceneManager::ResetAll();
    m_session.reset();
    m_host.reset();
}

// After an error there is no session, so session() may be called only when this returned nullopt.
std::optional<std::string> GameInstance::Start(const GameHost::Options& host, const SessionOptions& session,
                                               bool firstFrame) {
    m_context.MakeCurrent();
    m_session.reset();
    m_host = std::make_unique<GameHost>(host);
    // The backend that came up is compared with the one asked for, because a host whose GL failed
    // still exists, on Null.
    if (host.backend == engine::Backend::GL && m_host->backend() != engine::Backend::GL)
        return "the renderer did not start: " + m_host->renderError();
    if (firstFrame) {
        std::string error;
        m_session = StartSession(*m_host, session, &error);
        if (!m_session) return error;
        return std::nullopt;
    }
    if (std::optional<std::string> failed = scene::BuildGameScene({session.assets, session.startLevel}))
        return failed;
    m_session = std::make_unique<LiveSession>(*m_host);
    return std::nullopt;
}

}  // namespace app
