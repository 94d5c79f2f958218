#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

#include "PixelStats.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "render/RenderDemo.h"
#include "support/TestHost.h"
#include "support/Xvfb.h"

using namespace engine;

namespace {

TEST(WindowXvfbTest, ARealWindowShowsTheSameScene) {
    if (!test::HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    test::Xvfb server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not report a display";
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
