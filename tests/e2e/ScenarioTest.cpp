/*
 * Drives the built game with scenario scripts and judges it by exit code, error text and dumped
 * JSON state. Every script goes through RunScript, which writes it into the test's temporary
 * folder and keeps the player data beside it. The tests cover a held button, the reporting of
 * failures, and the examples in the documentation.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "MarkdownBlocks.h"
#include "Plumbix.h"

namespace {

// Calls with the same dir overwrite the script but share the data folder, so a later run sees what
// an earlier one saved there. Use a new TempDir where a run must start as a new player.
test::RunResult RunScript(const test::TempDir& dir, const std::string& text) {
    test::WriteText(dir / "scenario.txt", text);
    return test::RunPlumbix(
        {"--headless", "--script", (dir / "scenario.txt").string(), "--data-dir", (dir / "data").string()});
}

TEST(Scenario, HoldWaitDumpAndExpect) {
    test::TempDir dir;
    const std::string dump = (dir / "state.json").string();
    const test::RunResult r = RunScript(dir,
                                        "expect buttons.0.ballCount > 1\n"
                                        "dump " +
                                            dump +
                                            "\n"
                                            "hold 0 0.25\n"
                                            "wait 3\n"
                                            "expect level.allBalls >= 1\n"
                                            "expect level.balls.0.isMainBall == true\n"
                                            "expect Game.isLockButton == false\n"
                                            "dump " +
                                            dump + ".after\n");
    // Checked before parsing, since a script that failed early may have left one or both dumps
    // unwritten.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json before = nlohmann::json::parse(test::ReadText(dump));
    const nlohmann::json after = nlohmann::json::parse(test::ReadText(dump + ".after"));
    for (const char* key : {"Game", "PlayerSecret", "ServiceData", "level", "buttons", "ui", "uiPaths",
                            "popups", "ads", "events"}) {
        EXPECT_TRUE(after.contains(key)) << key;
    }
    // A quarter of a second held: the ball at the press plus those of each full interval.
    const float interval = before["buttons"][0]["timeInterval"];
    // The button's stock falls by one for each ball, so the difference between the dumps is the
    // number dropped.
    const int dropped =
        before["buttons"][0]["ballCount"].get<int>() - after["buttons"][0]["ballCount"].get<int>();
    // With an interval of 0.1 s, 0.25 / 0.1 is 2.5, which gives 1 + 2 = 3 balls. The small
    // subtraction settles exact multiples: at 0.125 s the quotient 2 becomes 1.999, so the
    // interval that ends just at the release is not counted and 2 balls are expected.
    EXPECT_EQ(dropped, 1 + int(0.25f / interval - 1e-3f)) << "interval " << interval;
    EXPECT_EQ(after["level"]["balls"].size(), size_t(dropped));
    for (const auto& ball : after["level"]["balls"]) {
        EXPECT_TRUE(ball["isInTube"].get<bool>()) << ball.dump();
        // After the three seconds of waiting each ball must have come down past the check line.
        EXPECT_LT(ball["y"].get<float>(), after["level"]["checkerY"].get<float>()) << ball.dump();
    }
}

TEST(Scenario, FailuresNameTheirLine) {
    test::TempDir dir;
    // Checked before the game starts.
    const test::RunResult unknown = RunScript(dir, "# start\nwait 1\nfly away\n");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("scenario.txt:3: unknown command 'fly'"), std::string::npos) << unknown.err;
    const test::RunResult failed = RunScript(dir, "wait 0.5\nexpect PlayerSecret.level == 99\nwait 1\n");
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.err.find("scenario.txt:2: expected PlayerSecret.level == 99, actual 1"),
              std::string::npos)
        << failed.err;
}

TEST(Scenario, EveryExampleOfTheDocsRuns) {
    const std::string docs = test::ReadText(std::string(PLUMBIX_SOURCE_DIR) + "/docs/scenarios.md");
    const std::vector<std::string> examples = test::FencedBlocks(docs, "scenario");
    // Without this a renamed fence or an unreadable page would let the test pass with nothing run.
    ASSERT_FALSE(examples.empty());
    std::string waiting;  // examples that need a part the build does not have yet
    for (const std::string& example : examples) {
        SCOPED_TRACE(example);
        test::TempDir dir;  // each on a fresh data dir, as the page says
        const test::RunResult r = RunScript(dir, example);
        // Both conditions are needed: another failure with exit code 1 must still reach the check
        // below.
        if (r.exitCode == 1 && r.err.find(test::NOT_IN_BUILD) != std::string::npos) {
            waiting += r.err;
            continue;
        }
        EXPECT_EQ(r.exitCode, 0) << r.err;
    }
    // Skips only when the examples that could run have passed, so a real failure is reported as
    // one.
    if (!waiting.empty() && !HasFailure())
        GTEST_SKIP() << "examples waiting for the rest of the game:\n" << waiting;
}

}  // namespace
