#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <string>

#include "PixelStats.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/render/WindowSystemSize.h"
#include "render/RenderDemo.h"
#include "support/TestHost.h"
#include "support/Xvfb.h"

using namespace engine;

namespace {

/// A GL window on an X server of its own.
struct WindowXvfbTest : ::testing::Test {
    std::unique_ptr<test::Xvfb> server;
    std::unique_ptr<test::TestHost> host;
    std::string error;

    /// Opens the renderer's window on the server; a fatal failure or a skip when it cannot.
    void Open(RendererOptions ro) {
        if (!test::HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
        server = std::make_unique<test::Xvfb>();
        ASSERT_FALSE(server->display().empty()) << "Xvfb did not report a display";
        setenv("DISPLAY", server->display().c_str(), 1);
        host = std::make_unique<test::TestHost>();
        ro.videoDriver = "x11";
        ASSERT_TRUE(Renderer::Init(Backend::GL, ro, &error)) << error;
    }
};

TEST_F(WindowXvfbTest, ARealWindowShowsTheSameScene) {
    Open({});
    if (IsSkipped() || HasFatalFailure()) return;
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

// Without a window manager a full-screen request leaves the X window as it was; the picture
// must keep following the window's real size, not the size SDL asked for.
TEST_F(WindowXvfbTest, FullScreenFollowsTheWindowsRealSize) {
    RendererOptions ro;
    ro.contentAspect = 9.f / 16.f;
    Open(ro);
    if (IsSkipped() || HasFatalFailure()) return;
    Window& window = *Renderer::window();
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "full screen" : "windowed");
        window.SetFullscreen(on);
        for (int i = 0; i < 5; ++i) {
            Renderer::PollEvents();
            Renderer::RenderFrame();
        }
        int realWidth = 0, realHeight = 0;
        ASSERT_TRUE(WindowSystemSize(window.nativeWindow(), realWidth, realHeight));
        EXPECT_EQ(window.drawableWidth(), realWidth);
        EXPECT_EQ(window.drawableHeight(), realHeight);
        EXPECT_EQ(Renderer::screenHeight(), std::min(realHeight, realWidth * 16 / 9));
    }
    Renderer::Shutdown();
}

}  // namespace
