/*
 * Loads the authored content into one object, or gives back an error text saying what went wrong.
 * Load notes the existing template roots, then Read goes through configuration and templates,
 * services and play area, stopping at the first problem. The caller's pointer is set only on
 * success. Publish is a separate step for after that, since it needs the configuration and both
 * art libraries.
 */
#include "scene/assembly/GameAssets.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "gameplay/flow/ThemeSprites.h"
#include "util/FieldError.h"

namespace scene {
namespace {

constexpr const char* SERVICES_FILE = "services.json";

/// Template errors name "templates/<file>", configuration errors a file of the config
/// folder: both become paths under the assets folder, so the message says where to look.
std::string Located(const ConfigError& e, const std::filesystem::path& assets) {
    // Searching back from position 0 makes this a starts-with test. "templates/a.json" stays
    // directly under the assets folder, "shop.json" goes under config, and an empty name leaves
    // just the folder.
    const bool isTemplate = e.file().rfind(std::string(TemplateLibrary::DEFAULT_DIR) + "/", 0) == 0;
    const std::filesystem::path file =
        isTemplate || e.file().empty() ? assets / e.file() : assets / "config" / e.file();
    return Korvo::FieldError::Describe(file.string(), e.member(), e.problem());
}

/// Takes the templates a failed load built out of the host's template library again: every
/// root that was not there before it.
class TemplateSnapshot {
  public:
    TemplateSnapshot() : m_Before(Roots()) {}
    void DropNew() const {
        // Roots returns a copy, so destroying objects here doesn't disturb the loop.
        for (engine::GameObject* go : Roots()) {
            if (std::find(m_Before.begin(), m_Before.end(), go) == m_Before.end()) go->DestroyImmediate();
        }
    }

  private:
    static std::vector<engine::GameObject*> Roots() { return engine::SceneManager::Templates().roots(); }
    std::vector<engine::GameObject*> m_Before;
};

}  // namespace

std::optional<std::string> GameAssets::Load(const std::filesystem::path& assets,
                                            std::shared_ptr<GameAssets>& out) {
    // Has to be taken before Read, or the new templates would count as old ones and outlive a
    // failed load.
    const TemplateSnapshot templates;
    auto loaded = std::make_shared<GameAssets>();
    std::optional<std::string> error = loaded->Read(assets);
    if (error) {
        templates.DropNew();
        return error;
    }
    out = std::move(loaded);
    return std::nullopt;
}

std::optional<std::string> GameAssets::Read(const std::filesystem::path& assets) {
    dir = assets;
    if (std::optional<ConfigError> error = content.Load(assets)) return Located(*error, assets);
    engine::Result<Korvo::ServicesConfig> read =
        Korvo::ServicesConfig::Load(assets / "config" / SERVICES_FILE);
    if (!read) return read.Error();
    services = *read;
    try {
        playArea = PlayAreaDesc::Read(assets);
    } catch (const Korvo::FieldError& e) {
        return Korvo::FieldError::Describe((assets / e.file()).string(), e.member(), e.problem());
    }
    // The name comes from the play area and the material from the templates, so this check must
    // wait until both are loaded.
    if (!content.templates.art().PhysicMaterial(playArea.ballPhysicMaterial)) {
        return Korvo::FieldError::Describe(
            (assets / PlayAreaDesc::FILE).string(), "ballPhysicMaterial",
            "no physics material called \"" + playArea.ballPhysicMaterial + "\" in the templates");
    }
    return std::nullopt;
}

void GameAssets::Publish() const {
    for (const ItemShop& theme : content.config->dataShop.themes) {
        const std::string& name = theme.bgTheme.name;
        if (name.empty()) continue;
        // The play area's art wins over a template sprite of the same name; a name found in
        // neither is passed over without an error.
        engine::SpritePtr sprite = playArea.art.Sprite(name);
        if (!sprite) sprite = content.templates.art().Sprite(name);
        if (sprite) ThemeSprites::Add(name, sprite);
    }
}

}  // namespace scene
