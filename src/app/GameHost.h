#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/Host.h"

namespace app {

/// The engine host as the game runs on it: the host's frame loop plus the UI's pointer
/// dispatch, the presses that reach 3D objects, the developer GUI, and (with a GL backend)
/// the UI drawn over the cameras.
class GameHost {
  public:
    struct Options {
        bool virtualClock = true;
        unsigned seed = 1;
        engine::Backend backend = engine::Backend::Null;
        int width = 540;
        int height = 960;
        bool hidden = false;      ///< a GL window that is never shown (screenshots)
        bool devGui = true;       ///< the developer GUI (the bot does without)
        std::string videoDriver;  ///< SDL's video driver; empty: SDL's choice
        /// Where a virtual clock's wall clock starts; empty: its fixed date.
        std::optional<std::chrono::system_clock::time_point> wallStart;
    };

    explicit GameHost(const Options& options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    engine::Host& host() { return *m_host; }
    /// One frame (1/60 s on the virtual clock).
    void Frame();
    /// One frame `seconds` after the last on the virtual clock (a window's real step).
    void Frame(double seconds);
    /// The backend drawing: GL when it started, Null when asked for or when GL failed.
    engine::Backend backend() const;
    /// Frames from now on are drawn with OpenGL in a hidden window (offscreen without a
    /// display): a run that needs only its last frame plays headless until then. False, still
    /// headless, with `error` set when GL cannot start.
    bool StartDrawing(std::string* error);
    bool IsVirtual() const { return m_options.virtualClock; }
    const std::string& renderError() const { return m_host->renderError(); }

  private:
    void InstallDevGui();

    Options m_options;
    std::unique_ptr<engine::Host> m_host;
};

}  // namespace app
