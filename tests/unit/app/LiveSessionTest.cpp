/*
 * Tests the live session on a real miniature game instead of the fake: state is read through
 * BuildState, input goes through short scripts or the bot, and the outcome is checked in the
 * game's own data. The host must run one frame before a session is made, because that frame builds
 * the first level. The last tests cover a level that cannot be won and the repeatability of a
 * whole play.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "MiniGame.h"
#include "app/AutoplayBot.h"
#include "app/LiveSession.h"
#include "app/ScenarioRunner.h"
#include "app/StateDump.h"
#include "ui/popups/BasePopup.h"

namespace {

struct LiveSessionTest : ::testing::Test {
    test::MiniGame game;
    // Held by pointer because it can be made only after the first frame. Being declared after
    // game, it is destroyed before the host it refers to.
    std::unique_ptr<app::LiveSession> session;
    LiveSessionTest() {
        game.host.Frame();  // the bus starts and builds the first level
        session = std::make_unique<app::LiveSession>(game.host);
    }
    // The whole script is parsed and validated before its first line runs. Script errors are not
    // caught here, so a test can expect them, and the runner's output is discarded.
    void Run(const std::string& text) {
        std::ostringstream out;
        app::ScenarioRunner runner(*session, out);
        const auto lines = app::ParseScript(text);
        app::ScenarioRunner::Validate(lines);
        runner.Run(lines);
    }
};

TEST_F(LiveSessionTest, ReadsTheLevelAndTheButtonsOfTheRealGame) {
    const nlohmann::json state = app::BuildState(*session);
    EXPECT_EQ(state["level"]["number"], 1);
    EXPECT_EQ(state["level"]["template"], "Tube A");
    EXPECT_EQ(state["level"]["totalBall"], 5);
    EXPECT_EQ(state["level"]["stateGame"], "Play");
    EXPECT_NEAR(state["level"]["checkerY"].get<float>(), flowtest::CHECK_LINE_Y, 1e-4);
    // The two ball counts below, 2 and 3, add up to the totalBall of 5 above.
    ASSERT_EQ(state["buttons"].size(), 2u);
    EXPECT_EQ(state["buttons"][0]["ballCount"], 2);
    EXPECT_EQ(state["buttons"][0]["size"], int(BallSize::XL));
    EXPECT_EQ(state["buttons"][1]["ballCount"], 3);
    EXPECT_EQ(state["PlayerSecret"]["level"], 1);
    EXPECT_TRUE(state["Game"].contains("undoCount"));
    EXPECT_TRUE(state["ServiceData"].contains("isNoAds"));
    // The two buttons sit side by side where a finger can press them.
    const auto buttons = session->Buttons();
    EXPECT_LT(buttons[0].screen.x + 50, buttons[1].screen.x);
}

TEST_F(LiveSessionTest, PopupsAreListedHiddenOrShown) {
    engine::GameObject* popup = engine::CreateUIObject("popupRate", &game.canvas->transform());
    // Hidden before the popup component is added, which shows that a popup never yet shown is
    // listed too.
    popup->SetActive(false);
    auto* rate = popup->AddComponent<BasePopup>();
    EXPECT_EQ(app::BuildState(*session)["popups"]["popupRate"]["shown"], false);
    rate->Show();
    EXPECT_EQ(app::BuildState(*session)["popups"]["popupRate"]["shown"], true);
}

TEST_F(LiveSessionTest, AHeldButtonDropsBallsThatSettleInTheTube) {
    // Button 1 starts with three balls and half a second of holding empties it, so the balls have
    // indices 0 to 2. The wait gives them time to fall into the tube before their positions are
    // checked.
    Run("hold 1 0.5\nwait 3\n"
        "expect buttons.1.ballCount == 0\n"
        "expect level.balls.2.size == M\n"
        "expect level.balls.0.isMainBall == true\n"
        "expect level.balls.0.isInTube == true\n"
        "expect level.allBalls == 3\n"
        "expect level.balls.0.y < 5\n"
        "set PlayerSecret.gold 300\nexpect PlayerSecret.gold == 300");
    EXPECT_THROW(Run("set Nothing.gold 1"), app::ScriptError);
}

TEST_F(LiveSessionTest, TheBotWinsLevelsAndGoesOnThroughTheLevelWonScreen) {
    app::AutoplayBot bot(*session);
    const app::LevelOutcome first = bot.PlayLevel();
    EXPECT_EQ(first.level, 1);
    EXPECT_EQ(first.result, "won");
    EXPECT_EQ(first.balls, 5);
    const app::LevelOutcome second = bot.PlayLevel();
    EXPECT_EQ(second.level, 2);
    EXPECT_EQ(second.result, "won");
    // Each win raises the saved level by one, so two wins from level 1 leave the player on 3.
    EXPECT_EQ(Pool::Get<PlayerSecret>()->level, 3);
    const auto level = session->Level();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->number, 3);
}

}  // namespace

namespace {

TEST_F(LiveSessionTest, ATappedBallIsHitThroughTheMainCameraAndGoesBackToItsButton) {
    // Button 0 starts with two balls and the short hold drops one. Tapping that ball takes it out
    // of the level and raises the button's count from 1 back to 2.
    Run("set Game.isHaveTapToRemoveBall true\nhold 0 0.1\nwait 2\n"
        "expect buttons.0.ballCount == 1\nexpect level.allBalls == 1\n"
        "tap-ball 0\nwait 0.5\n"
        "expect level.allBalls == 0\nexpect buttons.0.ballCount == 2");
    EXPECT_THROW(Run("tap-ball 0"), app::ScriptError);  // none left to tap
}

}  // namespace

namespace {

TEST(LiveSessionBot, UndoesBallsOnTheLineAndGivesUpOnALevelThatCannotBeWon) {
    test::MiniGame game(true);
    game.host.Frame();
    app::LiveSession session(game.host);
    // The stuck limit is far below the time limit, so the two ways of giving up can be told apart
    // by the simulated time.
    app::AutoplayBot bot(session, {.levelTimeLimit = 300, .stuckAfter = 10});
    const app::LevelOutcome o = bot.PlayLevel();
    EXPECT_EQ(o.result, "unfinished");
    // The bot must have spent all its allowed undos before giving up, not stopped at the first
    // full line.
    EXPECT_EQ(o.undos, app::AutoplayBot::MAX_UNDOS_PER_LEVEL);
    // It stopped on the line staying full, long before the time limit.
    EXPECT_GT(o.balls, 20);
    EXPECT_LT(o.simulatedSeconds, 300);
    EXPECT_EQ(session.Level()->stateGame, "Play");
}

}  // namespace

namespace {

/// One bot play of the first level on a fresh game.
app::LevelOutcome PlayFirstLevel() {
    // Game, session and bot are all local, so one play is torn down completely before the next
    // begins and nothing is shared through them.
    test::MiniGame game;
    game.host.Frame();
    app::LiveSession session(game.host);
    return app::AutoplayBot(session).PlayLevel();
}

TEST(LiveSessionBot, TheSameSeedPlaysTheSameGame) {
    const app::LevelOutcome a = PlayFirstLevel();
    const app::LevelOutcome b = PlayFirstLevel();
    // Without this check, two plays that failed in the same way would also count as equal.
    EXPECT_EQ(a.result, "won");
    EXPECT_EQ(a.balls, b.balls);
    EXPECT_EQ(a.simulatedSeconds, b.simulatedSeconds);  // to the frame: nothing reads the real clock
}

}  // namespace
