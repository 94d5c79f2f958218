#pragma once
// A small game on the headless host for the game-flow tests: the event bus with the
// game-flow controller, the game-play group, the spawn-button row, a recording stand-in for
// the interface's screens, the services controller (its data in a fresh folder; its pushes
// are read from the event history), fixture templates and a configuration with a tutorial
// and a main list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "game/_BaseBehaviour.h"
#include "game/profile/PlayerSecret.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "gameplay/flow/FlowAnalytics.h"
#include "gameplay/flow/FlowScreens.h"
#include "gameplay/flow/GameController.h"
#include "gameplay/flow/GamePlayGroup.h"
#include "services/controller/EventHistory.h"
#include "services/controller/ServicesController.h"
#include "support/FlowFixtures.h"
#include "support/HeadlessFlowGame.h"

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

class FlowWorld : public ::testing::Test, public HeadlessFlowGame {
  protected:
    using HeadlessFlowGame::Run;  // not the test's own Run()
    RecordingScreens* screens = nullptr;

    FlowWorld() {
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
        BuildFlow();
        BuildRow(engine::GameObject::Create("BottomButtonGroup"));
        screens = engine::GameObject::Create("UI")->AddComponent<RecordingScreens>();
        // Registered by hand: its start-up (SDKs, adverts) is not what these tests are about.
        engine::GameObject::Create("Services")->AddComponent<Korvo::ServicesController>()->LocateController();
    }
};

}  // namespace flowtest
