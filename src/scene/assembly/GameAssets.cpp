#include "scene/assembly/GameAssets.h"

#include "engine/core/Scene.h"
#include "gameplay/flow/ThemeSprites.h"
#include "util/FieldError.h"

namespace scene {
namespace {

constexpr const char* SERVICES_FILE = "services.json";

/// Template errors name "templates/<file>", configuration errors a file of the config
/// folder: both become paths under the assets folder, so the message says where to look.
std::string Located(const ConfigError& e, const std::filesystem::path& assets) {
    const bool isTemplate = e.file().rfind(std::string(TemplateLibrary::DEFAULT_DIR) + "/", 0) == 0;
    const std::filesystem::path file = isTemplate || e.file().empty() ? assets / e.file()
                                                                      : assets / "config" / e.file();
    return Korvo::FieldError::Describe(file.string(), e.member(), e.problem());
}

/// Takes a loaded library's templates out of the host's template library again.
void DropTemplates(const TemplateLibrary& templates) {
    for (const std::vector<std::string>* names : {&templates.balls(), &templates.levels()}) {
        for (const std::string& name : *names) {
            if (engine::GameObject* go = engine::SceneManager::Templates().FindRoot(name)) go->DestroyImmediate();
        }
    }
}

}  // namespace

std::optional<std::string> GameAssets::Load(const std::filesystem::path& assets, std::shared_ptr<GameAssets>& out) {
    auto loaded = std::make_shared<GameAssets>();
    loaded->dir = assets;
    if (std::optional<ConfigError> error = loaded->content.Load(assets)) return Located(*error, assets);
    engine::Result<Korvo::ServicesConfig> services = Korvo::ServicesConfig::Load(assets / "config" / SERVICES_FILE);
    if (!services) {
        DropTemplates(loaded->content.templates);
        return services.Error();
    }
    loaded->services = *services;
    try {
        loaded->playArea = PlayAreaDesc::Read(assets);
    } catch (const Korvo::FieldError& e) {
        DropTemplates(loaded->content.templates);
        return Korvo::FieldError::Describe((assets / e.file()).string(), e.member(), e.problem());
    }
    const std::string& material = loaded->playArea.ballPhysicMaterial;
    if (!loaded->content.templates.art().PhysicMaterial(material)) {
        DropTemplates(loaded->content.templates);
        return Korvo::FieldError::Describe((assets / PlayAreaDesc::FILE).string(), "ballPhysicMaterial",
                                           "no physics material called \"" + material + "\" in the templates");
    }
    out = std::move(loaded);
    return std::nullopt;
}

void GameAssets::Publish() const {
    for (const ItemShop& theme : content.config->dataShop.themes) {
        const std::string& name = theme.bgTheme.name;
        if (name.empty()) continue;
        engine::SpritePtr sprite = playArea.art.Sprite(name);
        if (!sprite) sprite = content.templates.art().Sprite(name);
        if (sprite) ThemeSprites::Add(name, sprite);
    }
}

}  // namespace scene
