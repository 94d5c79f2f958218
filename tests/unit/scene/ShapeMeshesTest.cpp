// The game's own shapes: the shop's glass tube and the animal heads.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/MeshFactory.h"
#include "scene/AnimalMesh.h"
#include "scene/TubeShape.h"
#include "support/MeshChecks.h"

namespace {

using engine::MeshFactory;
using engine::MeshPtr;
using engine::Vector2;
using engine::Vector3;

TEST(ShapeMeshesTest, TubesAndHeadsAreValidAndWoundOutwards) {
    TubeShape tube;
    tube.section = MeshFactory::RoundedRectSection(2.f, 1.f, 0.3f);
    TubeShape openTube = tube;
    openTube.floor = false;
    TubeShape clockwise = tube;
    // The same outline with its points reversed. It has to pass the same checks as the original,
    // so a section may be given in either direction.
    clockwise.section.assign(tube.section.rbegin(), tube.section.rend());
    struct Case {
        const char* name;
        MeshPtr mesh;
        Vector3 size;  ///< zero: not checked
    };
    const Case cases[] = {
        {"tube", tube.Mesh(), {2, 4, 1}},
        {"open tube", openTube.Mesh(), {2, 4, 1}},
        {"section wound the other way", clockwise.Mesh(), {2, 4, 1}},
        {"bear", AnimalMesh::Build("bear"), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ExpectSoundMesh(c.mesh, c.size);
    }
}

// Picks out the inner wall by position and checks which way its normals point. With an outer
// radius of 1 and walls 0.1 thick, the inner wall lies at radius 0.9.
TEST(ShapeMeshesTest, TubeInnerWallFacesTheAxis) {
    TubeShape s;
    s.section = MeshFactory::CircleSection(1.f, 24);
    s.wallThickness = 0.1f;
    const MeshPtr tube = s.Mesh();
    int inward = 0;
    for (int i = 0; i < tube->vertexCount(); ++i) {
        const Vector3 p = tube->positions[i];
        const float r = glm::length(Vector2(p.x, p.z));
        // The radius test skips the outer wall, and the limit on the normal's y skips faces that
        // look up or down, such as the floor.
        if (std::abs(r - 0.9f) < 0.01f && std::abs(tube->normals[i].y) < 0.1f) {
            // The vector from the axis to the vertex points outwards, so a negative dot product
            // means the normal faces the axis.
            EXPECT_LT(glm::dot(tube->normals[i], Vector3(p.x, 0, p.z)), 0.f);
            ++inward;
        }
    }
    // Keeps the test from passing when no vertex matched; a section of 24 sides must give more
    // than one inner vertex per side.
    EXPECT_GT(inward, 24);
}

// A two-point section encloses no area and a tube of height 0 has no walls. Both must return a
// mesh that exists but has no triangles, so callers need not test for null here.
TEST(ShapeMeshesTest, DegenerateTubesGiveAnEmptyMesh) {
    TubeShape line;
    line.section = {{0.f, 0.f}, {1.f, 0.f}};
    TubeShape flat;
    flat.section = MeshFactory::CircleSection(1.f, 8);
    flat.height = 0.f;
    for (const TubeShape* s : {&line, &flat}) {
        const MeshPtr m = s->Mesh();
        ASSERT_TRUE(m);
        EXPECT_EQ(m->triangleCount(), 0);
    }
}

TEST(ShapeMeshesTest, AnimalKindsAreKnownAndUnknownOnesGiveNothing) {
    EXPECT_EQ(AnimalMesh::Kinds(), (std::vector<std::string>{"bear", "cat", "chick", "frog", "pig"}));
    for (const std::string& k : AnimalMesh::Kinds()) {
        SCOPED_TRACE(k);
        const MeshPtr m = AnimalMesh::Build(k, 0.5f);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->colors.size(), m->positions.size());
        EXPECT_LT(glm::length(m->bounds().extents()), 1.2f) << "about the size of a ball";
        // Software GL is vertex-bound: a pile of heads a few dozen pixels across each.
        EXPECT_LT(m->triangleCount(), 2500) << "triangles";
    }
    // An unknown kind gives null, unlike a degenerate tube, so whoever builds a head has to check
    // the pointer.
    EXPECT_EQ(AnimalMesh::Build("dragon"), nullptr);
}

}  // namespace
