#pragma once
// The real game flow, play area, spawn buttons, levels and balls under physics, assembled in
// code on the app's host with a UI canvas, so the live session and the bot can be tried on
// them through pointer input: the fixture templates of the flow tests plus UI spawn buttons
// and a level-won screen whose btnNext starts the next level.
#include "app/GameHost.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "game/_BaseBehaviour.h"
#include "game/profile/PlayerSecret.h"
#include "gameplay/AssetLibrary.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "gameplay/flow/FlowScreens.h"
#include "gameplay/flow/GameController.h"
#include "gameplay/flow/GamePlayGroup.h"
#include "services/controller/EventHistory.h"
#include "support/FlowFixtures.h"

namespace test {

/// The interface's screens: only the level-won screen is real (a panel with btnNext).
class MiniScreens : public engine::Behaviour, public IFlowScreens {
  public:
    engine::Ref<engine::GameObject> endScreen;
    void ForwardEventToPopups(const std::string&, const EventParam&) override {}
    void ShowGameEnd(bool, float, int) override { endScreen->SetActive(true); }
    void ShowProgressAge() override {}
    void ShowGameOver(int) override {}
    void UpdateUIUndo() override {}
    void ShowRaiseCheckerButton() override {}
    void SpawnCoinEffect(int64_t, int64_t) override {}
    void ShowBossLevel(BossType) override {}
    void SetDropBallGroupPos() override {}
    void DoCountdownTimeAttack(float) override {}
    void DoDropBallProgress(float, float) override {}
};

class MiniGame {
  public:
    /// Physics starts from an empty world before the host installs it.
    struct Fresh {
        Fresh() {
            engine::SceneManager::ResetAll();
            engine::Physics::ResetForTests();
            engine::Log::SetEcho(false);
        }
    } fresh;
    app::GameHost host{{}};
    engine::GameObject* bus = nullptr;
    engine::GameObject* canvas = nullptr;

    /// An overfull first level holds more balls than the tube takes below its line.
    explicit MiniGame(bool overfull = false) {
        flowtest::MakeBallTemplates();
        flowtest::MakeLevelTemplate("Tube A");
        Pool::Get<PlayerSecret>()->AfterInit();
        using flowtest::Balls;
        auto& levels = _BaseBehaviour::Config().levelDatabase.levelNormal;
        levels.listTutorial = {
            overfull ? flowtest::LevelOf("Tube A", {Balls(40, BallSize::XL)})
                     : flowtest::LevelOf("Tube A", {Balls(2, BallSize::XL), Balls(3, BallSize::M)})};
        levels.listLevel = {flowtest::LevelOf("Tube A", {Balls(3, BallSize::L), Balls(2, BallSize::S)})};
        BuildScene();
        bus->SetActive(true);
    }
    ~MiniGame() {
        engine::SceneManager::ResetAll();
        EventController::ResetForTests();
        FlowScreens::Reset();
        AssetLibrary::Clear();
        Pool::ResetForTests();
        Controllers::ResetForTests();
        BaseBehaviour::ResetSharedCacheForTests();
        Korvo::EventHistory::Clear();
        engine::Physics::ResetForTests();
        engine::Log::SetEcho(true);
    }

  private:
    static engine::GameObject* Ui(const char* name, engine::GameObject* parent, engine::Vector2 at,
                                  engine::Vector2 size) {
        engine::GameObject* go = engine::CreateUIObject(name, &parent->transform());
        auto* rt = go->GetComponent<engine::RectTransform>();
        rt->SetAnchoredPosition(at);
        rt->SetSizeDelta(size);
        return go;
    }

    /// A spawn button the player can press: a UI rect with an image over the trigger.
    static engine::GameObject* UiButtonTemplate(const std::string& name) {
        engine::GameObject* root = flowtest::MakeButtonTemplate(name);
        engine::EnsureRectTransform(*root).SetSizeDelta({200, 200});
        root->AddComponent<engine::Image>();
        return root;
    }

    void BuildScene() {
        bus = engine::GameObject::Create("EventController");
        bus->SetActive(false);
        bus->AddComponent<EventController>();
        engine::GameObject::Create("GameController", &bus->transform())->AddComponent<GameController>();

        engine::GameObject* play = engine::GameObject::Create("GamePlayGroup");
        auto* group = play->AddComponent<GamePlayGroup>();
        engine::GameObject* table = engine::GameObject::Create("Table", &play->transform());
        table->tag = "Plane";
        table->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(20.f, 1.f, 20.f));
        table->transform().SetLocalPosition(engine::Vector3(0.f, -1.5f, 0.f));
        group->plane = table;
        group->physicMaterial = flowtest::BallMaterial();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->transform().SetLocalPosition(engine::Vector3(0.f, 4.f, -12.f));
        group->mainCamera = camera->AddComponent<engine::Camera>();
        // The glass is seen, not touched: presses reach the balls inside it.
        group->mainCamera->cullingMask &= ~(1u << flowtest::TUBE_LAYER);

        canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        engine::GameObject* rowObject = Ui("bottomButtonGroup", canvas, {0, -800}, {1000, 220});
        rowObject->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 40;
        auto* row = rowObject->AddComponent<BottomButtonGroup>();
        row->btnPrefabOld = UiButtonTemplate("Button Old");
        row->btnPrefabV1 = UiButtonTemplate("Button V1");
        row->btnParent = &rowObject->transform();

        auto* screens = canvas->AddComponent<MiniScreens>();
        engine::GameObject* end = Ui("gameEndGroupV1", canvas, {0, 0}, {1080, 1920});
        end->AddComponent<engine::Image>();
        engine::GameObject* next = Ui("btnNext", end, {0, -300}, {400, 150});
        next->AddComponent<engine::Image>();
        next->AddComponent<engine::Button>()->onClick.AddListener([end] {
            end->SetActive(false);
            EventController::RaiseEvent(EventList::GamePlay::GAME_INIT);
        });
        end->SetActive(false);
        screens->endScreen = end;

        engine::GameObject* undo = Ui("btnUndo", canvas, {400, 800}, {150, 150});
        undo->AddComponent<engine::Image>();
        undo->AddComponent<engine::Button>()->onClick.AddListener(
            [] { EventController::RaiseEvent(EventList::GamePlay::GAME_UNDO_LAST_BALL); });
    }
};

}  // namespace test
