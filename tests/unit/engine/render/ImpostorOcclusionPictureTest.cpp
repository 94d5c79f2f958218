#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "render/RenderDemo.h"
#include "support/Sanitizers.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

using test::UNDER_SANITIZERS;

/// Leaving out the balls nearer balls hide must not change a pixel: the demo's packed
/// pile (in view and from the light) drawn both ways.
TEST(ImpostorOcclusionPictureTest, HidingOccludedBallsKeepsThePicture) {
    // Software GL keeps memory until the process exits: the sanitizer run would report it.
    if (UNDER_SANITIZERS) GTEST_SKIP() << "GL drivers under the leak checker";
    test::TestHost host;
    RenderDemo::Options o;
    o.balls = 300;
    RenderDemo::Build(o);
    auto shoot = [](bool hide, int* hidden) -> std::shared_ptr<Texture> {
        RendererOptions ro;
        ro.hidden = true;
        ro.videoDriver = "offscreen";
        ro.hideOccludedBalls = hide;
        std::string error;
        if (!Renderer::Init(Backend::GL, ro, &error)) return nullptr;
        Renderer::RenderFrame();
        *hidden = Renderer::stats().ballsHidden;
        const std::string path =
            std::string(PLUMBIX_BINARY_DIR) + "/occlusion_" + (hide ? "on" : "off") + ".png";
        const bool saved = Renderer::Screenshot(path, &error);
        Renderer::Shutdown();
        EXPECT_TRUE(saved) << error;
        return Texture::Load(path, &error);
    };
    int hiddenOff = -1, hiddenOn = -1;
    auto all = shoot(false, &hiddenOff);
    if (!all) GTEST_SKIP() << "no OpenGL here";
    auto culled = shoot(true, &hiddenOn);
    ASSERT_TRUE(culled);
    EXPECT_EQ(hiddenOff, 0);
    EXPECT_GT(hiddenOn, 50) << "the pile's inner balls should be left out";
    ASSERT_EQ(all->width(), culled->width());
    ASSERT_EQ(all->height(), culled->height());
    int differing = 0;
    for (int y = 0; y < all->height(); ++y) {
        for (int x = 0; x < all->width(); ++x) {
            const Color a = all->GetPixel(x, y), b = culled->GetPixel(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 1.5f / 255.f) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
