// Recorded runs of the real binary played back headless: same end state, same analytics logs;
// damaged or foreign replay files refused with where and what.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <thread>

#include "Plumbix.h"
#include "ReplayCheck.h"

namespace {

// A player who has been here before (a won level, gold), so the recording starts from saved data.
constexpr const char* EARLIER_RUN =
    "wait 1\n"
    "hold 0 4\n"
    "hold 1 4\n"
    "wait 12\n"
    "click gameEndGroupOld/btnNext\n"
    "wait 6\n"
    "quit\n";

// Everything a scenario can do to the game: inputs, notices, and the direct calls.
constexpr const char* RECORDED_RUN =
    "ads fill 1\n"
    "wait 1\n"
    "hold 0 1.5\n"
    "set PlayerSecret.gold 321\n"
    "cheat \"Add Gold\" 700\n"
    "pause\n"
    "wait 0.5\n"
    "resume\n"
    "tap-ball 0\n"
    "key z\n"
    "hold 1 2\n"
    "ads reward close\n"
    "wait 4\n";

// Runs `text` as a scenario on dir/data, recorded to dir/run.plumbix, its end state in dir/recorded.json.
test::RunResult RecordScenario(const test::TempDir& dir, const std::string& text) {
    test::WriteText(dir / "run.txt", text);
    return test::RunPlumbix({"--headless", "--script", (dir / "run.txt").string(), "--data-dir",
                             (dir / "data").string(), "--record", (dir / "run.plumbix").string(), "--dump",
                             (dir / "recorded.json").string()});
}

TEST(Replay, ARecordedScenarioPlaysBackToTheSameStateAndLogs) {
    test::TempDir dir;
    ASSERT_EQ(test::RunScenarioText(dir.path, EARLIER_RUN).exitCode, 0);
    const test::RunResult recorded = RecordScenario(dir, RECORDED_RUN);
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    // The replay starts from the player's level 2 the recording found, not from a new player.
    EXPECT_NE(test::ReadText(dir / "recorded.json").find("\"level\": 2"), std::string::npos);
    test::ExpectReplayedAsRecorded(dir / "run.plumbix", dir / "data", dir / "recorded.json", dir.path);
}

TEST(Replay, ARecordedAutoplayWithSupportActionsPlaysBackToTheSameStateAndLogs) {
    test::TempDir dir;
    const test::RunResult recorded =
        test::RunPlumbix({"--headless", "--autoplay", "2", "--seed", "7", "--data-dir",
                          (dir / "data").string(), "--config", "autoplay.supportChance=0.4", "--record",
                          (dir / "bot.plumbix").string(), "--dump", (dir / "recorded.json").string()});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.out << recorded.err;
    test::ExpectReplayedAsRecorded(dir / "bot.plumbix", dir / "data", dir / "recorded.json", dir.path);
}

TEST(Replay, ARecordingCarriesNoSecretAndItsReplayIsGivenThemAgain) {
    test::TempDir dir;
    test::WriteText(dir / "run.txt", "wait 1\nhold 0 1\nwait 2\n");
    const test::RunResult recorded = test::RunPlumbix(
        {"--headless", "--script", (dir / "run.txt").string(), "--data-dir", (dir / "data").string(),
         "--config", "devmenu.password=owl-4242", "--config", "secure.passPhrase=lantern-9931", "--record",
         (dir / "run.plumbix").string(), "--dump", (dir / "recorded.json").string()});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const std::string bytes = test::ReadText(dir / "run.plumbix");
    EXPECT_EQ(bytes.find("owl-4242"), std::string::npos) << "the developer menu's password was recorded";
    EXPECT_EQ(bytes.find("lantern-9931"), std::string::npos) << "the secure store's key was recorded";
    // The keys come back on the replay's command line; any other setting is the recording's own.
    const test::RunResult replayed = test::Run(
        PLUMBIX_EXE, {"--headless", "--replay", (dir / "run.plumbix").string(), "--data-dir",
                      (dir / "replayed").string(), "--dump", (dir / "replayed.json").string(), "--config",
                      "devmenu.password=owl-4242", "--config", "secure.passPhrase=lantern-9931"});
    EXPECT_EQ(replayed.exitCode, 0) << replayed.out << replayed.err;
    EXPECT_TRUE(test::ReadText(dir / "recorded.json") == test::ReadText(dir / "replayed.json"));
    const test::RunResult refused =
        test::Run(PLUMBIX_EXE, {"--headless", "--replay", (dir / "run.plumbix").string(), "--data-dir",
                                (dir / "other").string(), "--config", "ads.fill=1"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("--config ads.fill does not go with it"), std::string::npos) << refused.err;
}

TEST(Replay, TheRecordedDataDirIsNeverTouchedAndTheReplayNeedsAFreshOne) {
    test::TempDir dir;
    ASSERT_EQ(test::RunScenarioText(dir.path, EARLIER_RUN).exitCode, 0);
    ASSERT_EQ(RecordScenario(dir, "wait 2\nhold 0 1\nwait 2\n").exitCode, 0);
    const auto before = test::AnalyticsLogs(dir / "data");
    // The recording names the data dir it came from; the replay writes only into its own.
    const test::RunResult r = test::Replay(dir / "run.plumbix", dir / "other", dir / "other.json");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(before == test::AnalyticsLogs(dir / "data"));
    // A data dir with something in it could mix a player's data into the replay: refused.
    const test::RunResult again = test::Replay(dir / "run.plumbix", dir / "other", dir / "again.json");
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_NE(again.err.find("a replay plays on a new or empty folder"), std::string::npos) << again.err;
    // Without --data-dir it plays on a temporary folder, gone at the end.
    const test::RunResult temporary =
        test::Run(PLUMBIX_EXE, {"--headless", "--replay", (dir / "run.plumbix").string()});
    EXPECT_EQ(temporary.exitCode, 0) << temporary.err;
}

TEST(Replay, DamagedForeignAndMisusedReplaysAreRefusedWithWhereAndWhat) {
    test::TempDir dir;
    ASSERT_EQ(RecordScenario(dir, "wait 1\nhold 0 1\nwait 1\n").exitCode, 0);
    const std::string good = test::ReadText(dir / "run.plumbix");
    ASSERT_GT(good.size(), 100u);
    std::string flipped = good;
    flipped[flipped.size() - 30] = char(flipped[flipped.size() - 30] ^ 0x01);
    struct Case {
        const char* what;
        std::string bytes;                 // the replay file; empty: the good one
        std::vector<std::string> options;  // besides --headless --replay FILE
        std::string error;
    };
    const Case cases[] = {
        {"a foreign file",
         "not a replay at all, just text\n",
         {},
         "offset 0: magic: not a replay file of this game"},
        {"a file cut inside a section", good.substr(0, good.size() - 7), {}, "the file ends inside it"},
        {"a damaged byte", flipped, {}, "section checksum: the section is damaged"},
        {"a replay with its own seed", "", {"--seed", "3"}, "--seed does not go with it"},
        {"a replay with its own settings",
         "",
         {"--config", "ads.fill=0"},
         "--config ads.fill does not go with it"},
        {"a replay and a script",
         "",
         {"--script", (dir / "run.txt").string()},
         "--script does not go with it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::WriteText(dir / "case.plumbix", c.bytes.empty() ? good : c.bytes);
        std::vector<std::string> args{"--headless", "--replay", (dir / "case.plumbix").string()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const test::RunResult r = test::Run(PLUMBIX_EXE, args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
        if (c.options.empty()) {
            EXPECT_NE(r.err.find((dir / "case.plumbix").string()), std::string::npos) << r.err;
        }
    }
    // A window replay needs no window: without --headless the command says what to add.
    const test::RunResult windowed = test::Run(PLUMBIX_EXE, {"--replay", (dir / "run.plumbix").string()});
    EXPECT_EQ(windowed.exitCode, 2);
    EXPECT_NE(windowed.err.find("add --headless"), std::string::npos) << windowed.err;
}

TEST(Replay, ARecordingToAFileThatCannotBeWrittenFailsTheRun) {
    test::TempDir dir;
    test::WriteText(dir / "run.txt", "wait 1\n");
    for (const std::string& target :
         {std::string("/dev/full"), (dir / "no-such-dir" / "run.plumbix").string()}) {
        SCOPED_TRACE(target);
        const test::RunResult r =
            test::RunPlumbix({"--headless", "--script", (dir / "run.txt").string(), "--data-dir",
                              (dir / "data").string(), "--record", target});
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.err.find("--record " + target + ": cannot"), std::string::npos) << r.err;
    }
}

TEST(Replay, AReplayThatEndsElsewhereSaysSo) {
    // The same recording on assets whose balls drop at another pace: other balls, other events.
    test::TempDir dir;
    ASSERT_EQ(RecordScenario(dir, "wait 1\nhold 0 2\nhold 1 2\nwait 3\n").exitCode, 0);
    std::filesystem::copy(std::string(PLUMBIX_SOURCE_DIR) + "/assets", dir / "assets",
                          std::filesystem::copy_options::recursive);
    std::string times = test::ReadText(dir / "assets" / "config" / "ball_time.json");
    for (const char* pace : {"0.35", "0.25", "0.18", "0.12"}) times.replace(times.find(pace), 4, "0.61");
    test::WriteText(dir / "assets" / "config" / "ball_time.json", times);
    const test::RunResult r = test::Run(
        PLUMBIX_EXE,
        {"--headless", "--replay", (dir / "run.plumbix").string(), "--assets", (dir / "assets").string()});
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("not as recorded: the state, analytics-"), std::string::npos) << r.out;
}

TEST(Replay, ARunKilledWhileRecordingStillReplaysAsFarAsItGot) {
    // A crash report: the file keeps the sections written before the kill, whole.
    test::TempDir dir;
    std::vector<std::string> args{PLUMBIX_EXE,  "--headless",
                                  "--autoplay", "50",
                                  "--data-dir", (dir / "data").string(),
                                  "--record",   (dir / "crash.plumbix").string()};
    for (const std::string& a : test::OfflineArgs()) args.push_back(a);
    std::vector<std::string> env = test::ChildEnvironment({});
    std::vector<char*> argv = test::CArray(args), envp = test::CArray(env);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, PLUMBIX_EXE, nullptr, nullptr, argv.data(), envp.data()), 0);
    // Until some ten-second batches of frames are in the file, at most a minute.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    auto written = [&] {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(dir / "crash.plumbix", ec);
        return ec ? 0 : size;
    };
    while (std::chrono::steady_clock::now() < deadline && written() < 20000)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    const test::RunResult r = test::Replay(dir / "crash.plumbix", dir / "replayed", dir / "replayed.json");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("the recording was cut short"), std::string::npos) << r.out;
    EXPECT_NE(test::ReadText(dir / "replayed.json").find("\"PlayerSecret\""), std::string::npos);
}

TEST(Replay, WebAnswersComeBackInTheirRecordedFramesWithoutTheNetwork) {
    // A player whose stored time check asks the time server: a request at the start and one a
    // minute later, answered whenever the network answers. The replay gives the recorded answers.
    test::TempDir dir;
    ASSERT_EQ(test::RunScenarioText(dir.path, "set ServiceData.timeCheckType 2\nwait 1\nquit\n").exitCode, 0);
    ASSERT_EQ(RecordScenario(dir, "wait 1\nhold 0 1\nwait 62\n").exitCode, 0);
    const test::RunResult r = test::Replay(dir / "run.plumbix", dir / "replayed", dir / "replayed.json");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find(", 2 web answers"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("the state and the analytics logs are those of the recording"), std::string::npos)
        << r.out;
    EXPECT_TRUE(test::ReadText(dir / "recorded.json") == test::ReadText(dir / "replayed.json"));
}

TEST(Replay, TheReplayReadsLocalDatesInTheRecordedTimeZone) {
    // 09:00 UTC is the day before at UTC-12 and the same day at UTC+14: the profile's date of
    // the day's advert count tells which zone a run read its "today" in.
    test::TempDir dir;
    test::WriteText(dir / "run.txt", EARLIER_RUN);  // a won level's next asks for the day's adverts
    ASSERT_EQ(test::RunPlumbix({"--headless", "--script", (dir / "run.txt").string(), "--data-dir",
                                (dir / "data").string(), "--record", (dir / "run.plumbix").string(), "--dump",
                                (dir / "recorded.json").string()},
                               {}, {"TZ=Etc/GMT+12"})
                  .exitCode,
              0);
    const test::RunResult r =
        test::Run(PLUMBIX_EXE,
                  {"--headless", "--replay", (dir / "run.plumbix").string(), "--data-dir",
                   (dir / "replayed").string(), "--dump", (dir / "replayed.json").string()},
                  {}, {"TZ=Etc/GMT-14"});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(test::ReadText(dir / "recorded.json") == test::ReadText(dir / "replayed.json"));
}

}  // namespace
