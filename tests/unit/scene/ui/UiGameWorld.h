#pragma once
// The game's interface over the real game flow on the headless host: the event bus with the
// game-flow and UI controllers, the services controller with a scripted advert service, the
// game-play group with fixture levels, a spawn-button row, and the authored interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/Pool.h"
#include "game/_BaseBehaviour.h"
#include "gameplay/AssetLibrary.h"
#include "gameplay/Level.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "gameplay/flow/FlowScreens.h"
#include "gameplay/flow/GameController.h"
#include "gameplay/flow/GamePlayGroup.h"
#include "scene/ui/GameUiBuilder.h"
#include "services/controller/EventHistory.h"
#include "services/controller/ServiceBindings.h"
#include "services/controller/ServicesController.h"
#include "support/FlowFixtures.h"
#include "support/ScriptedAds.h"
#include "support/TestHost.h"
#include "ui/UIController.h"
#include "ui/UIGroup.h"
#include "unit/engine/platform/TempDir.h"

namespace uigame {

class UiGameWorld : public ::testing::Test {
  protected:
    test::TestHost host;
    plumbix::test::TempDir dataDir;
    GameController* flow = nullptr;
    UIController* uiController = nullptr;
    GamePlayGroup* group = nullptr;
    BottomButtonGroup* row = nullptr;
    Korvo::ServicesController* services = nullptr;
    test::ScriptedAds* ads = nullptr;
    scene::GameUi ui;
    engine::GameObject* bus = nullptr;

    UiGameWorld() {
        engine::RoutineScheduler::Install(host.loop);
        engine::Tween::Install(host.loop);
        engine::Physics::ResetForTests();
        engine::Physics::Install(host.loop);
        engine::Renderer::SetScreenSize(540, 960);
        engine::Log::SetEcho(false);
        engine::Settings::Set("app.dataDir", dataDir.Path().string());
        engine::Settings::Set("app.headless", "true");
        engine::PreferenceStore::OpenInstance(dataDir / engine::PreferenceStore::FILE_NAME);
        flowtest::MakeBallTemplates();
        flowtest::MakeLevelTemplate("Tube A");
        Player().AfterInit();
        Config().levelDatabase.levelNormal.listLevel = {
            flowtest::LevelOf("Tube A", {flowtest::Balls(2, BallSize::L)}),
            flowtest::LevelOf("Tube A", {flowtest::Balls(2, BallSize::M), flowtest::Balls(1, BallSize::S)})};
        Config().dataShop.themes.resize(6);
        BuildScene();
    }
    ~UiGameWorld() override {
        engine::SceneManager::ResetAll();
        engine::RoutineScheduler::ResetForTests();
        engine::TweenManager::Instance().ResetForTests();
        engine::Physics::ResetForTests();
        EventController::ResetForTests();
        FlowScreens::Reset();
        AssetLibrary::Clear();
        Pool::ResetForTests();
        Controllers::ResetForTests();
        BaseBehaviour::ResetSharedCacheForTests();
        Korvo::ServiceBindings::Reset();
        Korvo::EventHistory::Clear();
        engine::EventSystem::ResetForTests();
        engine::Settings::Erase("app.dataDir");
        engine::Settings::Erase("app.headless");
        engine::Log::SetEcho(true);
    }

    static Korvo::Game& Game() { return _BaseBehaviour::Game(); }
    static GameConfig& Config() { return _BaseBehaviour::Config(); }
    static PlayerSecret& Player() { return _BaseBehaviour::PlayerData(); }

    /// Wakes the bus; its first frame builds the profile's level.
    void Start() {
        bus->SetActive(true);
        host.Step(1);
    }
    void Run(double seconds) { host.Run(seconds); }
    Level* CurrentLevel() const { return group->currentLevel.Get(); }

    /// The interface object called `name` (the one shown when the name repeats).
    engine::GameObject* Find(const std::string& name) const {
        engine::GameObject* first = nullptr;
        for (engine::Transform* t : Subtree()) {
            if (t->gameObject().name != name) continue;
            if (t->gameObject().activeInHierarchy()) return &t->gameObject();
            if (!first) first = &t->gameObject();
        }
        return first;
    }
    bool Shown(const std::string& name) const {
        engine::GameObject* go = Find(name);
        return go && go->activeInHierarchy();
    }
    std::string Text(const std::string& name) const {
        engine::GameObject* go = Find(name);
        engine::Text* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text " + name + ">";
    }
    float Scale(const std::string& name) const {
        engine::GameObject* go = Find(name);
        return go ? go->transform().localScale().x : -1.f;
    }
    /// Clicks like the player: only a shown button is pressed; two frames pass.
    void Click(const std::string& name) {
        engine::GameObject* go = Find(name);
        ASSERT_NE(go, nullptr) << name;
        ASSERT_TRUE(go->activeInHierarchy()) << name << " is hidden";
        go->GetComponent<engine::Button>()->Click();
        host.Step(2);
    }
    void Press(size_t i) {
        engine::PointerEventData data;
        row->listBtn.at(i)->btn->OnPointerDown(data);
        host.Step(1);
    }
    void Release(size_t i) {
        engine::PointerEventData data;
        row->listBtn.at(i)->btn->OnPointerUp(data);
        host.Step(1);
    }
    /// The level won as the game flow declares it, and the end screen's delay passed.
    void Win() {
        flow->GameEnd();
        Run(1.05);
    }
    static int Pushed(const std::string& name) { return Korvo::EventHistory::Count(name); }
    static const Korvo::PushedEvent* LastPushed(const std::string& name) {
        return Korvo::EventHistory::Last(name);
    }

  private:
    std::vector<engine::Transform*> Subtree() const {
        std::vector<engine::Transform*> out{&ui.root->transform()};
        for (size_t i = 0; i < out.size(); ++i)
            for (engine::Transform* child : out[i]->children()) out.push_back(child);
        return out;
    }

    void BuildScene() {
        bus = engine::GameObject::Create("EventController");
        bus->SetActive(false);
        bus->AddComponent<EventController>();
        flow =
            engine::GameObject::Create("GameController", &bus->transform())->AddComponent<GameController>();
        uiController =
            engine::GameObject::Create("UIController", &bus->transform())->AddComponent<UIController>();

        engine::GameObject* play = engine::GameObject::Create("GamePlayGroup");
        group = play->AddComponent<GamePlayGroup>();
        engine::GameObject* table = engine::GameObject::Create("Table", &play->transform());
        table->tag = "Plane";
        table->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(20.f, 1.f, 20.f));
        table->transform().SetLocalPosition(engine::Vector3(0.f, -1.5f, 0.f));
        table->AddComponent<engine::MeshRenderer>();
        group->plane = table;
        group->physicMaterial = flowtest::BallMaterial();

        ui = scene::BuildGameUi();
        engine::GameObject* rowObject = engine::CreateUIObject("bottomButtonGroup", ui.spawnRowParent);
        row = rowObject->AddComponent<BottomButtonGroup>();
        row->btnPrefabOld = flowtest::MakeButtonTemplate("Button Old");
        row->btnPrefabV1 = flowtest::MakeButtonTemplate("Button V1");
        row->btnParent = &rowObject->transform();

        // Registered by hand, its services bound, and the scripted adverts in place of the
        // placeholder: its own start-up (SDKs, time server) is not what these tests are about.
        services = engine::GameObject::Create("Services")->AddComponent<Korvo::ServicesController>();
        services->LocateController();
        services->InitServices();
        auto scripted = std::make_unique<test::ScriptedAds>();
        ads = scripted.get();
        services->BindAds(std::move(scripted));
    }
};

}  // namespace uigame
