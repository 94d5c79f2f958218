#include "scene/assembly/GameScene.h"

#include <memory>

#include "analytics/AnalyticsBindings.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "game/sound/GameSounds.h"
#include "gameplay/flow/GamePlayGroup.h"
#include "scene/assembly/BusBuilder.h"
#include "scene/assembly/GameAssets.h"
#include "scene/assembly/GeneratorMenuBuilder.h"
#include "scene/assembly/ModuleHolderBuilder.h"
#include "scene/assembly/PlayAreaBuilder.h"
#include "scene/assembly/ScenePress.h"
#include "scene/assembly/ServicesDeveloperEntries.h"
#include "scene/assembly/SpawnRowBuilder.h"
#include "scene/ui/ConsentScreenBuilder.h"
#include "scene/ui/GameUiBuilder.h"
#include "services/data/SecurityPrefs.h"

namespace scene {
namespace {

/// The scene's objects in the order the bus needs: everything it registers and collects
/// exists before its object becomes active.
void Build(const GameAssets& assets, int startLevel) {
    // Before the first level drops: its amounts were fitted under this solver.
    engine::Physics::SetSolverSettings(assets.content.config->physicsSolver);
    BuildModuleHolder();  // before the bus: its controllers register with the menu
    engine::GameObject* bus = BuildBus(assets, startLevel);
    GamePlayGroup* group = BuildPlayArea(assets);
    // The interface, with the spawn-button row along the bottom of its play area.
    const GameUi ui = BuildGameUi();
    BuildSpawnRow(*ui.spawnRowParent, assets.playArea.spawnRow, *group);
    BuildConsentScreen();
    BuildGeneratorMenu(assets);
    bus->SetActive(true);
}

}  // namespace

std::optional<std::string> BuildGameScene(const GameSceneOptions& options) {
    Korvo::SecurityPrefs::Prepare();  // the secure store's keys are made while the assets load
    std::shared_ptr<GameAssets> assets;
    if (std::optional<std::string> error = GameAssets::Load(options.assets, assets)) return error;
    assets->Publish();
    Korvo::InstallAnalyticsBindings();
    InstallServicesDeveloperEntries();
    GameSounds::Install();
    const int startLevel = options.startLevel;
    engine::SceneManager::Register(GAME_SCENE,
                                   [assets, startLevel](engine::Scene&) { Build(*assets, startLevel); });
    engine::SceneManager::LoadSceneNow(GAME_SCENE);
    ScenePress::Install(assets->playArea.tapMask);
    return std::nullopt;
}

}  // namespace scene
