/*
 * Checks the generated geometry and textures against sizes and pixels worked out by hand. Meshes
 * go through the shared ExpectSoundMesh check, and cross-sections are measured point by point.
 * Textures are described by a TextureDesc, made by ProceduralTexture::Generate and sampled at
 * chosen pixels. Generate rejects a bad description at once, but a good one is drawn only when its
 * pixels are first asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/MeshFactory.h"
#include "engine/render/ProceduralTexture.h"
#include "support/MeshChecks.h"

using namespace engine;

namespace {

TEST(GeometryTest, GeneratedMeshesAreValidAndWoundOutwards) {
    struct Case {
        const char* name;
        MeshPtr mesh;
        // Full extent along x, y and z. The torus with radii 0.35 and 0.15 spans 2 * (0.35 + 0.15)
        // = 1 across and 2 * 0.15 = 0.3 in height.
        Vector3 size;
    };
    const Case cases[] = {
        {"sphere", MeshFactory::Sphere(0.5f), {1, 1, 1}},
        {"torus", MeshFactory::Torus(0.35f, 0.15f), {1, 0.3f, 1}},
        {"box", MeshFactory::Box({1, 2, 3}), {1, 2, 3}},
        {"quad", MeshFactory::Quad(2, 1), {2, 1, 0}},
        {"cylinder", MeshFactory::Cylinder(0.5f, 2.f), {1, 2, 1}},
        {"cone", MeshFactory::Cone(0.5f, 1.f), {1, 1, 1}},
        {"open cylinder", MeshFactory::Cylinder(0.5f, 2.f, 12, false), {1, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ExpectSoundMesh(c.mesh, c.size);
    }
}

TEST(GeometryTest, AQuadFacesADefaultCameraAndSectionsGoRoundTheOrigin) {
    // A default camera looks along +z, so a quad it sees faces -z.
    EXPECT_EQ(MeshFactory::Quad()->normals[0], Vector3(0, 0, -1));
    for (const Vector2& p : MeshFactory::CircleSection(1.5f, 24)) EXPECT_NEAR(glm::length(p), 1.5f, 1e-4f);
    float maxX = 0.f, maxZ = 0.f;
    // The arguments are full sides, so a 2 by 1 section reaches 1 and 0.5 from the origin. The
    // second coordinate of a section point is tracked as z here.
    for (const Vector2& p : MeshFactory::RoundedRectSection(2.f, 1.f, 0.3f)) {
        maxX = std::max(maxX, std::abs(p.x));
        maxZ = std::max(maxZ, std::abs(p.y));
    }
    EXPECT_NEAR(maxX, 1.f, 1e-4f);
    EXPECT_NEAR(maxZ, 0.5f, 1e-4f);
}

TEST(GeometryTest, ProceduralTexturesDrawTheirPatternsAndNameBadFields) {
    TextureDesc d;
    d.kind = "checks";
    d.colors = {Color::Black(), Color::White()};
    // Two checks over 8 pixels are 4 pixels each, so the colour flips at x = 4 and flips back when
    // y also reaches 4.
    d.scale = 2;
    d.width = d.height = 8;
    TexturePtr t = ProceduralTexture::Generate(d);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->GetPixel(0, 0), Color::Black());
    EXPECT_EQ(t->GetPixel(4, 0), Color::White());
    EXPECT_EQ(t->GetPixel(4, 4), Color::Black());

    struct Bad {
        TextureDesc desc;
        const char* mentions;
    };
    // Each copy starts from the valid description and gets one bad field, so the error can only be
    // about that field.
    TextureDesc unknown = d, noColours = d, tooBig = d, zeroScale = d, badShape = d;
    unknown.kind = "plaid";
    badShape.shape = "star";
    noColours.colors.clear();
    tooBig.width = 10000;
    zeroScale.scale = 0;
    const Bad bad[] = {{unknown, "plaid"},
                       {noColours, "colors"},
                       {tooBig, "10000"},
                       {zeroScale, "scale"},
                       {badShape, "star"}};
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.mentions);
        std::string error;
        // Failure has two parts: a null texture, and a message that names the field or the value
        // at fault.
        EXPECT_EQ(ProceduralTexture::Generate(b.desc, &error), nullptr);
        EXPECT_NE(error.find(b.mentions), std::string::npos) << error;
    }
}

// Art is drawn when its pixels are first used, and a drawn copy freed after the GPU took it
// comes back the same; a texture without a source keeps what was written into it.
TEST(GeometryTest, ProceduralTexturesAreDrawnOnFirstUseAndCanBeDrawnAgain) {
    TextureDesc d;
    d.kind = "noise";
    d.width = d.height = 16;
    TexturePtr t = ProceduralTexture::Generate(d);
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->pixelsResident());
    EXPECT_EQ(t->width(), 16);
    // This has to be a copy, not a reference, because ReleasePixels frees the texture's own pixels
    // before the comparison.
    const std::vector<uint8_t> first = t->pixels();
    EXPECT_TRUE(t->pixelsResident());
    t->ReleasePixels();
    EXPECT_FALSE(t->pixelsResident());
    EXPECT_EQ(t->pixels(), first);

    // This texture was written by hand and has no description to draw from again, so ReleasePixels
    // must leave its pixels in place.
    Texture plain(2, 2);
    plain.SetPixel(1, 1, Color::White());
    plain.ReleasePixels();
    EXPECT_EQ(plain.GetPixel(1, 1), Color::White());
}

TEST(GeometryTest, StripesWrapSeamlesslyAroundABall) {
    TextureDesc d;
    d.kind = "stripes";
    d.colors = {Color::Red(), Color::White()};
    d.scale = 3;
    // No softness means hard band edges, so the samples can be compared with the exact colours.
    d.softness = 0;
    d.width = 96;
    d.height = 4;
    TexturePtr t = ProceduralTexture::Generate(d);
    ASSERT_TRUE(t);
    // The first and last columns belong to different bands of the cycle, never the same
    // half-band cut in two.
    EXPECT_EQ(t->GetPixel(0, 0), Color::Red());
    // Column 95 meets column 0 when the texture wraps round a ball, so the two must differ in
    // colour for the seam to fall on a band edge.
    EXPECT_EQ(t->GetPixel(95, 0), Color::White());
}

}  // namespace

// Samples alpha at a corner, at the middle of the left edge and in the centre. "rounded" loses
// only its corners, while "ball" leaves the edge's middle clear too, so it stops short of the
// border. Alpha below 0.05 counts as clear.
TEST(GeometryTest, ShapedTexturesLeaveTheirOutsideClear) {
    TextureDesc d;
    d.kind = "solid";
    d.colors = {Color(0.8f, 0.2f, 0.2f, 1.f)};
    d.width = d.height = 64;
    struct Case {
        const char* shape;
        bool cornerClear;
        bool edgeMidClear;  // the middle of the left edge
    };
    const Case cases[] = {{"rect", false, false}, {"rounded", true, false}, {"ball", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        d.shape = c.shape;
        TexturePtr t = ProceduralTexture::Generate(d);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->GetPixel(0, 0).a < 0.05f, c.cornerClear);
        EXPECT_EQ(t->GetPixel(0, 32).a < 0.05f, c.edgeMidClear);
        EXPECT_GT(t->GetPixel(32, 32).a, 0.95f) << "the middle is drawn";
    }
    // A ball is lit from the upper left: brighter there than at the lower right.
    d.shape = "ball";
    TexturePtr ball = ProceduralTexture::Generate(d);
    // Rows count upwards: from the centre (32, 32) the first sample is 8 left and 10 up, the
    // second 10 right and 12 down. Both lie inside the ball.
    const Color lit = ball->GetPixel(24, 42), shade = ball->GetPixel(42, 20);
    EXPECT_GT(lit.r + lit.g + lit.b, shade.r + shade.g + shade.b);
}
