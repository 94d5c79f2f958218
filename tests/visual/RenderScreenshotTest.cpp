/*
 * Renders the demo scene through offscreen GL and judges the saved pictures by statistics rather
 * than against a stored reference image. One test looks for the background, glass, line and balls
 * in the places where the camera projects them, one compares edge smoothing with and without
 * multisampling, and one checks the errors of a failed screenshot. Each test starts the renderer
 * itself, and the fixture shuts it down.
 */
#include <gtest/gtest.h>

#include "PixelStats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "render/RenderDemo.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

struct RenderScreenshotTest : ::testing::Test {
    test::TestHost host;
    // Runs even when an ASSERT leaves the test early, and before `host` is destroyed, so the next
    // test starts without a renderer.
    ~RenderScreenshotTest() override { Renderer::Shutdown(); }
};

TEST_F(RenderScreenshotTest, BallPileInAGlassTubeOnATable) {
    RendererOptions ro;
    ro.hidden = true;
    ro.videoDriver = "offscreen";
    std::string error;
    ASSERT_TRUE(Renderer::Init(Backend::GL, ro, &error)) << error;
    EXPECT_EQ(Renderer::window()->videoDriver(), "offscreen");
    RenderDemo::Options o;
    o.balls = 40;
    const RenderDemo demo = RenderDemo::Build(o);
    for (int i = 0; i < 2; ++i) Renderer::RenderFrame();
    const std::string path = std::string(PLUMBIX_BINARY_DIR) + "/visual_ball_pile.png";
    ASSERT_TRUE(Renderer::Screenshot(path, &error)) << error;
    auto shot = Texture::Load(path, &error);
    ASSERT_TRUE(shot) << error;
    ASSERT_EQ(shot->width(), 540);
    ASSERT_EQ(shot->height(), 960);

    EXPECT_GT(test::LumaSpread(*shot), 10.f) << "the picture is close to blank";
    // The background above everything is the camera's clear colour.
    const Camera& cam = *demo.camera->GetComponent<Camera>();
    const Color bg = cam.backgroundColor;
    // The frame has 540 * 960 = 518400 pixels, so this asks for about 1% of them.
    EXPECT_GT(test::CountNear(*shot, bg, 3.f), 5000);
    // The glass between the line and the rim differs from the sky right beside it.
    const Vector3 inTube = cam.WorldToScreenPoint({0, 4.3f, -demo.tubeRadius});
    // Same height and depth as `inTube`, one radius to the left, so the difference in x is the
    // tube's radius in pixels.
    const Vector3 rimLeft = cam.WorldToScreenPoint({-demo.tubeRadius, 4.3f, -demo.tubeRadius});
    const int y = int(inTube.y), half = int(inTube.x - rimLeft.x);
    // Keeps the glass rectangle wide enough to average: at half = 21 it spans 2 * 21 - 4 = 38
    // columns. MeanRgb returns black for an empty rectangle, which would make the comparison
    // meaningless.
    ASSERT_GT(half, 20);
    const Vector3 glass =
        test::MeanRgb(*shot, int(inTube.x) - half + 2, y - 3, int(inTube.x) + half - 2, y + 3);
    const Vector3 sky = test::MeanRgb(*shot, 2, y - 3, int(rimLeft.x) - 20, y + 3);
    // A distance over the three channels: a shift of 4 in each gives about 6.9 and passes, 3 in
    // each gives about 5.2 and fails.
    EXPECT_GT(glm::length(glass - sky), 6.f) << "glass " << glass.x << "," << glass.y << "," << glass.z
                                             << " sky " << sky.x << "," << sky.y << "," << sky.z;
    // The 2D line shows its own colour (unlit), and the balls their pastel colours.
    EXPECT_GT(test::CountNear(*shot, o.lineColor, 14.f), 400);
    const Vector3 pile =
        test::MeanRgb(*shot, int(inTube.x) - half / 2, int(cam.WorldToScreenPoint({0, 1.f, 0}).y) - 10,
                      int(inTube.x) + half / 2, int(cam.WorldToScreenPoint({0, 1.f, 0}).y) + 10);
    EXPECT_GT(glm::length(pile - sky), 25.f) << "no balls where the pile should be";
}

TEST_F(RenderScreenshotTest, MultisamplingLooksLikeTheBallsOwnEdges) {
    // Without multisampling the balls smooth their own edges; with it the samples do.
    auto shoot = [](int samples, const std::string& name) {
        RendererOptions ro;
        ro.hidden = true;
        ro.videoDriver = "offscreen";
        ro.msaaSamples = samples;
        std::string error;
        EXPECT_TRUE(Renderer::Init(Backend::GL, ro, &error)) << error;
        Renderer::RenderFrame();
        const std::string path = std::string(PLUMBIX_BINARY_DIR) + "/visual_msaa_" + name + ".png";
        EXPECT_TRUE(Renderer::Screenshot(path, &error)) << error;
        Renderer::Shutdown();
        return Texture::Load(path, &error);
    };
    RenderDemo::Options o;
    o.balls = 40;
    // Built once, before either renderer starts, so both pictures show the same scene.
    RenderDemo::Build(o);
    auto own = shoot(0, "none");
    auto samples = shoot(4, "four");
    ASSERT_TRUE(own && samples);
    // With a tolerance of 40, `over` counts only strong differences, such as those along edges;
    // `mean` still catches a slight shift across the whole picture.
    const test::PictureDiff d = test::Compare(*own, *samples, 40.f);
    EXPECT_LT(d.mean, 0.6);
    EXPECT_LT(d.over, 1500) << "only edges may differ much";
}

TEST_F(RenderScreenshotTest, ScreenshotWithoutAFrameTargetFailsWithTheReason) {
    std::string error;
    // Must come before Init, since this half checks the error given while no renderer is running.
    EXPECT_FALSE(Renderer::Screenshot("/tmp/none.png", &error));
    EXPECT_NE(error.find("not initialised"), std::string::npos);
    RendererOptions ro;
    ro.hidden = true;
    ro.videoDriver = "offscreen";
    ASSERT_TRUE(Renderer::Init(Backend::GL, ro, &error)) << error;
    Renderer::RenderFrame();
    // A frame has been drawn by now, so the unwritable path is what makes this fail.
    EXPECT_FALSE(Renderer::Screenshot("/nonexistent-dir/shot.png", &error));
    EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos);
}

}  // namespace
