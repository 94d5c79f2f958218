// A recorded window: real frame lengths, offscreen GL, closed as a desktop closes it; its
// replay on the headless host ends in the same state and logs.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <set>
#include <thread>

#include "Plumbix.h"
#include "ReplayCheck.h"
#include "app/replay/TapeFormat.h"

namespace {

TEST(ReplayWindow, ARecordedWindowWithRealFrameTimesReplaysHeadlessToTheSameState) {
    test::TempDir dir;
    const std::filesystem::path data = dir / "data";
    // A line-down boss level: its line sinks by the clock with nobody touching anything, so
    // the state at the end depends on every frame's length.
    std::vector<std::string> args{PLUMBIX_EXE,
                                  "--data-dir",
                                  data.string(),
                                  "--level",
                                  "5",
                                  "--config",
                                  "flags.isHaveLevelBossCheckLineDown=true",
                                  "--record",
                                  (dir / "window.plumbix").string(),
                                  "--dump",
                                  (dir / "recorded.json").string()};
    for (const std::string& a : test::OfflineArgs()) args.push_back(a);
    // The offscreen driver needs no display server; the game only asks that one is named.
    std::vector<std::string> env =
        test::ChildEnvironment({"WAYLAND_DISPLAY"}, {"SDL_VIDEODRIVER=offscreen", "DISPLAY=:offscreen"});
    std::vector<char*> argv = test::CArray(args), envp = test::CArray(env);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, PLUMBIX_EXE, nullptr, nullptr, argv.data(), envp.data()), 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const std::filesystem::path events = data / "analytics-firebase.jsonl";
    while (
        std::chrono::steady_clock::now() < deadline &&
        !(std::filesystem::exists(events) && test::ReadText(events).find("play_level") != std::string::npos))
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::this_thread::sleep_for(std::chrono::seconds(4));
    kill(pid, SIGTERM);  // SDL makes it the window's quit event
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    ASSERT_EQ(WEXITSTATUS(status), 0);

    engine::Result<app::Tape> tape = app::TapeFormat::Decode(test::ReadText(dir / "window.plumbix"));
    ASSERT_TRUE(tape) << tape.Error();
    EXPECT_EQ(tape->header.mode, "window");
    ASSERT_GT(tape->frames.size(), 60u);
    std::set<double> steps;
    for (std::size_t i = 1; i < tape->frames.size(); ++i)
        steps.insert(tape->frames[i].time - tape->frames[i - 1].time);
    EXPECT_GT(steps.size(), 10u) << "a window's frames have their real, varying lengths";
    ASSERT_TRUE(tape->end) << "a closed window ends its recording";

    test::ExpectReplayedAsRecorded(dir / "window.plumbix", data, dir / "recorded.json", dir.path);
}

}  // namespace
