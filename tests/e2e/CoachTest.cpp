// The in-play hints as a new player meets them, through scenarios on the built game.
#include <gtest/gtest.h>

#include "CrowdedAssets.h"
#include "Plumbix.h"

namespace {

// With assets left empty no --assets argument is passed, and the game picks its own folder. The
// scenario file and the data dir both live under dir, so each test's fresh TempDir means a new
// player.
test::RunResult RunScript(const test::TempDir& dir, const std::string& text, const std::string& assets = "") {
    test::WriteText(dir / "scenario.txt", text);
    std::vector<std::string> args{"--headless", "--script", (dir / "scenario.txt").string(), "--data-dir",
                                  (dir / "data").string()};
    if (!assets.empty()) args.insert(args.end(), {"--assets", assets});
    return test::RunPlumbix(args);
}

TEST(Coach, TheFirstDropHintShowsOnTheTutorialUntilABallIsDropped) {
    test::TempDir dir;
    // All steps share one run, so each check builds on the last. The wait of 2 shows that time
    // alone does not hide the hint. After the undo the ball count is back at 0, as at the start,
    // yet the hint stays away: it depends on a drop having happened, not on the count. The new
    // level is set before the restart, and level.number is checked first so that the last hint
    // check is known to be made on level 9.
    const test::RunResult r = RunScript(dir,
                                        "expect ui.hintContent.active == true\n"
                                        "expect ui.hintLabel.text == \"Hold to drop \u2014 keep every ball "
                                        "under the line\"\n"
                                        "wait 2\n"
                                        "expect ui.hintContent.active == true\n"
                                        "hold 0 0.1\n"
                                        "expect ui.hintContent.active == false\n"
                                        "# taken back, the ball does not bring the hint back\n"
                                        "click btnUndo\n"
                                        "wait 0.5\n"
                                        "expect level.allBalls == 0\n"
                                        "expect ui.hintContent.active == false\n"
                                        "# past the tutorial there is no hint\n"
                                        "set PlayerSecret.level 9\n"
                                        "click btnRestart\n"
                                        "wait 0.5\n"
                                        "expect level.number == 9\n"
                                        "expect ui.hintContent.active == false\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(Coach, AnOverfullTubeNamesItsWaysOutAndPulsesThemUntilTheLevelStartsAgain) {
    test::TempDir dir;
    const std::string assets = test::CrowdedAssets(dir).string();
    // The hold is split in two, 6 and then 7, to look at the tube both with balls left and with
    // none: the banner may come only in the second state. The state must still be Play, since the
    // banner offers ways to go on. The pulsing buttons are only required to be above 1.0, as their
    // scale moves, while after the restart it must be exactly 1, which shows the pulse was reset
    // and not just stopped midway.
    const test::RunResult r = RunScript(
        dir,
        "hold 0 6\n"
        "# balls still to drop: a full line is no dead end yet\n"
        "expect buttons.0.ballCount > 0\n"
        "expect ui.overfullBanner.active == false\n"
        "hold 0 7\n"
        "expect buttons.0.ballCount == 0\n"
        "wait 8\n"
        "expect level.stateGame == Play\n"
        "expect level.touching.0 >= 0\n"
        "expect ui.overfullBanner.active == true\n"
        "expect ui.overfullText.text == \"Too full! Undo a ball, shake, raise the line or restart\"\n"
        "expect ui.btnShakeTube.scale > 1.0\n"
        "expect ui.btnRestart.scale > 1.0\n"
        "expect ui.btnUndo.scale > 1.0\n"
        "# a fresh start leaves nothing of it\n"
        "click btnRestart\n"
        "wait 0.5\n"
        "expect level.allBalls == 0\n"
        "expect ui.overfullBanner.active == false\n"
        "expect ui.btnShakeTube.scale == 1\n"
        "expect ui.btnRestart.scale == 1\n"
        "expect ui.btnUndo.scale == 1\n",
        assets);
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

}  // namespace
