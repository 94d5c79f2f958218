/*
 * Compares frames from a renderer that has been running for a while with frames of the same scene
 * from a newly started one. The scene outlives the renderer, so shutting down and starting again
 * drops only what the renderer had stored. One test does this for a still scene, the other after
 * each of a series of changes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PixelStats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SphereImpostorRenderer.h"
#include "render/RenderDemo.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

/// The renderer keeps what does not change from frame to frame (the shadow map, a picture
/// of the opaque meshes, one of the whole opaque scene): every frame must still look like
/// one drawn from scratch.
struct StoredLayerTest : ::testing::Test {
    test::TestHost host;
    RenderDemo demo;

    StoredLayerTest() {
        // The renderer starts before the demo is built here, while later restarts find the scene
        // already there.
        Start();
        RenderDemo::Options o;
        o.balls = 40;
        demo = RenderDemo::Build(o);
    }
    ~StoredLayerTest() override { Renderer::Shutdown(); }

    static void Start() {
        RendererOptions ro;
        ro.hidden = true;
        ro.videoDriver = "offscreen";
        std::string error;
        ASSERT_TRUE(Renderer::Init(Backend::GL, ro, &error)) << error;
    }

    static std::shared_ptr<Texture> Shot(const std::string& name) {
        const std::string path = std::string(PLUMBIX_BINARY_DIR) + "/visual_layer_" + name + ".png";
        std::string error;
        EXPECT_TRUE(Renderer::Screenshot(path, &error)) << error;
        auto shot = Texture::Load(path, &error);
        EXPECT_TRUE(shot) << error;
        return shot;
    }

    /// Frames enough for every stored picture to be made and used.
    static void Settle() {
        for (int i = 0; i < 6; ++i) Renderer::RenderFrame();
    }

    /// A frame after the stored pictures had time to settle, against the same scene drawn
    /// by a new renderer that has nothing stored.
    test::PictureDiff SettledAgainstFresh(const std::string& name) {
        Settle();
        auto settled = Shot(name + "_settled");
        Renderer::Shutdown();
        Start();
        Renderer::RenderFrame();
        auto fresh = Shot(name + "_fresh");
        return test::Compare(*settled, *fresh);
    }
};

TEST_F(StoredLayerTest, SettledFramesLookLikeFreshOnes) {
    const test::PictureDiff d = SettledAgainstFresh("still");
    EXPECT_LT(d.mean, 0.2);
    // The mean alone would miss a small fault: one pixel off by 100 in every channel adds only 100
    // / 518400, about 0.0002, in a 540 by 960 frame. The largest difference catches it.
    EXPECT_LE(d.largest, 3.f) << "only rounding may differ";
}

TEST_F(StoredLayerTest, AChangeShowsInTheVeryNextFrame) {
    struct Case {
        const char* what;
        std::function<void(RenderDemo&)> change;
    };
    // The changes add up, because the scene is not rebuilt between cases: the ball that turns red
    // has already moved. Each comparison still holds, as both of its pictures show the scene in
    // the same state.
    const Case cases[] = {
        {"a ball moves",
         [](RenderDemo&) {
             FindObjectOfType<SphereImpostorRenderer>()->transform().Translate({0.3f, 0, 0});
         }},
        {"a ball turns red",
         [](RenderDemo&) {
             FindObjectOfType<SphereImpostorRenderer>()->material().SetColor(Color(1, 0, 0));
         }},
        {"the shadows lighten",
         [](RenderDemo& d) { d.keyLight->GetComponent<Light>()->shadowStrength = 0.2f; }},
        {"the light turns",
         [](RenderDemo& d) {
             d.keyLight->transform().SetRotation(math::Euler({40, 30, 0}));
         }},
        {"the table turns red",
         [](RenderDemo&) {
             SceneManager::ActiveScene().FindRoot("Table")->GetComponent<MeshRenderer>()->material().SetColor(
                 Color(1, 0, 0));
         }},
        {"the glass turns red",
         [](RenderDemo& d) {
             d.tube->GetComponent<MeshRenderer>()->material().SetColor(Color(1, 0, 0, 0.5f));
         }},
        {"the check line moves",
         [](RenderDemo& d) {
             d.line->transform().Translate({0, 0.5f, 0});
         }},
        {"the camera moves",
         [](RenderDemo& d) {
             d.camera->transform().Translate({0.4f, 0.2f, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass begins with the renderer the previous one restarted, so the stored pictures
        // have to be made again before the change can put them to the test.
        Settle();
        c.change(demo);
        // Exactly one frame: a second could hide a stored picture that is refreshed a frame late.
        Renderer::RenderFrame();
        // The file names repeat in each case, so the files left on disk show the last case that
        // ran.
        auto changed = Shot(std::string("changed"));
        Renderer::Shutdown();
        Start();
        Renderer::RenderFrame();
        auto fresh = Shot(std::string("fresh"));
        const test::PictureDiff d = test::Compare(*changed, *fresh);
        EXPECT_LT(d.mean, 0.2);
        EXPECT_LE(d.largest, 3.f);
    }
}

}  // namespace
