#include <iostream>

#include "app/AppModes.h"
#include "app/AppOptions.h"
#include "app/AssetsDir.h"
#include "app/SettingsFile.h"
#include "engine/platform/DataDir.h"
#include "engine/time/Settings.h"

namespace {

/// The advert stand-in runs on real time; a run on the virtual clock has nobody watching,
/// so its adverts load and end in a blink unless a --config says otherwise.
void SetHeadlessAdvertTimes() {
    const std::pair<const char*, const char*> kTimes[] = {
        {"ads.duration", "0.1"}, {"ads.latency", "0.05"}, {"ads.initDelay", "0.05"}};
    for (const auto& [key, value] : kTimes) {
        if (!engine::Settings::Has(key)) engine::Settings::Set(key, value);
    }
}

}  // namespace

int main(int argc, char** argv) {
    app::AppOptions options;
    if (int code = app::ParseOptions(argc, argv, options); code >= 0) return code;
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
    if (options.headless || !options.screenshot.empty()) SetHeadlessAdvertTimes();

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
