#pragma once
// The game's interface over the real game flow on the headless host: the event bus with the
// game-flow and UI controllers, the services controller with a scripted advert service, the
// game-play group with fixture levels, a spawn-button row, and the authored interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "framework/EventController.h"
#include "framework/Pool.h"
#include "game/_BaseBehaviour.h"
#include "gameplay/Level.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "gameplay/flow/FlowScreens.h"
#include "gameplay/flow/GameController.h"
#include "gameplay/flow/GamePlayGroup.h"
#include "scene/ui/GameUiBuilder.h"
#include "services/controller/EventHistory.h"
#include "services/controller/ServicesController.h"
#include "support/FlowFixtures.h"
#include "support/HeadlessFlowGame.h"
#include "support/ScriptedAds.h"
#include "ui/UIController.h"
#include "ui/UIGroup.h"

namespace uigame {

class UiGameWorld : public ::testing::Test, public flowtest::HeadlessFlowGame {
  protected:
    using flowtest::HeadlessFlowGame::Run;  // not the test's own Run()
    UIController* uiController = nullptr;
    Korvo::ServicesController* services = nullptr;
    test::ScriptedAds* ads = nullptr;
    scene::GameUi ui;

    UiGameWorld() {
        flowtest::MakeLevelTemplate("Tube A");
        Player().AfterInit();
        Config().levelDatabase.levelNormal.listLevel = {
            flowtest::LevelOf("Tube A", {flowtest::Balls(2, BallSize::L)}),
            flowtest::LevelOf("Tube A", {flowtest::Balls(2, BallSize::M), flowtest::Balls(1, BallSize::S)})};
        Config().dataShop.themes.resize(6);
        BuildScene();
    }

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
        BuildFlow();
        uiController =
            engine::GameObject::Create("UIController", &bus->transform())->AddComponent<UIController>();
        ui = scene::BuildGameUi();
        BuildRow(engine::CreateUIObject("bottomButtonGroup", ui.spawnRowParent));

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
