/*
 * Checks how the part of the screen that a light's shadows can reach is worked out as a pixel
 * rectangle. The fixture builds a light view and a camera view straight from matrices, and the
 * tests pass both with a receiver's box to ShadowReach::OnScreen. The last two tests take the box
 * and rectangle helpers by themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ShadowReach.h"

using namespace engine;

namespace {

/// A light straight down over x, z in -1..1 (its view box reaching from y = 5 to y = -5),
/// and a camera at (0, 0, -10) looking along +z over a 100 x 100 pixel viewport.
struct ShadowReachTest : ::testing::Test {
    CameraView light, camera;

    ShadowReachTest() {
        // The up vector is +z because the light looks along -y; an up of +y would be parallel to
        // that and lookAt could not form its side axis.
        light.view = glm::lookAt(Vector3(0, 5, 0), Vector3(0, 0, 0), Vector3(0, 0, 1));
        light.proj = glm::ortho(-1.f, 1.f, -1.f, 1.f, 0.f, 10.f);
        // Stored separately from view and proj, so a test that moves the light has to multiply it
        // again.
        light.viewProj = light.proj * light.view;
        light.orthographic = true;
        camera.view = glm::lookAt(Vector3(0, 0, -10), Vector3(0, 0, 0), Vector3(0, 1, 0));
        camera.proj = glm::perspective(glm::radians(60.f), 1.f, 0.1f, 100.f);
        camera.viewProj = camera.proj * camera.view;
        camera.viewport = Rect(0, 0, 100, 100);
    }
};

TEST_F(ShadowReachTest, TheRegionIsWhereTheLightBoxAndTheReceiverMeet) {
    struct Case {
        const char* what;
        Bounds box;
        bool empty;
    };
    // The slab's top at y = -1 is within the light's reach. The second box starts at x = 3,
    // outside -1..1, and the third has its top at y = -6, below the reach that ends at -5.
    const Case cases[] = {
        {"a slab under the light box", {{-20, -1.2f, -20}, {20, -1, 20}}, false},
        {"a box beside the light box", {{3, -1, -1}, {4, 1, 1}}, true},
        {"a box below the light box's reach", {{-1, -8, -1}, {1, -6, 1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Rect r = ShadowReach::OnScreen(light, camera, c.box);
        EXPECT_EQ(ShadowReach::Area(r) <= 0.f, c.empty);
    }
}

TEST_F(ShadowReachTest, AWideSlabIsCutDownToTheLightBoxFootprint) {
    const Bounds slab{{-20, -1.2f, -20}, {20, -1, 20}};
    const Rect reach = ShadowReach::OnScreen(light, camera, slab);
    const Rect whole = ShadowReach::BoxOnScreen(camera, slab);
    EXPECT_LT(ShadowReach::Area(reach), 0.5f * ShadowReach::Area(whole));
    // x -1..1 at distances 9..11 straight ahead: a strip around the middle of the view.
    EXPECT_NEAR(reach.x + 0.5f * reach.width, 50.f, 1.5f);
    // At the nearest distance, 9, half the view is 9 * tan(30) = 5.2 units for 50 pixels, so x
    // from -1 to 1 covers about 19 pixels.
    EXPECT_GT(reach.width, 10.f);
    EXPECT_LT(reach.width, 25.f);
    // Pixel y grows upwards here. The slab's top at y = -1 seen at distance 11 lands about 8
    // pixels under the middle, near 42.
    EXPECT_LT(reach.y + reach.height, 50.f) << "the slab lies below the eye";
}

TEST_F(ShadowReachTest, PartsBehindTheEyeTakeTheWholeViewport) {
    // The box surrounds the eye at z = -10. Corners behind the eye have no usable place on screen,
    // so the answer falls back to the whole viewport.
    const Bounds aroundEye{{-1, -1, -12}, {1, 1, -8}};
    // The light is moved over the eye so that its box still meets the receiver; left at the origin
    // it would miss it, and there would be no region to test.
    light.view = glm::lookAt(Vector3(0, 5, -10), Vector3(0, 0, -10), Vector3(0, 0, 1));
    light.viewProj = light.proj * light.view;
    EXPECT_EQ(ShadowReach::OnScreen(light, camera, aroundEye), camera.viewport);
}

TEST_F(ShadowReachTest, WorldBoxHoldsTheTurnedAndScaledBox) {
    const Bounds unit{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
    Matrix4x4 m = glm::translate(Matrix4x4(1.f), Vector3(10, 0, 0));
    m = glm::rotate(m, glm::radians(45.f), Vector3(0, 1, 0));
    m = glm::scale(m, Vector3(2, 1, 2));
    const Bounds b = ShadowReach::WorldBox(unit, m);
    // Scaling makes the unit box 2 x 2 in x and z, and its half diagonal is 1.414, so x runs from
    // 8.586 to 11.414. The height is neither scaled nor turned.
    const float half = std::sqrt(2.f);  // the 2 x 2 square's corners at 45 degrees
    EXPECT_NEAR(b.min.x, 10 - half, 1e-4f);
    EXPECT_NEAR(b.max.x, 10 + half, 1e-4f);
    EXPECT_NEAR(b.min.y, -0.5f, 1e-4f);
    EXPECT_NEAR(b.max.z, half, 1e-4f);
}

TEST_F(ShadowReachTest, UnionAndIntersection) {
    const Rect a(0, 0, 10, 10), b(5, 5, 10, 10), far(50, 50, 1, 1);
    EXPECT_EQ(ShadowReach::Union(a, b), Rect(0, 0, 15, 15));
    EXPECT_EQ(ShadowReach::Union(a, Rect()), a);
    EXPECT_EQ(ShadowReach::Intersect(a, b), Rect(5, 5, 5, 5));
    // The rectangles are 40 apart on both axes. Subtracting edges without clamping would give
    // sides of -40 and -40, whose product is a positive area; the result has to be exactly 0.
    EXPECT_EQ(ShadowReach::Area(ShadowReach::Intersect(a, far)), 0.f);
}

}  // namespace
