#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "game/config/ConfigLoader.h"
#include "game/config/GameConfig.h"
#include "scene/TemplateLibrary.h"

/// The authored content of one assets folder: the templates (assets/templates) and the
/// game configuration read against them (assets/config).
struct GameContent {
    TemplateLibrary templates;
    std::shared_ptr<GameConfig> config;
    ConfigLinks links;

    /// Builds the templates, then reads the configuration. With `checkNames` every template
    /// and art name the configuration holds must exist.
    std::optional<ConfigError> Load(const std::filesystem::path& assets, bool checkNames = true);
    std::filesystem::path configDir;
};
