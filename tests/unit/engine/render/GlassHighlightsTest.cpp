/*
 * Checks the estimate of where glass can show a light's highlight to the eye, first for a whole
 * mesh and then for runs of triangles in its index list. Nothing is drawn: the fixture fills a
 * CameraView and a FrameLighting by hand, and the tests alter them before asking. Whole-mesh tests
 * go through the fixture's CanShow, which sets the light's direction; run tests build a strip of
 * quads and set up the lights themselves.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GlassHighlights.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshWriter.h"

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
    // Overwrites the direction of light 0 but leaves its colour and the light count alone, so a
    // test can change those first and then call this. Directions are normalised here, so cases may
    // give them at any length.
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
    // Light travelling along (0, 0, 1) bounces off the pane straight back to the eye. At (0,
    // -0.15, 1) it is about 9 degrees off, still near enough; the last two come in at roughly 73
    // and 87 degrees and reflect far past the eye.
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
    // The untilted pane has to fail first, or the tilted one passing would prove nothing.
    ASSERT_FALSE(CanShow(fromAbove));
    // Tilt the pane back so its normal sits between the light and the eye.
    const float tilt = 0.5f * std::acos(glm::dot(glm::normalize(-fromAbove), Vector3(0, 0, -1)));
    // The light comes from about 73 degrees off the pane's normal, so the tilt is about 37. It
    // turns the normal from (0, 0, -1) to roughly (0, 0.6, -0.8), halfway between light and eye.
    EXPECT_TRUE(CanShow(fromAbove, glm::rotate(Matrix4x4(1.f), tilt, Vector3(1, 0, 0))));
}

TEST_F(GlassHighlightsTest, DarkLightsAndNoLightsShowNothing) {
    // A black light counts as no light even though count is still 1.
    lights.color[0] = Vector3(0.f);
    EXPECT_FALSE(CanShow({0, 0, 1}));
    lights.count = 0;
    EXPECT_FALSE(CanShow({0, 0, 1}));
}

/// Quads in a row along x, each facing the eye (-z) or up (+y): with a light from behind the
/// eye only the facing ones can show a highlight.
MeshPtr Strip(const std::string& faces) {
    MeshWriter w("Strip");
    // Quads are 2 wide and their centres 2 apart, so neighbours touch: "FFF" has centres at -3, -1
    // and 1.
    float x = -float(faces.size());
    for (char f : faces) {
        const Vector3 n = f == 'F' ? Vector3(0, 0, -1) : Vector3(0, 1, 0);
        // For both kinds u x v points against n, so the corner order below has the same sense
        // relative to the normal in each.
        const Vector3 u(1, 0, 0), v = f == 'F' ? Vector3(0, 1, 0) : Vector3(0, 0, 1);
        const Vector3 c(x, 0, 0);
        w.FlatQuad(c - u - v, c + u - v, c + u + v, c - u + v, n);
        x += 2.f;
    }
    return w.Finish();
}

TEST_F(GlassHighlightsTest, RunsKeepTheTrianglesInOrderAndLightOnlyWhatCanShow) {
    using Run = GlassHighlights::Run;
    // A plain run of exactly MIN_PLAIN_RUN triangles is long enough to stay separate; the short
    // one is a single quad less.
    const std::string longPlain(GlassHighlights::MIN_PLAIN_RUN / 2, 'U');  // quads: two triangles each
    const std::string shortPlain(GlassHighlights::MIN_PLAIN_RUN / 2 - 1, 'U');
    struct Case {
        const char* what;
        std::string faces;
        std::vector<bool> lit;  ///< each run's
    };
    const Case cases[] = {
        {"all facing", "FFF", {true}},
        {"all up", "UUU", {false}},
        {"plain then lit", "UUF", {false, true}},
        {"a long plain run between lit ones stays plain", "F" + longPlain + "F", {true, false, true}},
        {"a short one joins them", "F" + shortPlain + "F", {true}},
        {"short plain runs at the ends stay plain", "UFU", {false, true, false}},
    };
    lights.direction[0] = Vector3(0, 0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MeshPtr mesh = Strip(c.faces);
        std::vector<Run> runs;
        GlassHighlights::Runs(*mesh, Matrix4x4(1.f), view, lights, runs);
        // An ASSERT, because the loop indexes c.lit with the run number.
        ASSERT_EQ(runs.size(), c.lit.size());
        // The runs must tile the index list: the first starts at 0, each next one where the last
        // ended, and the final one ends at the index count. "UUF" gives 0..12 plain and 12..18
        // lit.
        uint32_t next = 0;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].first, next) << "run " << i << " leaves a gap or overlaps";
            EXPECT_EQ(runs[i].count % 3, 0u);
            EXPECT_EQ(runs[i].highlights, c.lit[i]) << "run " << i;
            next = runs[i].first + runs[i].count;
        }
        EXPECT_EQ(next, mesh->indices.size());
    }
}

TEST_F(GlassHighlightsTest, WithoutLightsOneRunHasNoHighlights) {
    // Without lights there is still one run over the whole mesh; an empty list would leave a
    // caller that draws run by run with nothing to draw.
    lights.count = 0;
    std::vector<GlassHighlights::Run> runs;
    GlassHighlights::Runs(*pane, Matrix4x4(1.f), view, lights, runs);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FALSE(runs[0].highlights);
    EXPECT_EQ(runs[0].count, pane->indices.size());
}

}  // namespace
