#include <iostream>

#include "app/AppModes.h"
#include "app/AppOptions.h"
#include "app/AssetsDir.h"
#include "engine/context/Context.h"

int main(int argc, char** argv) {
    // The command line's own context (--version reads the settings); each mode starts its
    // game in a context of the game's own.
    engine::Context context;
    engine::ContextScope scope(context);
    app::AppOptions options;
    if (int code = app::ParseOptions(argc, argv, options); code >= 0) return code;

    std::string error;
    const std::filesystem::path assets = app::FindAssets(options.assets, &error);
    if (assets.empty()) {
        std::cerr << "plumbix: " << error << '\n';
        return app::EXIT_USAGE;
    }

    if (!options.screenshot.empty()) return app::RunScreenshot(options, assets);
    if (options.autoplay > 0) return app::RunAutoplay(options, assets);
    if (!options.script.empty()) return app::RunScript(options, assets);
    return app::RunWindow(options, assets);
}
