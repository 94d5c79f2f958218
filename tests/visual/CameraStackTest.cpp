/*
 * Draws stacks of cameras over two coloured boxes and checks single pixels of the resulting
 * picture. Each table entry gives the cameras in drawing order and the colours expected at a few
 * points; the test builds a new scene from it, renders through offscreen GL, saves a screenshot
 * and reads it back. Colours are unlit, so a probe can name the exact box or background colour.
 */
#include <gtest/gtest.h>

#include <vector>

#include "OffscreenGl.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

// The boxes sit on separate layers so that a culling mask can pick which of them a camera draws.
constexpr int NEAR_LAYER = 8, FAR_LAYER = 9;
const Color RED(1, 0, 0, 1), GREEN(0, 1, 0, 1), BLUE(0, 0, 1, 1), MAGENTA(1, 0, 1, 1), YELLOW(1, 1, 0, 1);

// A table entry names only what differs from the defaults: a blue background over the full frame.
struct CameraSetup {
    CameraClearFlags clear;
    uint32_t mask;  ///< 0: a camera with nothing to draw
    Color background = BLUE;
    Rect rect{0, 0, 1, 1};
};

/// A picture point (0..1 across the frame) and the colour it must show.
struct Probe {
    // Measured from the bottom left, as Texture::GetPixel counts; 0.05 across a 200-pixel frame is
    // pixel 10.
    float x, y;
    Color expected;
};

/// Cameras drawn one over another, some of them with nothing to draw: whatever the renderer
/// leaves out, each camera's clear must show as if every camera had been drawn in turn.
struct CameraStackTest : ::testing::Test {
    static void Box(const char* name, int layer, const Vector3& at, float size, const Color& color) {
        GameObject* go = GameObject::Create(name);
        go->layer = layer;
        go->transform().SetPosition(at);
        go->AddComponent<MeshFilter>()->mesh = MeshFactory::Box(Vector3(size));
        auto material = std::make_shared<Material>(ShaderKind::Unlit);
        material->SetColor(color);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    }

    static void Cameras(const std::vector<CameraSetup>& setups) {
        for (size_t i = 0; i < setups.size(); ++i) {
            GameObject* go = GameObject::Create("Camera " + std::to_string(i));
            go->transform().SetPosition({0, 0, -8});
            auto* cam = go->AddComponent<Camera>();
            // The position in the list becomes the depth, so later entries are drawn over earlier
            // ones.
            cam->depth = float(i);
            cam->clearFlags = setups[i].clear;
            cam->cullingMask = setups[i].mask;
            cam->backgroundColor = setups[i].background;
            cam->rect = setups[i].rect;
        }
    }
};

TEST_F(CameraStackTest, EmptyCamerasClearAsIfDrawn) {
    struct Case {
        const char* what;
        std::vector<CameraSetup> cameras;
        std::vector<Probe> probes;
    };
    const uint32_t nearBox = Layers::Bit(NEAR_LAYER), farBox = Layers::Bit(FAR_LAYER);
    using F = CameraClearFlags;
    // The depth cases rest on the boxes' distances: from the cameras at z = -8, the red box's
    // centre is 6 units away and the green one's 10. Green can therefore show at the centre only
    // if depth was cleared after red was drawn. In the partial clear, the rectangle ends at 0.25
    // of the width (pixel 50), so the probe at 0.1 (pixel 20) turns yellow while those at 0.5 and
    // 0.9 keep the first camera's picture.
    const Case cases[] = {
        {"an empty camera's colour clear wipes what came before",
         {{F::SolidColor, nearBox}, {F::SolidColor, 0, MAGENTA}},
         {{0.5f, 0.5f, MAGENTA}, {0.05f, 0.05f, MAGENTA}}},
        {"a covering camera's clear hides an empty camera's",
         {{F::SolidColor, 0, MAGENTA}, {F::SolidColor, nearBox}},
         {{0.5f, 0.5f, RED}, {0.05f, 0.05f, BLUE}}},
        {"an empty camera's depth clear lets a later camera draw behind what was drawn",
         {{F::SolidColor, nearBox}, {F::Depth, 0}, {F::Nothing, farBox}},
         {{0.5f, 0.5f, GREEN}, {0.05f, 0.05f, BLUE}}},
        {"without that clear the nearer box still hides the farther",
         {{F::SolidColor, nearBox}, {F::Nothing, 0}, {F::Nothing, farBox}},
         {{0.5f, 0.5f, RED}}},
        {"an empty camera's clear over part of the frame",
         {{F::SolidColor, nearBox}, {F::SolidColor, 0, YELLOW, Rect(0, 0, 0.25f, 1)}},
         {{0.1f, 0.5f, YELLOW}, {0.5f, 0.5f, RED}, {0.9f, 0.05f, BLUE}}},
        {"an empty camera's clear with only overlays over it",
         {{F::SolidColor, 0, MAGENTA}},
         {{0.5f, 0.5f, MAGENTA}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestHost scene;  // a world of its own for each stack
        Box("Near", NEAR_LAYER, {0, 0, -2}, 2.f, RED);
        Box("Far", FAR_LAYER, {0, 0, 2}, 4.f, GREEN);
        Cameras(c.cameras);
        std::string error;
        ASSERT_TRUE(test::StartOffscreenGl(200, 200, &error)) << error;
        for (int frame = 0; frame < 3; ++frame) Renderer::RenderFrame();  // stored pictures in use
        const std::string path = std::string(PLUMBIX_BINARY_DIR) + "/camera_stack.png";
        ASSERT_TRUE(Renderer::Screenshot(path, &error)) << error;
        // The screenshot has to be taken before this; the checks below need only the saved file,
        // and the next stack starts its own renderer.
        Renderer::Shutdown();
        auto shot = Texture::Load(path, &error);
        ASSERT_TRUE(shot) << error;
        for (const Probe& p : c.probes) {
            const Color got =
                shot->GetPixel(int(p.x * float(shot->width())), int(p.y * float(shot->height())));
            // The tolerance of 0.02 is about 5 steps of 255, enough for rounding but far less than
            // the gap between any two of the test colours.
            EXPECT_NEAR(got.r, p.expected.r, 0.02f) << "at " << p.x << ", " << p.y;
            EXPECT_NEAR(got.g, p.expected.g, 0.02f) << "at " << p.x << ", " << p.y;
            EXPECT_NEAR(got.b, p.expected.b, 0.02f) << "at " << p.x << ", " << p.y;
        }
    }
}

}  // namespace
