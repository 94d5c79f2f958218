// Adverts in the real game on the headless host: the advert stand-in runs on the game's
// clock, so its adverts take their seconds of play, block the game while up and end by
// themselves (nobody watches).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Plumbix.h"

namespace {

// Runs one script in the test's temporary folder. `data` names the subfolder the run works with;
// the tests below look there for the analytics files, so two runs given different names do not
// share them.
test::RunResult RunScript(const test::TempDir& dir, const std::string& text,
                          const std::string& data = "data") {
    return test::RunScenarioText(dir.path, text, data);
}

// Level 1 dropped in full and won; the end screen is up.
constexpr const char* WIN_LEVEL_1 =
    "wait 1\n"
    "hold 0 4\n"
    "hold 1 4\n"
    "wait 12\n"
    "expect level.stateGame == \"GameEnd\"\n";

// The order of the checks shows when the event is written. One second after the click the advert
// is up, the count is still 0 and the level still 1; 4.5 s later the count is 1 and level 2 has
// come, so both follow the end of the advert, not its start. After the second win the wait is 6 s,
// longer than the 5.5 s the first advert was given, so a second advert would have had time to
// raise the count to 2.
TEST(AdvertScenario, TheFirstNextShowsAnInterstitialThatBlocksPlayThenNoneUntilTheDelay) {
    test::TempDir dir;
    const test::RunResult r = RunScript(dir, std::string(WIN_LEVEL_1) +
                                                 "click gameEndGroupOld/btnNext\n"
                                                 "wait 1\n"
                                                 "expect ads.interstitialShown == true\n"
                                                 // The next level comes once it is closed.
                                                 "expect-event-count show_full_ad == 0\n"
                                                 "expect level.number == 1\n"
                                                 "wait 4.5\n"
                                                 "expect-event-count show_full_ad == 1\n"
                                                 "expect level.number == 2\n"
                                                 // Level 2 won well inside the 30 s delay.
                                                 "hold 0 3\n"
                                                 "hold 1 3\n"
                                                 "wait 12\n"
                                                 "expect level.stateGame == \"GameEnd\"\n"
                                                 "click gameEndGroupOld/btnNext\n"
                                                 "wait 6\n"
                                                 "expect level.number == 3\n"
                                                 "expect-event-count show_full_ad == 1\n");
    // The script's own `expect` lines hold the checks; the test sees their outcome through the
    // exit code and prints the error text to show which one failed.
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

// One run covers both outcomes, the early close first, so the level must still be 1 and the count
// 0 when the watched advert begins. The second skip is checked twice: after 1 s the level has not
// moved, and after 7 s it is 2 with one event. An advert closed early therefore neither pays nor
// writes `show_reward_ad`.
TEST(AdvertScenario, ARewardedSkipClosedEarlyDoesNotSkipAndAWatchedOneDoes) {
    test::TempDir dir;
    const test::RunResult r = RunScript(dir,
                                        "ads fill 1\n"
                                        "ads reward close\n"
                                        "wait 3\n"
                                        "click inGameGroup/groupTop/btnSkip\n"
                                        "wait 0.5\n"
                                        "dump " +
                                            (dir / "up.json").string() +
                                            "\n"
                                            // Held while the advert is up: nothing drops.
                                            "hold 0 1\n"
                                            "dump " +
                                            (dir / "after.json").string() +
                                            "\n"
                                            "wait 5\n"
                                            "expect ads.rewardedShown == true\n"
                                            "expect ads.rewardedPaid == false\n"
                                            "expect level.number == 1\n"
                                            "expect-event-count show_reward_ad == 0\n"
                                            "ads reward watch\n"
                                            "wait 3\n"
                                            "click inGameGroup/groupTop/btnSkip\n"
                                            "wait 1\n"
                                            "expect level.number == 1\n"
                                            "wait 6\n"
                                            "expect ads.rewardedPaid == true\n"
                                            "expect level.number == 2\n"
                                            "expect-event-count show_reward_ad == 1\n");
    // Must stop the test on failure: a script that broke off early may not have written the two
    // dumps parsed next.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto up = nlohmann::json::parse(test::ReadText(dir / "up.json"));
    const auto after = nlohmann::json::parse(test::ReadText(dir / "after.json"));
    // The dumps are taken just before and just after the hold, both with the advert up. Comparing
    // the whole `buttons` value catches a press that changed a button's state even if no ball had
    // dropped yet.
    EXPECT_EQ(up["buttons"], after["buttons"]) << "a press behind the advert reached the game";
    // Catches the other effect of a leaked press, a ball added to the level.
    EXPECT_EQ(up["level"]["allBalls"], after["level"]["allBalls"]);
}

// The reward, its event and the move to level 2 are read only after the resume and one more
// second, so they may arrive on either side of it. The closing hold is what proves the game
// playable: if the advert or the pause still blocked input, no ball would drop and
// `level.allBalls` would stay below 1.
TEST(AdvertScenario, AnAdvertThatEndsWhileTheGameIsPausedLeavesItPlayableOnResume) {
    test::TempDir dir;
    const test::RunResult r = RunScript(dir,
                                        "ads fill 1\n"
                                        "wait 3\n"
                                        "click inGameGroup/groupTop/btnSkip\n"
                                        "wait 0.5\n"
                                        "pause\n"
                                        "wait 6\n"
                                        "resume\n"
                                        "wait 1\n"
                                        "expect ads.rewardedPaid == true\n"
                                        "expect-event-count show_reward_ad == 1\n"
                                        "expect level.number == 2\n"
                                        "hold 0 1\n"
                                        "wait 1\n"
                                        "expect level.allBalls >= 1\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(AdvertScenario, TheSameScenarioTwiceWritesTheSameAnalyticsLogsAndDump) {
    test::TempDir dir;
    // Built once, since both runs must get the same text, including the dump's path. The 8 s waits
    // let each advert finish, so its events are in the logs before the quit.
    const std::string script = std::string(WIN_LEVEL_1) +
                               "click gameEndGroupOld/btnNext\n"
                               "wait 8\n"
                               "click inGameGroup/groupTop/btnSkip\n"
                               "wait 8\n"
                               "dump " +
                               (dir / "state.json").string() +
                               "\n"
                               "quit\n";
    std::string logs[2];
    for (int run = 0; run < 2; ++run) {
        // A folder for each run, so the second does not continue from the profile and logs the
        // first one left.
        const std::string data = "data" + std::to_string(run);
        const test::RunResult r = RunScript(dir, script, data);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // The files are joined in a fixed order, so equal runs give equal strings.
        for (const char* sdk : {"facebook", "firebase", "adjust"})
            logs[run] += test::ReadText(dir / data / (std::string("analytics-") + sdk + ".jsonl"));
        // Read inside the loop because both runs write the same `state.json`; the second replaces
        // the first one's dump.
        logs[run] += test::ReadText(dir / "state.json");
    }
    // Guards the comparison below, which two runs without any advert would also pass.
    EXPECT_NE(logs[0].find("show_full_ad"), std::string::npos);
    EXPECT_EQ(logs[0], logs[1]);
}

// The script's `expect` confirms that level 1 is already built at 0.6 s, so its event has been
// raised by then. Finding it in the files after the quit shows that a short session does not lose
// what was waiting.
TEST(AdvertScenario, EventsCachedBeforeTheSdksStartedAreWrittenAtAnEarlyQuit) {
    test::TempDir dir;
    // Just after the level is built: the SDKs are still starting.
    const test::RunResult r = RunScript(dir, "wait 0.6\nexpect level.number == 1\nquit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Each log is searched by itself, so an event that reached only one of them still fails the
    // test.
    for (const char* sdk : {"facebook", "firebase"}) {
        SCOPED_TRACE(sdk);
        EXPECT_NE(
            test::ReadText(dir / "data" / (std::string("analytics-") + sdk + ".jsonl")).find("play_level_1"),
            std::string::npos);
    }
}

}  // namespace
