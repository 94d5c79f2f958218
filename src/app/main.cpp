#include <iostream>
#include <string_view>

#include "app/AppModes.h"
#include "app/AppOptions.h"
#include "app/AssetsDir.h"
#include "app/GenerateCommand.h"
#include "app/ImportCsvCommand.h"
#include "app/MeasureCommand.h"
#include "app/NotificationsCommand.h"
#include "app/SettingsFile.h"
#include "app/replay/ReplayCommand.h"
#include "engine/context/Context.h"
#include "engine/platform/DataDir.h"
#include "engine/time/Settings.h"

int main(int argc, char** argv) {
    // The command line's own context (--version reads the settings); each mode starts its
    // game in a context of the game's own, and the makers' commands run theirs in this one.
    engine::Context context;
    engine::ContextScope scope(context);
    // The makers' commands take their own options.
    if (argc > 1 && std::string(argv[1]) == "generate") return app::RunGenerate(argc - 1, argv + 1);
    if (argc > 1 && std::string(argv[1]) == "import-csv") return app::RunImportCsv(argc - 1, argv + 1);
    if (argc > 1 && std::string(argv[1]) == "measure") return app::RunMeasure(argc - 1, argv + 1);
    if (argc > 1 && std::string_view(argv[1]) == "notifications")
        return app::RunNotificationsCommand(argc - 1, argv + 1);
    app::AppOptions options;
    if (int code = app::ParseOptions(argc, argv, options); code >= 0) return code;
    // A replay brings its own settings and data: nothing of this machine's data dir is read.
    if (!options.replay.empty()) return app::RunReplay(options);
    engine::Settings::Set("app.seed", std::to_string(options.seed));
    if (options.headless) engine::Settings::Set("app.headless", "true");
    for (const std::string& kv : options.config) engine::Settings::ParseAssignment(kv);
    if (!options.dataDir.empty()) engine::Settings::Set("app.dataDir", options.dataDir);
    // Before anything is read from it: a planted data dir is refused.
    if (engine::Status dir = engine::CheckDataDir(); !dir) {
        std::cerr << "plumbix: " << dir.Error() << '\n';
        return app::EXIT_USAGE;
    }
    std::optional<std::string> settingsError = app::LoadSettingsFile(engine::DataDir() / app::SETTINGS_FILE);
    if (!settingsError) settingsError = app::CheckSettings();
    if (settingsError) {
        std::cerr << "plumbix: " << *settingsError << '\n';
        return app::EXIT_USAGE;
    }

    std::string error;
    const std::filesystem::path assets = app::FindAssets(options.assets, &error);
    if (assets.empty()) {
        std::cerr << "plumbix: " << error << '\n';
        return app::EXIT_USAGE;
    }
    engine::Settings::Set("app.assets", assets.string());

    if (!options.screenshot.empty()) return app::RunScreenshot(options, assets);
    if (options.autoplay > 0) return app::RunAutoplay(options, assets);
    if (!options.script.empty()) return app::RunScript(options, assets);
    return app::RunWindow(options, assets);
}
