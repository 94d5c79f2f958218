#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <thread>

#include "Plumbix.h"
#include "support/Xvfb.h"

namespace {

TEST(Window, ClosingTheGameSavesTheProfile) {
    if (!test::HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    test::Xvfb x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    test::TempDir dir;
    const std::string data = (dir / "data").string();

    // The window plays a while; then the desktop asks it to close (SDL turns SIGTERM into
    // the window's quit event, as a click on its close button).
    std::vector<std::string> args{PLUMBIX_EXE, "--data-dir", data};
    for (const std::string& a : test::OfflineArgs()) args.push_back(a);
    std::vector<std::string> env = test::ChildEnvironment({"WAYLAND_DISPLAY"}, {"DISPLAY=" + x.display()});
    std::vector<char*> argv = test::CArray(args), envp = test::CArray(env);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, PLUMBIX_EXE, nullptr, nullptr, argv.data(), envp.data()), 0);
    // Until the first level is in play (its event reaches the analytics log), at most 30 s:
    // a loaded machine takes longer to open the window and build the scene.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const std::filesystem::path events = dir / "data" / "analytics-firebase.jsonl";
    while (std::chrono::steady_clock::now() < deadline &&
           !(std::filesystem::exists(events) &&
             test::ReadText(events).find("play_level_1") != std::string::npos)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // The next start reads what the window's quit saved: level 1 was played before, so it
    // is no first play now (a killed window saves nothing, and this run would count one).
    test::WriteText(dir / "check.txt",
                    "expect PlayerSecret.level == 1\nexpect-event-count play_level_first_time == 0\n");
    const test::RunResult check =
        test::RunPlumbix({"--headless", "--script", (dir / "check.txt").string(), "--data-dir", data});
    EXPECT_EQ(check.exitCode, 0) << check.err;
}

}  // namespace
