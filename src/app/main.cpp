#include <cstdio>

#include "app/AppOptions.h"
#include "app/HostDemo.h"
#include "engine/time/Settings.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    if (int code = app::ParseOptions(argc, argv, options); code >= 0) return code;
    for (const std::string& kv : options.config) engine::Settings::ParseAssignment(kv);
    if (!options.dataDir.empty()) engine::Settings::Set("app.dataDir", options.dataDir);
    if (options.headless) engine::Settings::Set("app.headless", "true");

    std::printf("plumbix: the game is being assembled; running the host demo.\n");
    return app::RunHostDemo(options.autoplay > 0 ? 2.0 * options.autoplay : 6.0, options.seed);
}
