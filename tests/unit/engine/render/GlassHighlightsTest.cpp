#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GlassHighlights.h"
#include "engine/render/MeshFactory.h"

using namespace engine;

namespace {

/// A pane facing the eye at (0, 0, -10) and a light shining along `travel`.
struct GlassHighlightsTest : ::testing::Test {
    MeshPtr pane = MeshFactory::Box({4, 4, 0.05f});
    CameraView view;
    FrameLighting lights;

    GlassHighlightsTest() {
        view.position = {0, 0, -10};
        view.forward = {0, 0, 1};
        lights.count = 1;
        lights.color[0] = Vector3(1.f);
    }
    bool CanShow(const Vector3& travel, const Matrix4x4& model = Matrix4x4(1.f)) {
        lights.direction[0] = glm::normalize(travel);
        return GlassHighlights::CanShow(*pane, model, view, lights);
    }
};

TEST_F(GlassHighlightsTest, OnlyALightNearTheMirrorAngleShows) {
    struct Case {
        const char* what;
        Vector3 travel;
        bool shows;
    };
    const Case cases[] = {
        {"from behind the eye, straight in", {0, 0, 1}, true},
        {"from a little above the eye", {0, -0.15f, 1}, true},
        {"from high above", {0, -1, 0.3f}, false},
        {"grazing from the side", {1, 0, 0.05f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CanShow(c.travel), c.shows);
    }
}

TEST_F(GlassHighlightsTest, TurningThePaneToTheMirrorAngleShowsIt) {
    const Vector3 fromAbove(0, -1, 0.3f);
    ASSERT_FALSE(CanShow(fromAbove));
    // Tilt the pane back so its normal sits between the light and the eye.
    const float tilt = 0.5f * std::acos(glm::dot(glm::normalize(-fromAbove), Vector3(0, 0, -1)));
    EXPECT_TRUE(CanShow(fromAbove, glm::rotate(Matrix4x4(1.f), tilt, Vector3(1, 0, 0))));
}

TEST_F(GlassHighlightsTest, DarkLightsAndNoLightsShowNothing) {
    lights.color[0] = Vector3(0.f);
    EXPECT_FALSE(CanShow({0, 0, 1}));
    lights.count = 0;
    EXPECT_FALSE(CanShow({0, 0, 1}));
}

}  // namespace
