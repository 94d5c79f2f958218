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
    int width = 540;  ///< from `size`
    int height = 960;
    std::string dataDir;
    std::string assets;
    unsigned seed = 1;
    std::vector<std::string> config;
    std::string record;  ///< write a replay of the run here
    std::string replay;  ///< play this replay back (headless)
    std::string dump;    ///< the state JSON at the end of the run goes here
};

/// Parses argv; returns the exit code to stop with (0 for --help/--version), or -1 to run.
int ParseOptions(int argc, char** argv, AppOptions& out);

/// "540x960" -> 540, 960; false unless both are whole numbers from 16 to 8192.
bool ParseSize(const std::string& text, int& width, int& height);

}  // namespace app
