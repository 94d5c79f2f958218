#pragma once
// A small game on the headless host for the game-flow tests: the event bus with the
// game-flow controller, the game-play group, the spawn-button row, a recording stand-in for
// the interface's screens, the services controller (its data in a fresh folder; its pushes
// are read from the event history), fixture templates and a configuration with a tutorial
// and a main list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "game/_BaseBehaviour.h"
#include "game/profile/PlayerSecret.h"
#include "gameplay/AssetLibrary.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "gameplay/flow/FlowAnalytics.h"
#include "gameplay/flow/FlowScreens.h"
#include "gameplay/flow/GameController.h"
#include "gameplay/flow/GamePlayGroup.h"
#include "services/controller/EventHistory.h"
#include "services/controller/ServiceBindings.h"
#include "services/controller/ServicesController.h"
#include "support/FlowFixtures.h"
#include "support/TestHost.h"
#include "unit/engine/platform/TempDir.h"

namespace flowtest {

/// Records what the flow asks of the interface.
class RecordingScreens : public engine::Behaviour, public IFlowScreens {
  public:
    std::vector<std::string> popupEvents;
    std::vector<std::string> calls;
    bool lastIsReward = false;
    float lastGiftProgress = -1;
    int lastGold = -1;
    int64_t coinMoney = 0, coinEndMoney = 0;
    BossType lastBoss = BossType::None;

    void ForwardEventToPopups(const std::string& gameEvent, const EventParam&) override {
        popupEvents.push_back(gameEvent);
    }
    void ShowGameEnd(bool isReward, float giftProgress, int goldCollect) override {
        calls.push_back("ShowGameEnd");
        lastIsReward = isReward;
        lastGiftProgress = giftProgress;
        lastGold = goldCollect;
    }
    void ShowProgressAge() override { calls.push_back("ShowProgressAge"); }
    void ShowGameOver(int goldCollect) override {
        calls.push_back("ShowGameOver");
        lastGold = goldCollect;
    }
    void UpdateUIUndo() override { calls.push_back("UpdateUIUndo"); }
    void ShowRaiseCheckerButton() override { calls.push_back("ShowRaiseCheckerButton"); }
    void SpawnCoinEffect(int64_t money, int64_t endMoney) override {
        calls.push_back("SpawnCoinEffect");
        coinMoney = money;
        coinEndMoney = endMoney;
    }
    void ShowBossLevel(BossType bossType) override { lastBoss = bossType; }
    void SetDropBallGroupPos() override {}
    void DoCountdownTimeAttack(float) override {}
    void DoDropBallProgress(float, float) override {}

    int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }
};

class FlowWorld : public ::testing::Test {
  protected:
    test::TestHost host;
    plumbix::test::TempDir dataDir;
    GameController* flow = nullptr;
    GamePlayGroup* group = nullptr;
    BottomButtonGroup* row = nullptr;
    RecordingScreens* screens = nullptr;
    engine::GameObject* bus = nullptr;

    FlowWorld() {
        engine::RoutineScheduler::Install(host.loop);
        engine::Tween::Install(host.loop);
        engine::Physics::ResetForTests();
        engine::Physics::Install(host.loop);
        engine::Log::SetEcho(false);
        engine::Settings::Set("app.dataDir", dataDir.Path().string());
        engine::Settings::Set("app.headless", "true");
        engine::PreferenceStore::OpenInstance(dataDir / engine::PreferenceStore::FILE_NAME);
        MakeBallTemplates();
        MakeLevelTemplate("Tube A");
        MakeLevelTemplate("Tube B");
        Player().AfterInit();
        // Tutorial: one level whose kinds are authored smallest first; then a main list.
        Config().levelDatabase.levelNormal.listTutorial = {
            LevelOf("Tube A", {Balls(2, BallSize::S), Balls(1, BallSize::XL), Balls(2, BallSize::M)})};
        Config().levelDatabase.levelNormal.listLevel = {LevelOf("Tube B", {Balls(3, BallSize::L)}),
                                                        LevelOf("Tube A", {Balls(2, BallSize::M)})};
        BuildScene();
    }
    ~FlowWorld() override {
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
        engine::Settings::Erase("app.dataDir");
        engine::Settings::Erase("app.headless");
        engine::Log::SetEcho(true);
    }

    static Korvo::Game& Game() { return _BaseBehaviour::Game(); }
    static GameConfig& Config() { return _BaseBehaviour::Config(); }
    static PlayerSecret& Player() { return *Pool::Get<PlayerSecret>(); }

    /// Starts the bus; its first frame builds the profile's level.
    void Start() {
        bus->SetActive(true);
        host.Step(1);
    }
    void Run(double seconds) { host.Run(seconds); }
    Level* CurrentLevel() const { return group->currentLevel.Get(); }
    ButtonSpawnBall& Button(size_t i) const { return *row->listBtn.at(i); }
    void Press(size_t i) {
        engine::PointerEventData data;
        Button(i).btn->OnPointerDown(data);
    }
    void Release(size_t i) {
        engine::PointerEventData data;
        Button(i).btn->OnPointerUp(data);
    }
    /// Holds button `i` for `seconds` of game time, then lets go.
    void Hold(size_t i, double seconds) {
        Press(i);
        Run(seconds);
        Release(i);
    }
    int Listed() const { return int(CurrentLevel()->ListBalls().size()); }
    /// The names of the analytics events pushed so far, in order.
    static std::vector<std::string> Pushed() {
        std::vector<std::string> names;
        for (const Korvo::PushedEvent& e : Korvo::EventHistory::Entries()) names.push_back(e.name);
        return names;
    }
    static const Korvo::PushedEvent* LastPushed(const std::string& name) {
        return Korvo::EventHistory::Last(name);
    }
    static int IntParam(const Korvo::PushedEvent& e, const std::string& name) {
        return e.params.at(name).get<int>();
    }

  private:
    void BuildScene() {
        bus = engine::GameObject::Create("EventController");
        bus->SetActive(false);
        bus->AddComponent<EventController>();
        engine::GameObject* controller = engine::GameObject::Create("GameController", &bus->transform());
        flow = controller->AddComponent<GameController>();

        engine::GameObject* play = engine::GameObject::Create("GamePlayGroup");
        group = play->AddComponent<GamePlayGroup>();
        engine::GameObject* table = engine::GameObject::Create("Table", &play->transform());
        table->tag = "Plane";
        table->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(20.f, 1.f, 20.f));
        table->transform().SetLocalPosition(engine::Vector3(0.f, -1.5f, 0.f));
        table->AddComponent<engine::MeshRenderer>();
        group->plane = table;
        group->physicMaterial = BallMaterial();

        engine::GameObject* rowObject = engine::GameObject::Create("BottomButtonGroup");
        row = rowObject->AddComponent<BottomButtonGroup>();
        row->btnPrefabOld = MakeButtonTemplate("Button Old");
        row->btnPrefabV1 = MakeButtonTemplate("Button V1");
        row->btnParent = &rowObject->transform();

        screens = engine::GameObject::Create("UI")->AddComponent<RecordingScreens>();
        // Registered by hand: its start-up (SDKs, adverts) is not what these tests are about.
        engine::GameObject::Create("Services")->AddComponent<Korvo::ServicesController>()->LocateController();
    }
};

}  // namespace flowtest
