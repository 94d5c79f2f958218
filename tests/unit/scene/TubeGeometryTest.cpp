/*
 * Checks the geometry derived from a tube description: the collider boxes, the outline and frame
 * at a height, the glass and the rim bead. The tests start from the descriptions built by Round
 * and Sections, change a few fields and compare the result with values worked out by hand. Heights
 * in a description count from the inner floor, while TubeGeometry answers in its own coordinates,
 * so floorY() is added when going from one to the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scene/TubeGeometry.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Width and depth are set alike, so the section is as deep as it is wide until a test changes one.
// The two rings, a default one and one at the given height, are the least that span a tube; tests
// reach the top ring as rings[1].
TubeDesc Round(float width, float height, int sides = 16) {
    TubeDesc t;
    t.section.shape = TubeSectionDesc::Shape::Round;
    t.section.sides = sides;
    t.section.width = t.section.depth = width;
    TubeRingDesc top;
    top.y = height;
    t.rings = {TubeRingDesc{}, top};
    return t;
}

/// Where a box's face towards `inside` lies, measured along the direction to `inside`.
float InnerFaceDistance(const engine::CompoundCollider::Box& b, const Vector3& axisPoint) {
    const Vector3 n = b.rotation * Vector3(0.f, 0.f, 1.f);  // walls face out along their z
    // The box centre lies in the middle of the wall, so half the thickness is taken off along the
    // outward normal to reach the inner face.
    const Vector3 inner = b.center - n * (0.5f * b.size.z);
    return glm::dot(inner - axisPoint, n);
}

struct SectionCase {
    const char* what;
    TubeDesc tube;
};
/// A round, a rectangular (with corners of `corner`) and a hexagonal tube.
std::vector<SectionCase> Sections(float corner) {
    TubeDesc rect = Round(2.f, 4.f);
    rect.section.shape = TubeSectionDesc::Shape::Rect;
    rect.section.depth = 1.5f;
    rect.section.corner = corner;
    TubeDesc hexagon = Round(2.4f, 5.f, 6);
    hexagon.section.shape = TubeSectionDesc::Shape::Polygon;
    return {{"round", Round(2.f, 5.f)}, {"rect", rect}, {"hexagon", hexagon}};
}

TEST(TubeGeometryTest, WallsStandOnTheOutlineAndReachOutward) {
    for (const SectionCase& c : Sections(0.f)) {
        SCOPED_TRACE(c.what);
        const TubeGeometry geo(c.tube);
        const auto boxes = geo.ColliderBoxes();
        const size_t walls = geo.OutlineAt(1.f).size();
        // The boxes come in a fixed order that the indexing below depends on: wall k belongs to
        // outline point k, and the floor follows the last wall.
        ASSERT_EQ(boxes.size(), walls + 1) << "one wall per side and the floor";
        for (size_t k = 0; k < walls; ++k) {
            const auto& b = boxes[k];
            // A point on the tube's axis at the height of the box centre, so the differences taken
            // from it are horizontal.
            const Vector3 axis(0.f, b.center.y, 0.f);
            const Vector3 n = b.rotation * Vector3(0.f, 0.f, 1.f);
            EXPECT_GT(glm::dot(b.center - axis, n), 0.f) << "wall " << k << " faces out";
            EXPECT_FLOAT_EQ(b.size.z, c.tube.wallThickness);
            // The inner face lies on the line through two outline points.
            const Vector2 p = geo.OutlineAt(b.center.y)[k];
            // Each point of a wall's inner face has the same distance along its normal, so one
            // outline point is enough. On the rectangle of width 2, a corner at x 1 against a wall
            // facing +x gives 1.
            EXPECT_NEAR(InnerFaceDistance(b, axis), glm::dot(Vector3(p.x, 0.f, p.y), n), 1e-3f);
        }
        const auto& floor = boxes[walls];
        EXPECT_NEAR(floor.center.y + 0.5f * floor.size.y, geo.floorY(), 1e-5f)
            << "the floor's top is the inner floor";
        EXPECT_GE(floor.size.y, 0.5f);
        EXPECT_TRUE(geo.GlassMesh()->IsValid());
        EXPECT_NEAR(geo.GlassMesh()->bounds().max.y, geo.rimY(), 1e-4f);
    }
}

TEST(TubeGeometryTest, RingsShapeTheTubeBetweenThem) {
    TubeDesc waist = Round(2.f, 6.f);
    // The middle ring halves the section at height 3, so the half width goes from 1 to 0.5. At
    // height 1.5 it is half way between them, 0.75.
    waist.rings = {TubeRingDesc{0.f}, TubeRingDesc{3.f, 0.5f, 0.5f}, TubeRingDesc{6.f}};
    TubeDesc slant = Round(2.f, 6.f);
    // Only the top ring is moved sideways, so the centre drifts evenly with height: 1.2 at the rim
    // and 0.6 half way up. Above the rim it stays at 1.2.
    slant.rings[1].offsetX = 1.2f;
    struct Case {
        const char* what;
        TubeDesc tube;
        float y;  ///< above the inner floor
        Vector2 center, halfSize;
    };
    const Case kCases[] = {
        {"waist at its narrowest", waist, 3.f, {0.f, 0.f}, {0.5f, 0.5f}},
        {"waist half way down", waist, 1.5f, {0.f, 0.f}, {0.75f, 0.75f}},
        {"slant at the rim", slant, 6.f, {1.2f, 0.f}, {1.f, 1.f}},
        {"slant half way", slant, 3.f, {0.6f, 0.f}, {1.f, 1.f}},
        {"above the rim stays at the rim", slant, 9.f, {1.2f, 0.f}, {1.f, 1.f}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const TubeGeometry geo(c.tube);
        const auto frame = geo.FrameAt(geo.floorY() + c.y);
        EXPECT_NEAR(frame.center.x, c.center.x, 1e-4f);
        EXPECT_NEAR(frame.halfSize.x, c.halfSize.x, 1e-4f);
        EXPECT_NEAR(frame.halfSize.y, c.halfSize.y, 1e-4f);
    }
}

TEST(TubeGeometryTest, ALedgeReachesInFromTheWallAtItsHeight) {
    TubeDesc t = Round(2.f, 5.f);
    t.section.shape = TubeSectionDesc::Shape::Rect;
    t.section.corner = 0.f;
    TubeLedgeDesc ledge;
    ledge.y = 2.f;
    ledge.angle = 180.f;  // the -x wall
    ledge.depth = 0.4f;
    ledge.width = 1.f;
    t.ledges = {ledge};
    const TubeGeometry geo(t);
    // The ledge is the last box, after the walls and the floor.
    const auto b = geo.ColliderBoxes().back();
    const Vector3 radial = b.rotation * Vector3(1.f, 0.f, 0.f);
    EXPECT_NEAR(radial.x, -1.f, 1e-4f) << "it points out to its wall";
    // The ledge's x axis points at its wall, so the end nearer the axis lies half a length the
    // other way. With the wall at x -1 and a depth of 0.4, that end is at -0.6.
    const float innerEnd = b.center.x - radial.x * 0.5f * b.size.x;  // towards the axis
    EXPECT_NEAR(innerEnd, -1.f + 0.4f, 1e-3f) << "it reaches 0.4 in from the wall at x -1";
    EXPECT_NEAR(b.center.y + 0.5f * b.size.y, geo.floorY() + 2.f, 1e-4f) << "its top at its height";
}

}  // namespace

namespace {

// The lip sits on the top edge of the glass all the way round, whatever the section.
TEST(TubeGeometryTest, TheRimBeadFollowsTheTopEdgeOfEverySection) {
    for (const SectionCase& c : Sections(0.2f)) {
        SCOPED_TRACE(c.what);
        const TubeGeometry geo(c.tube);
        const engine::MeshPtr rim = geo.RimMesh();
        ASSERT_TRUE(rim->IsValid());
        // The bead's half height is 0.8 of the glass thickness but never under 0.035: glass of
        // 0.04 would give 0.032, so the minimum applies. The bead reaches this far above and below
        // the rim.
        const float bead = std::max(0.8f * c.tube.glassThickness, 0.035f);
        EXPECT_NEAR(rim->bounds().min.y, geo.rimY() - bead, 1e-4f);
        EXPECT_NEAR(rim->bounds().max.y, geo.rimY() + bead, 1e-4f);
        // Every corner of the top outline has the bead over it.
        for (const Vector2& p : geo.OutlineAt(geo.rimY())) {
            // Measures in plan, ignoring height, from each outline corner to the closest bead
            // vertex. A bead that cut a corner or followed another section would leave some corner
            // too far away.
            float nearest = 1e9f;
            for (const Vector3& v : rim->positions)
                nearest = std::min(nearest, glm::distance(Vector2(v.x, v.z), p));
            // The outline is the inner edge of the glass, so half the glass thickness is allowed
            // on top of the bead's own size.
            EXPECT_LT(nearest, bead + 0.5f * c.tube.glassThickness + 1e-3f);
        }
    }
}

}  // namespace
