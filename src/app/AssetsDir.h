#pragma once
#include <filesystem>
#include <string>

namespace app {

/// Where the game's assets are: `option` (--assets) when given, else an "assets" folder
/// beside the running binary (installs and build trees that copy them), else the source
/// tree's. Empty with `error` set when none of them holds the game configuration.
std::filesystem::path FindAssets(const std::string& option, std::string* error);

/// The folder of the running binary (symlinks resolved).
std::filesystem::path ExecutableDir();

}  // namespace app
