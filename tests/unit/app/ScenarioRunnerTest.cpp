/*
 * Plays short scripts against a fake game and checks what they did to its buttons, records, events
 * and UI, and what a failing script reports. The fixture parses, validates and then runs the text,
 * and its runner lives as long as one test, so a second script continues from the state the first
 * one left. The last tests go through RunScenarioFile, which reads a script from disk and turns
 * the outcome into an exit code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FakeGame.h"
#include "app/ScenarioRunner.h"
#include "app/StateDump.h"
#include "e2e/TempDir.h"
#include "support/UiBox.h"

namespace {

struct ScenarioRunnerTest : ::testing::Test {
    test::FakeGame game;
    std::ostringstream out;
    // Declared last, since members are built in order and the runner is given both the game and
    // the stream.
    app::ScenarioRunner runner{game, out};

    void Run(const std::string& text) {
        const auto lines = app::ParseScript(text);
        app::ScenarioRunner::Validate(lines);
        runner.Run(lines);
    }
    /// The error of a script that must fail.
    app::ScriptError Fails(const std::string& text) {
        try {
            Run(text);
        } catch (const app::ScriptError& e) {
            return e;
        }
        ADD_FAILURE() << "the script passed: " << text;
        return app::ScriptError(0, "");
    }
};

TEST_F(ScenarioRunnerTest, HoldPressesThroughInputForTheGivenTime) {
    // The wait after the hold would let more balls drop if the button were still down.
    Run("hold 0 0.5\nwait 0.5");
    EXPECT_EQ(game.buttons[0].presses, 1);
    // 0.5 s = 30 frames held: one ball at the press, one every 12 frames after it.
    EXPECT_EQ(game.buttons[0].ballCount, test::FakeGame{}.ballsPerButton - 3);
    EXPECT_FALSE(game.buttons[0].held);
    EXPECT_EQ(game.buttons[1].presses, 0);
}

TEST_F(ScenarioRunnerTest, PressAndReleaseAreSeparateCommands) {
    Run("press 1\nwait 0.1");
    EXPECT_TRUE(game.buttons[1].held);
    Run("release 1");
    EXPECT_FALSE(game.buttons[1].held);
    // Line numbers start again with each script. Validate is given the lines and not the game, so
    // a button index the game lacks comes to light in the run.
    EXPECT_EQ(Fails("press 2").line, 1);
}

TEST_F(ScenarioRunnerTest, ClickFindsByNameOrPathAndRefusesWhatThePlayerCannotPress) {
    EXPECT_NE(std::string(Fails("click btnNext").what()).find("not active"), std::string::npos);
    // btnNext can be clicked once the end screen is active; holding each button for a second
    // brings the level to GameEnd.
    Run("hold 0 1\nhold 1 1\nwait 0.1\nexpect level.stateGame == GameEnd\nclick gameEndGroupV1/btnNext");
    EXPECT_EQ(game.nextClicks, 1);
    EXPECT_NE(std::string(Fails("click btnMissing").what()).find("no UI object named 'btnMissing'"),
              std::string::npos);

    // Something drawn over the button takes the press: the click is refused, not faked.
    game.endScreen->SetActive(true);
    engine::GameObject* cover = test::UiBox("popupRate", game.canvas, {0, -300}, {600, 600});
    cover->AddComponent<engine::Image>();
    EXPECT_NE(std::string(Fails("click btnNext").what()).find("covered by 'popupRate'"), std::string::npos);
    EXPECT_EQ(game.nextClicks, 1);
}

TEST_F(ScenarioRunnerTest, RepeatedNameMeansTheActiveOne) {
    // The first btnNext is inactive; a second, active one lives elsewhere.
    game.endScreen->SetActive(false);
    engine::GameObject* other = test::UiBox("gameEndGroupOld", game.canvas, {0, 0}, {1080, 1920});
    engine::GameObject* next = test::UiBox("btnNext", other, {0, 300}, {400, 150});
    next->AddComponent<engine::Image>();
    int clicks = 0;
    next->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    Run("click btnNext");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(game.nextClicks, 0);
    // The ui map has one entry per name, here the active object's; uiPaths adds the parent's name,
    // which keeps the two buttons apart.
    const nlohmann::json state = app::BuildState(game);
    EXPECT_EQ(state["ui"]["btnNext"]["active"], true);
    EXPECT_EQ(state["uiPaths"]["gameEndGroupV1/btnNext"]["active"], false);
}

TEST_F(ScenarioRunnerTest, SetAndExpectReadTheRecordsByName) {
    Run("set Game.undoCount 4\nset Game.isHaveShop true\nexpect Game.undoCount == 4\nexpect Game.isHaveShop "
        "== true");
    EXPECT_EQ(game.game.undoCount, 4);
    const app::ScriptError bad = Fails("wait 0\nset Game.noSuchField 1");
    EXPECT_EQ(bad.line, 2);
    EXPECT_NE(std::string(bad.what()).find("noSuchField"), std::string::npos) << bad.what();
    EXPECT_NE(std::string(Fails("set Game.undoCount \"many\"").what()).find("undoCount"), std::string::npos);
}

TEST_F(ScenarioRunnerTest, FailedExpectNamesLineAndActualValue) {
    const app::ScriptError e = Fails("hold 0 0.1\n\n# two balls?\nexpect buttons.0.ballCount == 1");
    EXPECT_EQ(e.line, 4);
    EXPECT_NE(std::string(e.what()).find("actual 2"), std::string::npos) << e.what();
    EXPECT_NE(std::string(Fails("expect level.nothing == 1").what()).find("no 'level.nothing'"),
              std::string::npos);
}

TEST_F(ScenarioRunnerTest, EventsAreFoundByNameAndCounted) {
    // 0.3 s is 18 frames: one drop at the press and one 12 frames later, hence a count of 2. The
    // expect-event lines before it do not use up the events they match. A count of 0 holds for a
    // name that did not occur, where expect-event would fail.
    Run("hold 1 0.3\nexpect-event drop\nexpect-event drop button == 1\nexpect-event-count drop == 2\n"
        "expect-event-count nothing == 0\ncheat \"Add Gold\" 300\nexpect-event cheat value == 300");
    EXPECT_EQ(Fails("expect-event missing").line, 1);
    EXPECT_EQ(Fails("expect-event drop button == 0").line, 1);
    EXPECT_EQ(Fails("expect-event drop other == 0").line, 1);
    EXPECT_NE(std::string(Fails("cheat Nothing").what()).find("no entry"), std::string::npos);
    EXPECT_NE(std::string(Fails("ads colour red").what()).find("unknown field"), std::string::npos);
}

TEST_F(ScenarioRunnerTest, DumpWritesEveryFixedKey) {
    test::TempDir dir;
    const std::string path = (dir / "dump.json").string();
    // The state goes to the file and then, with no path given, to the output stream; no step lies
    // between the two dumps, so they must be equal.
    Run("hold 0 0.1\ndump " + path + "\ndump");
    std::ifstream file(path);
    const nlohmann::json fromFile = nlohmann::json::parse(file);
    EXPECT_EQ(nlohmann::json::parse(out.str()), fromFile);
    for (const char* key :
         {"Game", "PlayerSecret", "level", "buttons", "ui", "uiPaths", "popups", "ads", "events"}) {
        EXPECT_TRUE(fromFile.contains(key)) << key;
    }
    EXPECT_EQ(fromFile["level"]["balls"].size(), 1u);
    EXPECT_EQ(fromFile["level"]["balls"][0]["size"], "XL");
    EXPECT_EQ(fromFile["ui"]["txtLevel"]["text"], "Level 1");
    EXPECT_EQ(fromFile["popups"]["popupRate"]["shown"], false);
    EXPECT_EQ(fromFile["ads"]["rewardedPaid"], false);
}

TEST_F(ScenarioRunnerTest, PauseAndQuitReachTheApplicationNotices) {
    int pauses = 0, resumes = 0, quits = 0;
    engine::Application::InstallNotices({[&](bool p) { ++(p ? pauses : resumes); }, [&] { ++quits; }});
    Run("pause\npause\nresume\nquit");
    EXPECT_EQ(pauses, 1);  // once per change
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(quits, 1);
}

TEST(ScenarioFile, ReportsFileAndLineAndExitCode) {
    test::FakeGame game;
    test::TempDir dir;
    const std::filesystem::path path = dir / "scenario.txt";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // runner opens it.
    std::ofstream(path) << "wait 0.1\nexpect Game.undoCount == 9\n";
    std::ostringstream out, err;
    // The exit code is 1 for a script that failed, 0 for one that passed and 2 for a file that is
    // gone or too large.
    EXPECT_EQ(app::RunScenarioFile(game, path.string(), out, err), 1);
    EXPECT_NE(err.str().find(path.string() + ":2: expected Game.undoCount == 9, actual 0"), std::string::npos)
        << err.str();
    std::ofstream(path) << "wait 0.1\nexpect Game.undoCount == 0\n";
    EXPECT_EQ(app::RunScenarioFile(game, path.string(), out, err), 0);
    std::filesystem::remove(path);
    EXPECT_EQ(app::RunScenarioFile(game, path.string(), out, err), 2);
}

TEST(ScenarioFile, AnEndlessFileIsRefusedAtItsSizeCap) {
    test::FakeGame game;
    std::ostringstream out, err;
    // This device has no end, so the reader has to stop at the cap by itself and cannot read
    // everything before measuring it.
    EXPECT_EQ(app::RunScenarioFile(game, "/dev/zero", out, err), 2);
    EXPECT_NE(err.str().find("/dev/zero: the scenario is larger than 4 MiB"), std::string::npos) << err.str();
}

}  // namespace
