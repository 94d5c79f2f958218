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
#include "support/Xvfb.h"

namespace {

/// Starts plumbix with `args` (offline) in the environment `set`; its pid.
pid_t SpawnWindow(std::vector<std::string> args, const std::vector<std::string>& set) {
    args.insert(args.begin(), PLUMBIX_EXE);
    for (const std::string& a : test::OfflineArgs()) args.push_back(a);
    std::vector<std::string> env = test::ChildEnvironment({"WAYLAND_DISPLAY"}, set);
    std::vector<char*> argv = test::CArray(args), envp = test::CArray(env);
    pid_t pid = 0;
    return posix_spawn(&pid, PLUMBIX_EXE, nullptr, nullptr, argv.data(), envp.data()) == 0 ? pid : -1;
}

/// Until the first level is in play (its event reaches the analytics log), at most 60 s: a
/// loaded machine takes long to open the window and build the scene.
void WaitForFirstLevel(const std::filesystem::path& data) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const std::filesystem::path events = data / "analytics-firebase.jsonl";
    while (
        std::chrono::steady_clock::now() < deadline &&
        !(std::filesystem::exists(events) && test::ReadText(events).find("play_level") != std::string::npos))
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

/// Closes the window as the desktop does (SDL makes SIGTERM the window's quit event); its exit code.
int CloseWindow(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// The recording of a window: read back whole, with frames of their real, varying lengths.
app::Tape ReadWindowTape(const std::filesystem::path& file) {
    engine::Result<app::Tape> tape = app::TapeFormat::Decode(test::ReadText(file));
    EXPECT_TRUE(tape) << tape.Error();
    if (!tape) return {};
    EXPECT_EQ(tape->header.mode, "window");
    EXPECT_GT(tape->frames.size(), 60u);
    std::set<double> steps;
    for (std::size_t i = 1; i < tape->frames.size(); ++i)
        steps.insert(tape->frames[i].time - tape->frames[i - 1].time);
    EXPECT_GT(steps.size(), 10u) << "a window's frames have their real, varying lengths";
    EXPECT_TRUE(tape->end) << "a closed window ends its recording";
    return std::move(*tape);
}

TEST(ReplayWindow, ARecordedOffscreenWindowWithRealFrameTimesReplaysHeadlessToTheSameState) {
    test::TempDir dir;
    const std::filesystem::path data = dir / "data";
    // The offscreen driver needs no display server; the game only asks that one is named.
    const pid_t pid = SpawnWindow(
        {"--data-dir", data.string(), "--level", "5", "--config", "flags.isHaveLevelBossCheckLineDown=true",
         "--record", (dir / "window.plumbix").string(), "--dump", (dir / "recorded.json").string()},
        {"SDL_VIDEODRIVER=offscreen", "DISPLAY=:offscreen"});
    ASSERT_GT(pid, 0);
    WaitForFirstLevel(data);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    ASSERT_EQ(CloseWindow(pid), 0);
    ReadWindowTape(dir / "window.plumbix");
    test::ExpectReplayedAsRecorded(dir / "window.plumbix", data, dir / "recorded.json", dir.path);
}

// A player at a real X window: the pointer moves in (focus), a key holds the first spawn
// button, balls fall and settle under physics stepped by the window's real frame lengths.
TEST(ReplayWindow, AWindowPlayedWithTheKeyboardReplaysHeadlessToTheSameBallsAndLogs) {
    if (!test::HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    test::Xvfb x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    test::TempDir dir;
    const std::filesystem::path data = dir / "data";
    const pid_t pid = SpawnWindow({"--data-dir", data.string(), "--record", (dir / "window.plumbix").string(),
                                   "--dump", (dir / "recorded.json").string()},
                                  {"DISPLAY=" + x.display()});
    ASSERT_GT(pid, 0);
    WaitForFirstLevel(data);
    const std::string xdotool = "DISPLAY=" + x.display() + " xdotool ";
    EXPECT_EQ(std::system((xdotool + "mousemove 270 480 sleep 0.3 keydown 1 sleep 2 keyup 1").c_str()), 0);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    ASSERT_EQ(CloseWindow(pid), 0);

    const app::Tape tape = ReadWindowTape(dir / "window.plumbix");
    bool keyHeld = false;
    for (const app::TapeFrame& f : tape.frames)
        for (const app::TapeEvent& e : f.events)
            keyHeld = keyHeld || (e.kind == app::TapeEvent::Kind::Key && e.words[0] == "1");
    EXPECT_TRUE(keyHeld) << "the key press is in the recording";
    EXPECT_NE(test::ReadText(dir / "recorded.json").find("\"isInTube\": true"), std::string::npos)
        << "balls dropped in the window";
    test::ExpectReplayedAsRecorded(dir / "window.plumbix", data, dir / "recorded.json", dir.path);
}

}  // namespace
