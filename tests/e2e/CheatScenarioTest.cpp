// The developer menu's wipe across launches of the real binary on one data dir.
#include <gtest/gtest.h>

#include "Plumbix.h"

namespace {

test::RunResult RunScript(const test::TempDir& dir, const std::string& text) {
    test::WriteText(dir / "scenario.txt", text);
    return test::RunPlumbix(
        {"--headless", "--script", (dir / "scenario.txt").string(), "--data-dir", (dir / "data").string()});
}

TEST(CheatScenario, TheWipeSurvivesTheQuitAndTheNextLaunchIsANewPlayer) {
    test::TempDir dir;
    test::RunResult r = RunScript(dir, "cheat \"Add Gold\" 700\ncheat \"Set Level\" 9\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    r = RunScript(dir,
                  "expect PlayerSecret.gold == 700\nexpect PlayerSecret.level == 9\n"
                  "cheat \"RESET Player Data!!!!!\"\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    r = RunScript(dir,
                  "expect PlayerSecret.gold == 0\nexpect PlayerSecret.level == 1\n"
                  "expect ServiceData.isNoAds == false\nexpect-event play_level level == 1\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

}  // namespace
