#include <gtest/gtest.h>

#include "FakeGame.h"
#include "app/AutoplayBot.h"
#include "engine/time/Time.h"
#include "support/UiBox.h"

TEST(AutoplayBot, DropsEveryBallThroughTheButtonsAndGoesOnToTheNextLevel) {
    test::FakeGame game;
    app::AutoplayBot bot(game);
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        const app::LevelOutcome o = bot.PlayLevel();
        EXPECT_EQ(o.level, level);
        EXPECT_EQ(o.result, "won");
        EXPECT_EQ(o.balls, 2 * game.ballsPerButton);
        EXPECT_GT(o.simulatedSeconds, 0);
        EXPECT_EQ(game.nextClicks, level);
    }
    // Taps, one ball each: every ball came from its own press.
    EXPECT_EQ(game.buttons[0].presses, 2 * game.ballsPerButton);
}

TEST(AutoplayBot, SaysWhichBossALevelWas) {
    test::FakeGame game;
    app::AutoplayBot bot(game);
    const app::LevelOutcome plain = bot.PlayLevel();
    EXPECT_EQ(plain.boss, "None");
    EXPECT_EQ(app::AutoplayBot::Describe(plain).find("boss"), std::string::npos);
    game.bossType = "TimeAttack";
    const app::LevelOutcome boss = bot.PlayLevel();
    EXPECT_EQ(boss.result, "won");
    EXPECT_EQ(boss.boss, "TimeAttack");
    EXPECT_NE(app::AutoplayBot::Describe(boss).find("boss TimeAttack"), std::string::npos);
}

TEST(AutoplayBot, AWonLevelWithoutAWayOnEndsTheRun) {
    test::FakeGame game;
    game.endScreen->GetComponentsInChildren<engine::Button>(true)[0]->SetInteractable(false);
    app::AutoplayBot bot(game, {.levelTimeLimit = 60, .stuckAfter = 20});
    const app::LevelOutcome o = bot.PlayLevel();
    EXPECT_EQ(o.result, "won (no next level)");
    EXPECT_FALSE(app::AutoplayBot::Ended(o));
    EXPECT_LT(o.simulatedSeconds, 30);  // waited out the end screen, not the time limit
    EXPECT_NE(app::AutoplayBot::Describe(o).find("level   1"), std::string::npos);
}

TEST(AutoplayBot, PlayForStopsAtTheGivenGameTime) {
    test::FakeGame game;
    game.ballsPerButton = 1000;  // never runs out
    app::AutoplayBot(game).PlayFor(5);
    EXPECT_NEAR(engine::Time::time(), 5, 0.1);
    EXPECT_GT(game.buttons[0].presses, 3);
}

TEST(AutoplayBot, RefusesAPopupThatCoversTheButtons) {
    test::FakeGame game;
    engine::GameObject* popup = test::UiBox("popupRate", game.canvas, {0, -600}, {1080, 800});
    popup->AddComponent<engine::Image>();
    engine::GameObject* refuse = test::UiBox("buttonNoThank", popup, {0, 200}, {300, 120});
    refuse->AddComponent<engine::Image>();
    refuse->AddComponent<engine::Button>()->onClick.AddListener([popup] { popup->SetActive(false); });
    app::AutoplayBot bot(game);
    const app::LevelOutcome o = bot.PlayLevel();
    EXPECT_EQ(o.result, "won");
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(o.balls, 2 * game.ballsPerButton);
}

TEST(AutoplayBot, TapsToPlayWhenTheMenuHidesTheButtons) {
    test::FakeGame game;
    engine::GameObject* row = &game.buttons[0].object->transform().parent()->gameObject();
    row->SetActive(false);
    engine::GameObject* play = test::UiBox("btnTapPlay", game.canvas, {0, 0}, {400, 200});
    play->AddComponent<engine::Image>();
    play->AddComponent<engine::Button>()->onClick.AddListener([row, play] {
        play->SetActive(false);
        row->SetActive(true);
    });
    const app::LevelOutcome o = app::AutoplayBot(game).PlayLevel();
    EXPECT_EQ(o.result, "won");
    EXPECT_FALSE(play->activeSelf());
}

// A tube that stays over the line whatever the bot does, with no undo to spend.
struct OverfullGame : test::FakeGame {
    std::optional<app::LevelView> Level() const override {
        std::optional<app::LevelView> v = FakeGame::Level();
        if (v && v->stateGame == "Play") v->touching = {1};
        return v;
    }
};

TEST(AutoplayBot, StuckWithNoHelpLeftItSkipsTheLevelWhenTheGameOffersASkip) {
    for (const bool offersSkip : {true, false}) {
        SCOPED_TRACE(offersSkip);
        OverfullGame game;
        for (test::FakeGame::SpawnButton& b : game.buttons) b.ballCount = 1000;  // never a win
        if (offersSkip) {
            engine::GameObject* skip = test::UiBox("btnSkip", game.canvas, {400, 800}, {150, 150});
            skip->AddComponent<engine::Image>();
            skip->AddComponent<engine::Button>()->onClick.AddListener([&game] { game.OnNext(); });
        }
        app::AutoplayBot bot(game, {.levelTimeLimit = 200, .stuckAfter = 10});
        const app::LevelOutcome o = bot.PlayLevel();
        EXPECT_EQ(o.result, offersSkip ? "skipped" : "unfinished");
        EXPECT_EQ(o.skips, offersSkip ? 1 : 0);
        EXPECT_EQ(app::AutoplayBot::Ended(o), offersSkip) << "a skipped level lets the run go on";
        EXPECT_EQ(app::AutoplayBot::Describe(o).find("skip 1") != std::string::npos, offersSkip);
        EXPECT_EQ(game.levelNumber, offersSkip ? 2 : 1);
    }
}
