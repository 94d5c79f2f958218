#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "PixelStats.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/render/demo/RenderDemo.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

/// An Xvfb server on a display it picks itself (-displayfd), stopped with the test.
class Xvfb {
  public:
    bool Start() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char buf[32] = {0};
        const ssize_t n = read(fds[0], buf, sizeof(buf) - 1);
        close(fds[0]);
        if (n <= 0) return false;
        m_display = ":" + std::string(buf, size_t(n));
        while (!m_display.empty() && (m_display.back() == '\n')) m_display.pop_back();
        return true;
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

bool HaveXvfb() {
    return std::system("command -v Xvfb >/dev/null 2>&1") == 0;
}

TEST(WindowXvfbTest, ARealWindowShowsTheSameScene) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    Xvfb server;
    ASSERT_TRUE(server.Start()) << "Xvfb did not report a display";
    setenv("DISPLAY", server.display().c_str(), 1);
    test::TestHost host;
    RendererOptions ro;
    ro.videoDriver = "x11";
    std::string error;
    ASSERT_TRUE(Renderer::Init(Backend::GL, ro, &error)) << error;
    EXPECT_EQ(Renderer::window()->videoDriver(), "x11");
    EXPECT_EQ(Renderer::screenWidth(), 540);
    RenderDemo::Options o;
    o.balls = 20;
    RenderDemo::Build(o);
    Renderer::RenderFrame();
    const std::string path = std::string(PLUMBIX_BINARY_DIR) + "/visual_window.png";
    ASSERT_TRUE(Renderer::Screenshot(path, &error)) << error;
    Renderer::Shutdown();
    auto shot = Texture::Load(path, &error);
    ASSERT_TRUE(shot) << error;
    EXPECT_GT(test::LumaSpread(*shot), 10.f);
    EXPECT_GT(test::CountNear(*shot, o.lineColor, 14.f), 400);
}

}  // namespace
