#pragma once
#include <functional>
#include <string>

namespace engine {

/// The running application as the game sees it.
class Application {
  public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    static const std::string& version();
    static const std::string& productName();
    static const std::string& identifier();
    /// Inside the authoring environment (setting "app.authoring"; off in the shipped game).
    static bool isEditor();
    static bool isPlaying();
    static bool isFocused();

    /// Asks the runner to stop after this frame; the quit notice goes out first.
    static void Quit();
    static bool QuitRequested();

    /// Runner side: the notices reach every behaviour through this sink (the host installs it).
    struct Notices {
        std::function<void(bool)> pause;
        std::function<void()> quit;
    };
    static void InstallNotices(Notices notices);
    /// Sends the pause (true) or resume (false) notice, once per change.
    static void NotifyPause(bool paused);
    /// Sends the quit notice once.
    static void NotifyQuit();
};

}  // namespace engine
