// A maker's tools on the real binary: the developer menu's wipe across launches on one data
// dir, and feature flags from settings.
#include <gtest/gtest.h>

#include "Plumbix.h"

namespace {

// Writes the text as scenario.txt and plays it headless with the data dir at dir/data. Only the
// folder decides which player is met: a second call with the same dir starts from what the first
// run saved, and a new TempDir starts with nothing.
test::RunResult RunScript(const test::TempDir& dir, const std::string& text,
                          std::vector<std::string> more = {}) {
    test::WriteText(dir / "scenario.txt", text);
    std::vector<std::string> args = {"--headless", "--script", (dir / "scenario.txt").string(), "--data-dir",
                                     (dir / "data").string()};
    args.insert(args.end(), more.begin(), more.end());
    return test::RunPlumbix(args);
}

TEST(CheatScenario, TheWipeSurvivesTheQuitAndTheNextLaunchIsANewPlayer) {
    test::TempDir dir;
    test::RunResult r = RunScript(dir, "cheat \"Add Gold\" 700\ncheat \"Set Level\" 9\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The script ends on the wipe with no quit after it, so the wiped state has to reach the disk
    // without that command.
    r = RunScript(dir,
                  "expect PlayerSecret.gold == 700\nexpect PlayerSecret.level == 9\n"
                  "cheat \"RESET Player Data!!!!!\"\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The event check shows that play itself begins at level 1, beyond the stored fields reading
    // as reset.
    r = RunScript(dir,
                  "expect PlayerSecret.gold == 0\nexpect PlayerSecret.level == 1\n"
                  "expect ServiceData.isNoAds == false\nexpect-event play_level level == 1\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(CheatScenario, FlagSettingsComeFromTheCommandLineAndTheDataDirAndATypoStopsTheStart) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "data");
    test::WriteText(dir / "data" / "settings.conf", "# shop on for this machine\nflags.isHaveShop=true\n");
    test::RunResult r = RunScript(dir, "expect Game.isHaveShop == true\nexpect Game.timeDelayFullAds == 12\n",
                                  {"--config", "flags.timeDelayFullAds=12"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // settings.conf still says true here, so false can only come from the argument.
    r = RunScript(dir, "expect Game.isHaveShop == false\n", {"--config", "flags.isHaveShop=false"});
    EXPECT_EQ(r.exitCode, 0) << "the command line wins: " << r.err;
    // One extra p makes a key that names no field.
    r = RunScript(dir, "wait 1\n", {"--config", "flags.isHaveShopp=true"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("flags.isHaveShopp=true: isHaveShopp: no such field"), std::string::npos) << r.err;
}

}  // namespace
