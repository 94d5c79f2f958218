#pragma once
#include <filesystem>

#include "app/AppOptions.h"

namespace app {

/// Exit codes of plumbix.
enum ExitCode : int {
    EXIT_OK = 0,
    EXIT_FAILED = 1,   ///< a scenario line failed, a level did not end, a screenshot failed
    EXIT_USAGE = 2,    ///< the command line or a file named on it is wrong
    EXIT_NO_GAME = 3,  ///< the game could not start (assets, scene, display)
};

/// The game in a window until it is closed.
int RunWindow(const AppOptions& options, const std::filesystem::path& assets);
/// `--headless --autoplay N`.
int RunAutoplay(const AppOptions& options, const std::filesystem::path& assets);
/// `--headless --script FILE`.
int RunScript(const AppOptions& options, const std::filesystem::path& assets);
/// `--screenshot OUT.png`.
int RunScreenshot(const AppOptions& options, const std::filesystem::path& assets);

}  // namespace app
