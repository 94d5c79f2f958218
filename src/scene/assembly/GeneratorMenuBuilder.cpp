/*
 * Loads the level generator's source lists and hands a copy to a menu component on an object of
 * its own; when the load fails, that object is not created.
 */
#include "scene/assembly/GeneratorMenuBuilder.h"

#include "devtools/cheat/GeneratorMenu.h"
#include "engine/core/GameObject.h"
#include "engine/time/Log.h"
#include "scene/assembly/GameAssets.h"

namespace scene {

void BuildGeneratorMenu(const GameAssets& assets) {
    const AssetNames names = assets.content.templates.Names();
    // The loader is given the address of `names`, so that variable has to outlive this call.
    const ConfigLoad<ListDataSpawnLevel> sources =
        ConfigLoader(assets.content.configDir, &names).Load<ListDataSpawnLevel>("spawn_levels.json");
    if (!sources) {
        engine::Log::Warning(std::string("no level generator in the developer menu: ") +
                             sources.error->what());
        return;
    }
    engine::GameObject* holder = engine::GameObject::Create("GeneratorMenu");
    holder->AddComponent<_KorvoModules::GeneratorMenu>()->sources = *sources.record;
}

}  // namespace scene
