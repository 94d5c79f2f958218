#pragma once
// The real game flow, play area, spawn buttons, levels and balls under physics, assembled in
// code on the app's host with a UI canvas, so the live session and the bot can be tried on
// them through pointer input: the fixture templates of the flow tests plus UI spawn buttons
// and a level-won screen whose btnNext starts the next level.
#include "app/GameHost.h"
#include "engine/context/Context.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "gameplay/flow/FlowScreens.h"
#include "support/FlowFixtures.h"
#include "support/FlowGame.h"
#include "support/UiBox.h"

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

/// Each game is a process of its own: a context made before anything of the game.
struct OwnProcess {
    engine::Context context;
    engine::ContextScope scope{context};
};

class MiniGame : private OwnProcess, public flowtest::FlowGame {
  public:
    struct Quiet {
        Quiet() { engine::Log::SetEcho(false); }
    } quiet;
    app::GameHost host{{}};
    engine::GameObject* canvas = nullptr;

    /// An overfull first level holds more balls than the tube takes below its line.
    explicit MiniGame(bool overfull = false) {
        flowtest::MakeBallTemplates();
        flowtest::MakeLevelTemplate("Tube A");
        Player().AfterInit();
        using flowtest::Balls;
        auto& levels = Config().levelDatabase.levelNormal;
        levels.listTutorial = {
            overfull ? flowtest::LevelOf("Tube A", {Balls(40, BallSize::XL)})
                     : flowtest::LevelOf("Tube A", {Balls(2, BallSize::XL), Balls(3, BallSize::M)})};
        levels.listLevel = {flowtest::LevelOf("Tube A", {Balls(3, BallSize::L), Balls(2, BallSize::S)})};
        BuildScene();
        bus->SetActive(true);
    }
    ~MiniGame() {
        Reset();
        engine::Log::SetEcho(true);
    }
    MiniGame(const MiniGame&) = delete;
    MiniGame& operator=(const MiniGame&) = delete;

  private:
    /// A spawn button the player can press: a UI rect with an image over the trigger.
    static engine::GameObject* UiButtonTemplate(const std::string& name) {
        engine::GameObject* root = flowtest::MakeButtonTemplate(name);
        engine::EnsureRectTransform(*root).SetSizeDelta({200, 200});
        root->AddComponent<engine::Image>();
        return root;
    }

    void BuildScene() {
        BuildFlow();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->transform().SetLocalPosition(engine::Vector3(0.f, 4.f, -12.f));
        group->mainCamera = camera->AddComponent<engine::Camera>();
        // The glass is seen, not touched: presses reach the balls inside it.
        group->mainCamera->cullingMask &= ~(1u << flowtest::TUBE_LAYER);

        canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        engine::GameObject* rowObject = UiBox("bottomButtonGroup", canvas, {0, -800}, {1000, 220});
        rowObject->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 40;
        BuildRow(rowObject, &UiButtonTemplate);

        auto* screens = canvas->AddComponent<MiniScreens>();
        engine::GameObject* end = UiBox("gameEndGroupV1", canvas, {0, 0}, {1080, 1920});
        end->AddComponent<engine::Image>();
        engine::GameObject* next = UiBox("btnNext", end, {0, -300}, {400, 150});
        next->AddComponent<engine::Image>();
        next->AddComponent<engine::Button>()->onClick.AddListener([end] {
            end->SetActive(false);
            EventController::RaiseEvent(EventList::GamePlay::GAME_INIT);
        });
        end->SetActive(false);
        screens->endScreen = end;

        engine::GameObject* undo = UiBox("btnUndo", canvas, {400, 800}, {150, 150});
        undo->AddComponent<engine::Image>();
        undo->AddComponent<engine::Button>()->onClick.AddListener(
            [] { EventController::RaiseEvent(EventList::GamePlay::GAME_UNDO_LAST_BALL); });
    }
};

}  // namespace test
