#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace app {

/// How a maker's command (generate, import-csv, measure) begins: --help, its own options
/// parsed by `parse` (which names the --assets option it read, and returns "" or the
/// problem), the assets found, the log kept to errors.
struct MakerStart {
    int exit = -1;  ///< the code to stop with, or -1 to go on
    std::filesystem::path assets;
};
MakerStart StartMakerCommand(const char* name, const char* usage, int argc, char** argv,
                             const std::function<std::string(std::string& assetsOption)>& parse);

}  // namespace app
