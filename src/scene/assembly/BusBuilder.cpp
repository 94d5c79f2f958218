#include "scene/assembly/BusBuilder.h"

#include <string>

#include "analytics/abtest/ABTestController.h"
#include "devtools/cheat/CheatCodeController.h"
#include "devtools/cheat/TestController.h"
#include "engine/core/GameObject.h"
#include "engine/time/Settings.h"
#include "framework/EventController.h"
#include "framework/StaticObjectsContainer.h"
#include "game/profile/DataController.h"
#include "gameplay/boss/BossLevelController.h"
#include "gameplay/flow/GameController.h"
#include "scene/assembly/GameAssets.h"
#include "scene/assembly/GameplayTracking.h"
#include "scene/assembly/StartLevelController.h"
#include "services/controller/ServicesController.h"
#include "ui/UIController.h"

namespace scene {
namespace {

/// A controller on its own child object; the child's place among its siblings is its place
/// in every lifecycle walk.
template <class T>
T* AddController(engine::GameObject& parent, const std::string& name) {
    return engine::GameObject::Create(name, &parent.transform())->AddComponent<T>();
}

void BuildStaticControllers(const GameAssets& assets) {
    engine::GameObject* holder = engine::GameObject::Create("StaticObjectsContainer");
    engine::GameObject* parent = engine::GameObject::Create("Controllers", &holder->transform());
    // The controllers hang one level down, so the container is given their parent instead of its
    // own transform.
    holder->AddComponent<StaticObjectsContainer>()->staticControllersParent = &parent->transform();
    AddController<Korvo::ServicesController>(*parent, "ServicesController")->config = assets.services;
    AddController<DataController>(*parent, "DataController")->m_GameConfig = assets.content.config;
}

}  // namespace

engine::GameObject* BuildBus(const GameAssets& assets, int startLevel) {
    BuildStaticControllers(assets);
    engine::GameObject* bus = engine::GameObject::Create("EventController");
    bus->SetActive(false);
    bus->AddComponent<EventController>();
    AddController<ABTestController>(*bus, "ABTestController");
    AddController<StartLevelController>(*bus, "StartLevelController")->level = startLevel;
    // Before the game flow: the level is built from the boss kind chosen on "GamePlay.GAME_INIT".
    AddController<BossLevelController>(*bus, "BossLevelController");
    AddController<GameController>(*bus, "GameController");
    AddController<GameplayTracking>(*bus, "GameplayTracking");
    // After the game flow: the HUD reads the new level on "GamePlay.GAME_INIT".
    AddController<UIController>(*bus, "UIController");
    AddController<_KorvoModules::CheatCodeController>(*bus, "CheatCodeController");
    // A developer's tool (the space key reloads the scene): off unless a setting asks for it.
    AddController<_KorvoModules::TestController>(*bus, "TestController")
        ->gameObject()
        .SetActive(engine::Settings::GetBool(_KorvoModules::TestController::ACTIVE_SETTING, false));
    return bus;
}

}  // namespace scene
