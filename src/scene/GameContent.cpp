/*
 * Loads templates before configuration, because the name check needs the finished templates.
 */
#include "scene/GameContent.h"

std::optional<ConfigError> GameContent::Load(const std::filesystem::path& assets, bool checkNames) {
    if (auto error = templates.Load(assets / TemplateLibrary::DEFAULT_DIR)) return error;
    configDir = assets / "config";
    const AssetNames names = templates.Names();
    ConfigLoader loader(configDir, checkNames ? &names : nullptr);
    ConfigLoad<GameConfig> load = loader.Load<GameConfig>(ConfigLoader::GAME_CONFIG_FILE);
    // Returning here leaves the previous config and links untouched, although templates and
    // configDir have already changed.
    if (!load) return load.error;
    config = load.record;
    links = std::move(load.links);
    return std::nullopt;
}
