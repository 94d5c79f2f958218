// The overfull banner of the real game: it comes once a dropped-out pile rests on the line and
// goes the moment the line is free.
#include <algorithm>

#include "GameSceneWorld.h"

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "gameplay/Ball.h"
#include "gameplay/Checker.h"
#include "ui/UIGroup.h"
#include "ui/hud/InGameGroup.h"

namespace assemblytest {
namespace {

struct Overfull : GameSceneWorld {
    static engine::GameObject* Banner() {
        engine::Transform* t = Pool::Find<UIGroup>()->transform().Find("coach/overfull/overfullBanner");
        return t ? &t->gameObject() : nullptr;
    }
    static InGameGroup& Hud() { return *Pool::Find<UIGroup>()->inGameGroup; }
    /// The first level again, with four times its balls: more than its tube holds.
    void CrowdTheFirstLevel() {
        for (BallConfig& balls : Config().levelDatabase.levelNormal.listTutorial.at(0).ballConfigs)
            balls.amount *= 4;
        EventController::RaiseEvent(EventList::GamePlay::GAME_INIT);
        Frames(1);
    }
    void DropEverything() {
        for (size_t i = 0; i < Row()->listBtn.size(); ++i) {
            if (Row()->listBtn[i]->gameObject().activeInHierarchy()) HoldUntilEmpty(i);
        }
    }
};

TEST_F(Overfull, TheBannerGoesAndThePulsesStopOnceNoBallTouchesTheLine) {
    Launch();
    CrowdTheFirstLevel();
    ASSERT_NE(Banner(), nullptr);
    DropEverything();
    ASSERT_TRUE(RunUntil([] { return Banner()->activeSelf(); }, 20.0)) << "no banner over a full tube";
    Checker* checker = CurrentLevel()->GetChecker();
    ASSERT_FALSE(checker->IsNoBallStay());
    Run(0.2);
    EXPECT_GT(Hud().btnShakeTube->transform().localScale().x, 1.f) << "the help on offer pulses";

    // The balls on the line go, as a removal takes them (no ball goes back to its button).
    for (int round = 0; round < 20 && !checker->IsNoBallStay(); ++round) {
        const std::vector<int> onTheLine = checker->listBallStayId;
        for (Ball* ball : CurrentLevel()->ListBalls()) {
            const int id = ball->gameObject().GetInstanceID();
            if (std::find(onTheLine.begin(), onTheLine.end(), id) == onTheLine.end()) continue;
            checker->CheckAndRemoveBall(id);
            CurrentLevel()->RemoveBall(ball);
        }
        Frames(1);
    }
    ASSERT_TRUE(checker->IsNoBallStay());
    Frames(1);
    EXPECT_FALSE(Banner()->activeSelf());
    EXPECT_EQ(Hud().btnShakeTube->transform().localScale().x, 1.f);
    EXPECT_EQ(Hud().btnRestart->transform().localScale().x, 1.f);
}

}  // namespace
}  // namespace assemblytest
