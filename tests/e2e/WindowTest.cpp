#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "Plumbix.h"

namespace {

/// An X server on a display it picks itself (-displayfd), stopped with the test.
class Xvfb {
  public:
    Xvfb() {
        int fds[2];
        if (pipe(fds) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char buf[16] = {0};
        const ssize_t n = read(fds[0], buf, sizeof buf - 1);
        close(fds[0]);
        if (n > 0) m_display = ":" + std::to_string(std::atoi(buf));
    }
    ~Xvfb() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    const std::string& display() const { return m_display; }

  private:
    pid_t m_pid = -1;
    std::string m_display;
};

TEST(Window, ClosingTheGameSavesTheProfile) {
    if (!std::filesystem::exists("/usr/bin/Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    Xvfb x;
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
    std::this_thread::sleep_for(std::chrono::seconds(3));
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
