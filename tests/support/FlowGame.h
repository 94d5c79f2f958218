#pragma once
// The game flow as every game-level fixture builds it: the event bus (asleep until the
// fixture wakes it) with the game-flow controller, the game-play group on a table, and the
// spawn-button row. Fixtures add their host, their interface, their services and their levels.
#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/Pool.h"
#include "game/_BaseBehaviour.h"
#include "game/profile/PlayerSecret.h"
#include "gameplay/AssetLibrary.h"
#include "gameplay/Level.h"
#include "gameplay/boss/BossLevelController.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "gameplay/flow/FlowScreens.h"
#include "gameplay/flow/GameController.h"
#include "gameplay/flow/GamePlayGroup.h"
#include "services/controller/EventHistory.h"
#include "services/controller/ServiceBindings.h"
#include "support/FlowFixtures.h"

namespace flowtest {

class FlowGame {
  public:
    engine::GameObject* bus = nullptr;
    GameController* flow = nullptr;
    GamePlayGroup* group = nullptr;
    BottomButtonGroup* row = nullptr;

    static Korvo::Game& Game() { return _BaseBehaviour::Game(); }
    static GameConfig& Config() { return _BaseBehaviour::Config(); }
    static PlayerSecret& Player() { return _BaseBehaviour::PlayerData(); }
    Level* CurrentLevel() const { return group->currentLevel.Get(); }

    /// Takes down what a game left in the process: its objects and templates, the bus,
    /// routines, tweens, physics, controllers, pools, the flow's screens and the services'
    /// bindings, event history and the pointer's event system.
    static void Reset() {
        engine::SceneManager::ResetAll();
        FlowScreens::Reset();
        AssetLibrary::Clear();
        Korvo::ServiceBindings::Reset();
        Korvo::EventHistory::Clear();
    }

  protected:
    using ButtonTemplateMaker = engine::GameObject* (*)(const std::string& name);

    /// The bus with the game-flow controller, and the game-play group on its table.
    void BuildFlow() {
        bus = engine::GameObject::Create("EventController");
        bus->SetActive(false);
        bus->AddComponent<EventController>();
        flow =
            engine::GameObject::Create("GameController", &bus->transform())->AddComponent<GameController>();

        engine::GameObject* play = engine::GameObject::Create("GamePlayGroup");
        group = play->AddComponent<GamePlayGroup>();
        engine::GameObject* table = engine::GameObject::Create("Table", &play->transform());
        table->tag = "Plane";
        table->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(20.f, 1.f, 20.f));
        table->transform().SetLocalPosition(engine::Vector3(0.f, -1.5f, 0.f));
        table->AddComponent<engine::MeshRenderer>();
        group->plane = table;
        group->physicMaterial = BallMaterial();
    }

    /// The boss controller, first on the bus: it chooses the boss before the flow builds the level.
    void AddBossController() {
        engine::GameObject* boss = engine::GameObject::Create("BossLevelController", &bus->transform());
        boss->transform().SetAsFirstSibling();
        boss->AddComponent<BossLevelController>();
    }

    /// The spawn-button row on `rowObject`, its old and V1 button templates made by `make`.
    void BuildRow(engine::GameObject* rowObject, ButtonTemplateMaker make = &MakeButtonTemplate) {
        row = rowObject->AddComponent<BottomButtonGroup>();
        row->btnPrefabOld = make("Button Old");
        row->btnPrefabV1 = make("Button V1");
        row->btnParent = &rowObject->transform();
    }
};

}  // namespace flowtest
