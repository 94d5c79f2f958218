/*
 * Renders one motionless scene four times with OpenGL and compares triangle counts and screenshots
 * between the frames. The scene is built before Renderer::Init; each frame is drawn, its triangle
 * count stored, and its picture saved to a PNG and loaded back. The comparison then runs on those
 * textures after Shutdown. Where OpenGL cannot start, the test is skipped rather than failed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/Sanitizers.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

using test::UNDER_SANITIZERS;

/// The game's frame: a backdrop camera that draws nothing (its picture is covered) under
/// the scene's camera. The scene's opaque picture is kept while it holds still, as it is
/// without the empty camera, and the kept frames look like the first.
TEST(EmptyCameraLayerTest, AnEmptyCameraFirstStillLetsTheSceneKeepItsPicture) {
    if (UNDER_SANITIZERS) GTEST_SKIP() << "GL drivers under the leak checker";
    test::TestHost host;
    GameObject* backdrop = GameObject::Create("Backdrop Camera");
    auto* empty = backdrop->AddComponent<Camera>();
    // The lower depth makes this camera draw first, which is the case under test.
    empty->depth = -10.f;
    empty->cullingMask = 0;
    empty->backgroundColor = Color(1.f, 0.f, 1.f, 1.f);  // never seen: the scene clears over it
    GameObject* sceneCam = GameObject::Create("Scene Camera");
    sceneCam->transform().SetPosition({0, 2, -8});
    sceneCam->AddComponent<Camera>()->backgroundColor = Color(0.2f, 0.3f, 0.4f, 1.f);
    GameObject* light = GameObject::Create("Light");
    light->transform().SetRotation(math::Euler({50, -30, 0}));
    light->AddComponent<Light>();
    for (Vector3 p : {Vector3(-1.5f, 0, 0), Vector3(1.5f, 0, 0)}) {
        GameObject* box = GameObject::Create("Box");
        box->transform().SetPosition(p);
        box->AddComponent<MeshFilter>()->mesh = MeshFactory::Sphere(1.f, 32, 16);
        box->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(ShaderKind::Lit));
    }
    RendererOptions ro;
    ro.hidden = true;
    ro.videoDriver = "offscreen";
    std::string error;
    if (!Renderer::Init(Backend::GL, ro, &error)) GTEST_SKIP() << "no OpenGL here";
    std::vector<int> triangles;
    std::vector<std::shared_ptr<Texture>> shots;
    // Several frames give the renderer time to see that nothing moves. Only the counts of the
    // first and last frame are checked, so the frame in which the kept picture takes over is left
    // open.
    for (int frame = 0; frame < 4; ++frame) {
        Renderer::RenderFrame();
        triangles.push_back(Renderer::stats().triangles);
        const std::string path =
            std::string(PLUMBIX_BINARY_DIR) + "/empty_camera_" + std::to_string(frame) + ".png";
        ASSERT_TRUE(Renderer::Screenshot(path, &error)) << error;
        shots.push_back(Texture::Load(path, &error));
        ASSERT_TRUE(shots.back()) << error;
    }
    Renderer::Shutdown();
    EXPECT_GT(triangles[0], 1000);
    // The lower bound on frame 0 shows that the spheres were really drawn, so the drop means
    // something: from 2000 triangles, say, the last frame would have to be below 200.
    EXPECT_LT(triangles[3], triangles[0] / 10) << "the held-still scene should come from its kept picture";
    for (size_t f = 1; f < shots.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        int differing = 0;
        for (int y = 0; y < shots[0]->height(); ++y) {
            for (int x = 0; x < shots[0]->width(); ++x) {
                const Color a = shots[0]->GetPixel(x, y), b = shots[f]->GetPixel(x, y);
                // The three channel differences are summed. One 8-bit step is 1/255, so a single
                // step in one channel passes as rounding, while two steps in all count as a
                // difference.
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 1.5f / 255.f)
                    ++differing;
            }
        }
        EXPECT_EQ(differing, 0);
    }
    // Green tells the backgrounds apart: 0.3 for the scene camera, 0 for the magenta backdrop.
    const Color corner = shots.back()->GetPixel(0, 0);
    EXPECT_NEAR(corner.g, 0.3f, 0.01f) << "the scene's own background, not the empty camera's";
}

}  // namespace
