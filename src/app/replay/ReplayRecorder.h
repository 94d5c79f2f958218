#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/replay/ReplayTape.h"
#include "engine/platform/Result.h"

namespace app {

class GameSession;

/// Writes a replay of the game in the current engine context as it runs: the head and the
/// data dir's files at once, then every frame's clock and what came from outside with it
/// (written every few seconds, so a crash loses little), and at the end the state reached.
class ReplayRecorder {
  public:
    /// Opens `path` and writes the start; call in the game's context before the game starts,
    /// so its first frames are recorded too.
    static engine::Result<std::unique_ptr<ReplayRecorder>> Begin(const std::string& path, TapeHeader header);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    /// A direct call of the runner on the game, between two frames.
    void Action(TapeEvent::Action action, std::vector<std::string> words);
    /// Writes what is left and the end: the digest of `session`'s state and of the logs.
    /// Fails when any part of the file could not be written.
    engine::Status Finish(const GameSession& session);

    /// Keys, salts and passwords: a recording leaves them out, so a shared replay carries no
    /// secret; its replay is given them again with `--config` when the run changed them.
    static constexpr const char* SECRET_SETTINGS[] = {"secure.passPhrase", "secure.passPhrase2",
                                                      "secure.salt",       "devmenu.password",
                                                      "ads.sdkKey",        "services.facebookClientToken"};

    /// The game's settings as a recording keeps them: paths, commands and secrets left out.
    static std::map<std::string, std::string> KeptSettings(const std::map<std::string, std::string>& all);
    static bool IsSecretSetting(std::string_view key);

  private:
    ReplayRecorder(std::string path, int fd);
    void InstallTap();
    void OnNotice(int notice, bool inFrame);
    void OnInput();
    void OnAnswer(std::uint32_t serial, int status, const std::string& body, const std::string& error);
    void Write(const std::string& bytes);
    void Flush();
    void Fail(const std::string& why);

    std::string m_path;
    int m_fd;                         // each section goes out in one write, so a kill leaves whole sections
    std::vector<TapeFrame> m_frames;  // not yet written
    std::vector<TapeEvent> m_pending;
    std::int64_t m_written = 0;     // frames written
    int m_width = 0, m_height = 0;  // the screen as last recorded
    bool m_inPoll = false;
    std::string m_error;
};

}  // namespace app
