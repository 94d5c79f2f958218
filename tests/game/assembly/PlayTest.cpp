// A level of the real game played to the win through the pointer, and what a new process
// finds afterwards.
#include "GameSceneWorld.h"

#include "engine/time/Application.h"
#include "gameplay/ConfettiDirection.h"

namespace assemblytest {
namespace {

struct PlayLevel : GameSceneWorld {
    /// Drops every ball of the level by holding each spawn button in turn, then waits for the
    /// game flow to declare the win.
    bool PlayToTheWin() {
        const size_t buttons = Row()->listBtn.size();
        for (size_t i = 0; i < buttons; ++i) {
            if (Row()->listBtn[i]->gameObject().activeInHierarchy()) HoldUntilEmpty(i);
        }
        GameController* flow = Controllers::Get<GameController>();
        return RunUntil([flow] { return flow->stateGame == StateGame::GameEnd; }, 60.0);
    }
    static int DroppedBalls() { return int(CurrentLevel()->ListBalls().size()); }
};

TEST_F(PlayLevel, HoldingTheSpawnButtonsWinsTheFirstLevel) {
    Launch();
    const int level = Player().level;
    const int total = CurrentLevel()->totalBall;
    ASSERT_TRUE(PlayToTheWin()) << DroppedBalls() << " of " << total << " balls dropped";
    EXPECT_EQ(DroppedBalls(), total) << "every ball came from a held button";
    EXPECT_EQ(Player().level, level + 1);
    const Korvo::PushedEvent* over = Korvo::EventHistory::Last("game_over");
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->params.at("level").get<int>(), level + 1)
        << "the level is read at the push, after the raise";
    Frames(5);  // the bursts come out with the emitters' next updates
    for (ConfettiDirection* side : {Play()->confettiLeft.Get(), Play()->confettiRight.Get()}) {
        ASSERT_NE(side, nullptr);
        int playing = 0;
        for (const auto& emitter : side->confettiList)
            playing += emitter->isPlaying() && emitter->particleCount() > 0;
        EXPECT_EQ(playing, 1) << side->gameObject().name << " bursts one of its emitters";
    }
}

TEST_F(PlayLevel, AfterAPauseANewProcessBuildsTheRaisedLevel) {
    Launch();
    ASSERT_TRUE(PlayToTheWin());
    const int raised = Player().level;
    engine::Application::NotifyPause(true);  // the player leaves the game: the profile is saved
    Relaunch();
    EXPECT_EQ(Player().level, raised);
    ASSERT_NE(CurrentLevel(), nullptr);
    int indexShape = Player().indexShape;
    const LevelConfig& expected = Config().GetLevelConfig(raised, Game(), indexShape);
    EXPECT_EQ(Play()->currentLevelConfig.levelPrefab, expected.levelPrefab);
    EXPECT_EQ(Play()->currentLevelConfig.ballConfigs.size(), expected.ballConfigs.size());
}

TEST_F(PlayLevel, WithoutAPauseOrQuitTheWinIsKept) {
    Launch();
    const int level = Player().level;
    ASSERT_TRUE(PlayToTheWin());
    Relaunch();  // the process died: nothing told the game to save, the level end had
    EXPECT_EQ(Player().level, level + 1);
}

TEST_F(PlayLevel, TheFreeShakeStaysUsedAfterACrash) {
    Launch();
    ASSERT_FALSE(Player().isUsedFreeShakeTube);
    engine::Input::InjectKey("s", true);  // the shake button's key
    Frames(1);
    engine::Input::InjectKey("s", false);
    Frames(1);
    ASSERT_TRUE(Player().isUsedFreeShakeTube);
    Relaunch();  // killed mid-level: no level end, pause or quit saved it
    EXPECT_TRUE(Player().isUsedFreeShakeTube) << "the free shake is used once per player";
}

}  // namespace
}  // namespace assemblytest
