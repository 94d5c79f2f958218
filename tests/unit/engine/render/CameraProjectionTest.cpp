/*
 * Checks the mapping between world points and screen pixels in both directions, for perspective
 * and orthographic cameras, turned cameras and partial viewports. A point is projected, brought
 * back, and also compared with the ray through its pixel; further tests pin down known positions,
 * so that two matching errors cannot cancel out. The expected pixels rest on the fixture's screen
 * of 540 x 960.
 */
#include <cmath>

#include "RenderFixture.h"

using namespace engine;

namespace {

struct CameraProjectionTest : test::RenderFixture {};

void ExpectNear(const Vector3& a, const Vector3& b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(CameraProjectionTest, WorldToScreenAndBackRoundTrips) {
    struct Case {
        const char* name;
        bool ortho;
        Vector3 camPos;
        Vector3 camEuler;
        Rect rect;
    };
    const Case cases[] = {
        {"perspective", false, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
        {"perspective turned", false, {3, 4, -8}, {20, -30, 5}, {0, 0, 1, 1}},
        {"perspective in a sub-rect", false, {0, 2, -6}, {10, 0, 0}, {0.25f, 0.5f, 0.5f, 0.5f}},
        {"orthographic", true, {1, 1, -5}, {0, 15, 0}, {0, 0, 1, 1}},
        {"orthographic in a sub-rect", true, {0, 0, -5}, {0, 0, 30}, {0.1f, 0.1f, 0.3f, 0.8f}},
    };
    const Vector3 points[] = {{0, 0, 0}, {1.5f, -2, 3}, {-4, 1, 2}, {0.3f, 0.2f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera* cam = MakeCamera(c.name, 0, c.camPos);
        cam->transform().SetRotation(math::Euler(c.camEuler));
        cam->orthographic = c.ortho;
        cam->orthographicSize = 4;
        cam->rect = c.rect;
        for (const Vector3& p : points) {
            const Vector3 s = cam->WorldToScreenPoint(p);
            // The z of the screen point carries the depth in front of the camera, which the way
            // back needs; x and y alone fix only a ray.
            ExpectNear(cam->ScreenToWorldPoint(s), p, 1e-3f);
            // The ray through the screen point passes through the world point.
            const Ray ray = cam->ScreenPointToRay({s.x, s.y});
            const Vector3 toP = p - ray.origin;
            // The dot product is the distance along the ray to the spot closest to p, given a
            // direction of unit length. If the ray misses p, that spot differs from p and the
            // check fails.
            const float along = glm::dot(toP, ray.direction);
            ExpectNear(ray.GetPoint(along), p, 2e-3f);
        }
    }
}

TEST_F(CameraProjectionTest, KnownPointsLandWhereExpected) {
    Camera* cam = MakeCamera("Cam", 0, {0, 0, -10});
    // Straight ahead: the centre of the screen, 10 units in front.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {270, 480, 10}, 1e-3f);
    // x right and y up on screen (left-handed world, camera looking along +z).
    const Vector3 rightUp = cam->WorldToScreenPoint({1, 1, 0});
    EXPECT_GT(rightUp.x, 270.f);
    EXPECT_GT(rightUp.y, 480.f);
    // The top edge of a 60 degree view at distance d is d * tan(30).
    const float top = 10.f * std::tan(30.f * math::DEG2RAD);
    EXPECT_NEAR(cam->WorldToScreenPoint({0, top, 0}).y, 960.f, 0.05f);
    cam->orthographic = true;
    cam->orthographicSize = 5;
    // orthographicSize is half the view's height, so y = 5 is the top edge. Half the width is 5 *
    // 540 / 960 = 2.8125, and the point at z = 3 lands on the left edge all the same, because
    // depth does not matter here.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 5, 0}).y, 960.f, 1e-3f);
    EXPECT_NEAR(cam->WorldToScreenPoint({-5.f * 540.f / 960.f, 0, 3}).x, 0.f, 1e-3f);
}

TEST_F(CameraProjectionTest, ViewportFollowsTheScreenSize) {
    Camera* cam = MakeCamera("Cam", 0);
    // The camera's rect is in fractions of the screen: 0.5 * 540 = 270 and 0.25 * 960 = 240. After
    // the resize the same fractions give 500 x 200, an aspect of 2.5.
    cam->rect = {0.5f, 0, 0.5f, 0.25f};
    EXPECT_EQ(cam->pixelRect(), Rect(270, 0, 270, 240));
    Renderer::SetScreenSize(1000, 800);
    EXPECT_EQ(cam->pixelRect(), Rect(500, 0, 500, 200));
    EXPECT_FLOAT_EQ(cam->aspect(), 2.5f);
}

}  // namespace
