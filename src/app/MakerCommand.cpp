/*
 * Shared opening of the maker commands: answers help, parses options through the caller's
 * callback, finds the assets and quiets the log.
 */
#include "app/MakerCommand.h"

#include <iostream>

#include "app/AppModes.h"
#include "app/AssetsDir.h"
#include "engine/time/Log.h"

namespace app {

MakerStart StartMakerCommand(const char* name, const char* usage, int argc, char** argv,
                             const std::function<std::string(std::string& assetsOption)>& parse) {
    MakerStart start;
    // Help is recognised only as the first argument, before `parse` runs.
    if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << usage;
        start.exit = EXIT_OK;
        return start;
    }
    std::string assetsOption;
    std::string error = parse(assetsOption);
    // The assets are looked up only after the options parsed; a failure in either prints the usage
    // and ends in EXIT_USAGE.
    if (error.empty()) start.assets = FindAssets(assetsOption, &error);
    if (!error.empty()) {
        std::cerr << "plumbix " << name << ": " << error << '\n' << usage;
        start.exit = EXIT_USAGE;
        return start;
    }
    engine::Log::SetFilter(engine::LogLevel::Error);
    return start;
}

}  // namespace app
