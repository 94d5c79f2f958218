#pragma once
#include <string>
#include <vector>

namespace app {

/// The command line of plumbix.
struct AppOptions {
    bool headless = false;
    int autoplay = 0;
    std::string script;
    std::string screenshot;
    int level = 0;
    double after = 0;
    std::string size = "540x960";
    std::string dataDir;
    std::string assets;
    unsigned seed = 1;
    std::vector<std::string> config;
};

/// Parses argv; returns the exit code to stop with (0 for --help/--version), or -1 to run.
int ParseOptions(int argc, char** argv, AppOptions& out);

}  // namespace app
