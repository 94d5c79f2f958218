#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SphereImpostorRenderer.h"
#include "engine/render/Texture.h"
#include "render/RenderDemo.h"
#include "support/Sanitizers.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

using test::UNDER_SANITIZERS;

constexpr int BALL_LAYER = 9;

/// The demo's pile moved to a camera of its own drawn over the tube's, as the game stacks
/// them: the later camera clears the depth (or, with `clear` Nothing, draws against it).
void StackBallCamera(const RenderDemo& demo, CameraClearFlags clear) {
    for (SphereImpostorRenderer* ball : FindObjectsOfType<SphereImpostorRenderer>()) {
        ball->gameObject().layer = BALL_LAYER;
    }
    Camera* tubeCam = demo.camera->GetComponent<Camera>();
    tubeCam->cullingMask &= ~Layers::Bit(BALL_LAYER);
    GameObject* go = GameObject::Create("Ball Camera");
    go->transform().SetPosition(demo.camera->transform().position());
    go->transform().SetRotation(demo.camera->transform().rotation());
    auto* cam = go->AddComponent<Camera>();
    cam->fieldOfView = tubeCam->fieldOfView;
    cam->depth = tubeCam->depth + 1.f;
    cam->clearFlags = clear;
    cam->cullingMask = Layers::Bit(BALL_LAYER);
}

struct Shot {
    std::shared_ptr<Texture> first, still;  ///< the first frame, and the fourth of a still view
    int coveredRects = 0;                   ///< in the first frame
};

Shot Shoot(bool spare) {
    RendererOptions ro;
    ro.hidden = true;
    ro.videoDriver = "offscreen";
    ro.spareCoveredPixels = spare;
    std::string error;
    if (!Renderer::Init(Backend::GL, ro, &error)) return {};
    Shot shot;
    auto save = [&](const char* frame) {
        const std::string path =
            std::string(PLUMBIX_BINARY_DIR) + "/cover_" + (spare ? "on_" : "off_") + frame + ".png";
        EXPECT_TRUE(Renderer::Screenshot(path, &error)) << error;
        return Texture::Load(path, &error);
    };
    Renderer::RenderFrame();
    shot.coveredRects = Renderer::stats().coveredRects;
    shot.first = save("first");
    for (int i = 0; i < 3; ++i) Renderer::RenderFrame();  // the tube's picture kept, then reused
    shot.still = save("still");
    Renderer::Shutdown();
    return shot;
}

int Differing(const Texture& a, const Texture& b) {
    if (a.width() != b.width() || a.height() != b.height()) return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.5f / 255.f) ++differing;
        }
    }
    return differing;
}

/// The picture drawn with and without sparing what the later camera's balls cover: not a
/// pixel may change, drawn from scratch or from the kept pictures.
void ExpectSamePicture(CameraClearFlags ballClear, bool spares) {
    test::TestHost host;
    RenderDemo::Options o;
    o.balls = 300;
    StackBallCamera(RenderDemo::Build(o), ballClear);
    const Shot drawn = Shoot(false);
    if (!drawn.first) GTEST_SKIP() << "no OpenGL here";
    const Shot spared = Shoot(true);
    ASSERT_TRUE(spared.first && spared.still && drawn.still);
    EXPECT_EQ(drawn.coveredRects, 0);
    if (spares) {
        EXPECT_GT(spared.coveredRects, 10) << "the pile should cover much of the tube";
    } else {
        EXPECT_EQ(spared.coveredRects, 0);
    }
    EXPECT_EQ(Differing(*drawn.first, *spared.first), 0);
    EXPECT_EQ(Differing(*drawn.still, *spared.still), 0);
}

// Software GL keeps memory until the process exits: the sanitizer run would report it.
TEST(BallCoverPictureTest, WhatLaterBallsCoverIsSparedAndThePictureKept) {
    if (UNDER_SANITIZERS) GTEST_SKIP() << "GL drivers under the leak checker";
    ExpectSamePicture(CameraClearFlags::Depth, true);
}

// Balls drawn against the earlier depth may hide behind the tube's meshes: nothing spared.
TEST(BallCoverPictureTest, BallsThatKeepTheDepthSpareNothing) {
    if (UNDER_SANITIZERS) GTEST_SKIP() << "GL drivers under the leak checker";
    ExpectSamePicture(CameraClearFlags::Nothing, false);
}

}  // namespace
