/*
 * Checks which balls ImpostorOcclusion marks as hidden behind nearer ones. Each test builds a
 * CameraView and a list of balls, runs Compute and asks Hidden() by the ball's index in that list.
 * The main table runs under both projections and both shapes, with the same answers expected
 * throughout.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ImpostorOcclusion.h"

using namespace engine;

namespace {

// The instance packs the centre into x, y, z and the radius into w.
BallInstance Ball(float x, float y, float z, float r) {
    BallInstance b;
    b.centreRadius = Vector4(x, y, z, r);
    return b;
}

/// A camera at the origin looking along +z over 400 x 400 pixels, perspective or
/// orthographic (10 units across).
CameraView View(bool ortho) {
    CameraView v;
    v.position = Vector3(0.f);
    v.forward = Vector3(0, 0, 1);
    v.up = Vector3(0, 1, 0);
    // lookAt takes a target point, not a direction. Passing forward works because the camera sits
    // at the origin; elsewhere it would have to be position + forward.
    v.view = glm::lookAt(v.position, v.forward, v.up);
    v.proj = ortho ? glm::ortho(-5.f, 5.f, -5.f, 5.f, 0.1f, 100.f)
                   : glm::perspective(glm::radians(60.f), 1.f, 0.1f, 100.f);
    v.viewProj = v.proj * v.view;
    v.orthographic = ortho;
    v.viewport = Rect(0, 0, 400, 400);
    return v;
}

TEST(ImpostorOcclusionTest, OnlyBallsCoveredEverywhereByNearerOnesAreHidden) {
    struct Case {
        const char* what;
        std::vector<BallInstance> balls;
        std::vector<bool> hidden;
    };
    // The sizes hold in both projections. In perspective a ball covers about radius / depth: 2 /
    // 10 = 0.2 hides 1 / 14 = 0.07, but 1 / 10 = 0.1 does not hide 1.6 / 14 = 0.11. The one that
    // peeks out reaches (2.5 + 1) / 14 = 0.25, past 0.2. In orthographic view the radii compare
    // directly.
    const Case cases[] = {
        {"a small ball right behind a big one", {Ball(0, 0, 10, 2), Ball(0, 0, 14, 1)}, {false, true}},
        {"the same, listed behind first", {Ball(0, 0, 14, 1), Ball(0, 0, 10, 2)}, {true, false}},
        {"a ball behind that peeks out beside", {Ball(0, 0, 10, 2), Ball(2.5f, 0, 14, 1)}, {false, false}},
        {"a ball behind, larger than the one before it",
         {Ball(0, 0, 10, 1), Ball(0, 0, 14, 1.6f)},
         {false, false}},
        {"two balls at the same depth", {Ball(0, 0, 10, 2), Ball(0, 0, 10, 1)}, {false, false}},
        {"behind a ball that is itself hidden",
         {Ball(0, 0, 10, 3), Ball(0, 0, 16, 2), Ball(0, 0, 20, 1)},
         {false, true, true}},
    };
    for (bool ortho : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (ortho ? ", orthographic" : ", perspective"));
            for (auto shape : {ImpostorOcclusion::Shape::Impostor, ImpostorOcclusion::Shape::Disc}) {
                ImpostorOcclusion occ;
                const CameraView v = View(ortho);
                occ.Compute(v, v.viewport, c.balls, shape);
                int hidden = 0;
                // Answers follow the order of the input list, whatever order the depths are in, as
                // the second case shows.
                for (size_t i = 0; i < c.balls.size(); ++i) {
                    EXPECT_EQ(occ.Hidden(i), c.hidden[i]) << "ball " << i;
                    hidden += c.hidden[i] ? 1 : 0;
                }
                EXPECT_EQ(occ.hiddenCount(), hidden);
            }
        }
    }
}

TEST(ImpostorOcclusionTest, ARowOfNearerBallsHidesOnlyWhatTheirGapsDoNotShow) {
    // Three touching balls in a row in front; behind them one ball centred on the middle
    // one (hidden) and one centred on a gap between two of them (it shows through).
    const CameraView v = View(true);
    // In orthographic view depth does not change size. The front circles touch at x = -1 and x =
    // 1. The ball at x = 0 with radius 0.6 fits inside the middle circle, while the one at x = 1
    // shows above and below the touching point.
    const std::vector<BallInstance> balls = {Ball(-2, 0, 10, 1), Ball(0, 0, 10, 1), Ball(2, 0, 10, 1),
                                             Ball(0, 0, 13, 0.6f), Ball(1, 0, 13, 0.6f)};
    ImpostorOcclusion occ;
    occ.Compute(v, v.viewport, balls, ImpostorOcclusion::Shape::Impostor);
    EXPECT_TRUE(occ.Hidden(3));
    EXPECT_FALSE(occ.Hidden(4));
}

TEST(ImpostorOcclusionTest, BallsAtOrBehindTheEyeAreNeverHidden) {
    const CameraView v = View(false);
    // The second ball is wholly behind the eye. The third spans z from -0.3 to 0.7, so the eye is
    // inside it and it has no proper outline to test for cover.
    const std::vector<BallInstance> balls = {Ball(0, 0, 10, 3), Ball(0, 0, -20, 1), Ball(0, 0, 0.2f, 0.5f)};
    ImpostorOcclusion occ;
    occ.Compute(v, v.viewport, balls, ImpostorOcclusion::Shape::Impostor);
    EXPECT_FALSE(occ.Hidden(1));
    EXPECT_FALSE(occ.Hidden(2));
    EXPECT_FALSE(occ.Hidden(7)) << "beyond the list";
}

}  // namespace
