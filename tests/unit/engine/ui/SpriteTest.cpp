/*
 * Checks drawing sprites from a description, reading that description from JSON, and getting
 * sprites from the library. RasterizeSprite returns pixels with metadata: the padding around the
 * body for shadow and smooth edges, and the borders used for slicing. Rows run from bottom to top,
 * so y 0 is the lowest row, and body coordinates start after the left and bottom padding. Padding
 * and border are ordered left, bottom, right, top.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/ui/Icons.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteMeta.h"
#include "engine/ui/SpriteRaster.h"

using namespace engine;

namespace {

// Reads one pixel of four bytes, widened to size_t before multiplying. In an image 102 wide, (1,
// 2) starts at byte (2 * 102 + 1) * 4 = 820. Coordinates must lie inside the image, as nothing
// here checks them.
Color At(const SpriteImage& img, int x, int y) {
    const uint8_t* p = &img.rgba[(size_t(y) * size_t(img.width) + size_t(x)) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

// The default tolerance is about 5 steps of 255, enough for rounding to bytes.
void ExpectColor(const Color& got, const Color& want, float eps = 0.02f) {
    EXPECT_NEAR(got.r, want.r, eps);
    EXPECT_NEAR(got.g, want.g, eps);
    EXPECT_NEAR(got.b, want.b, eps);
    EXPECT_NEAR(got.a, want.a, eps);
}

TEST(SpriteRasterTest, RoundedRectangleWithBorderGradientAndShadow) {
    SpriteDesc d;
    d.width = 100;
    d.height = 60;
    d.radius = 20;
    d.fill = {0.2f, 0.6f, 1.f};
    d.gradientTop = Color{0.6f, 0.9f, 1.f};
    d.borderWidth = 4;
    d.borderColor = {0, 0, 0.5f, 1};
    d.shadowBlur = 8;
    d.shadowOffset = {0, -6};
    const SpriteImage img = RasterizeSprite(d);
    const Vector4 pad = img.meta.padding;
    EXPECT_EQ(img.width, 100 + int(pad.x + pad.z));
    EXPECT_EQ(img.height, 60 + int(pad.y + pad.w));
    EXPECT_GT(pad.y, pad.w) << "the shadow falls down: more room below";
    const int bx = int(pad.x), by = int(pad.y);
    // The face: bottom colour near the bottom, top colour near the top, border at the edge.
    ExpectColor(At(img, bx + 50, by + 6), Lerp(d.fill, *d.gradientTop, 6.5f / 60.f), 0.03f);
    // Colours are sampled at pixel centres, hence the extra half: row 53 is at 53.5 of 60. The
    // rows 6 and 53 also keep clear of the 4-pixel border at either end.
    ExpectColor(At(img, bx + 50, by + 53), Lerp(d.fill, *d.gradientTop, 53.5f / 60.f), 0.03f);
    ExpectColor(At(img, bx + 50, by + 1), d.borderColor);
    // A rounded corner leaves the body's corner pixel empty of the face (only shadow there).
    EXPECT_LT(At(img, bx, by + 59).a, 0.2f);
    // Under the body: shadow, dark and partly transparent; above it almost nothing.
    const Color under = At(img, bx + 50, by - 3);
    EXPECT_GT(under.a, 0.05f);
    EXPECT_LT(under.a, 0.3f);
    EXPECT_LT(under.r, 0.05f);
    // The topmost row of the image, on the side away from the shadow.
    EXPECT_LT(At(img, bx + 50, by + 60 + int(pad.w) - 1).a, 0.02f);
}

TEST(SpriteRasterTest, SlicingBordersHoldTheCornersAndTheLip) {
    SpriteDesc d;
    d.width = d.height = 80;
    d.radius = 24;
    d.lipHeight = 8;
    d.shadowBlur = 0;
    const SpriteImage img = RasterizeSprite(d);
    // No shadow: one pixel of room for the anti-aliased edge.
    EXPECT_EQ(img.meta.padding, Vector4(1, 1, 1, 1));
    // Borders count from the image's edge: 1 of padding, then the radius of 24 plus 2, and
    // vertically the lip's 8 as well. That gives 27 and 35, leaving a middle of 28 by 12 in the
    // body to stretch.
    EXPECT_EQ(img.meta.border, Vector4(1 + 26, 1 + 26 + 8, 1 + 26, 1 + 26 + 8));
    // The lip is darker than the face.
    const Color face = At(img, 40, 60), lip = At(img, 40, 4);
    EXPECT_LT(lip.r + lip.g + lip.b, face.r + face.g + face.b);
    // An icon sprite does not slice; nor does a body too small to have a middle.
    d.icon = "star";
    EXPECT_EQ(RasterizeSprite(d).meta.border, Vector4(0, 0, 0, 0));
    // Cleared first, so that the width alone explains the next result: two corners of 26 need 52,
    // more than the 40 there are.
    d.icon.clear();
    d.width = 40;
    EXPECT_EQ(RasterizeSprite(d).meta.border, Vector4(0, 0, 0, 0));
}

TEST(SpriteRasterTest, EveryIconDrawsInsideItsBox) {
    for (const std::string& name : Icons::Names()) {
        SCOPED_TRACE(name);
        SpriteDesc d;
        // With no body drawn, the pixels counted below come from the icon alone.
        d.shape = "none";
        d.width = d.height = 64;
        d.icon = name;
        d.iconScale = 1.f;
        d.shadowBlur = 0;
        const SpriteImage img = RasterizeSprite(d);
        int covered = 0, outside = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                // Pixels less than half covered are left out, so a soft edge reaching into the
                // padding does not count as outside.
                if (At(img, x, y).a < 0.5f) continue;
                ++covered;
                // The 64-pixel box starts after one pixel of padding, so it spans 1 to 64.
                const bool inBox = x >= 1 && x < 65 && y >= 1 && y < 65;
                outside += inBox ? 0 : 1;
            }
        // At least a twelfth of the box, 341 pixels, has to be exceeded, which catches an icon
        // that draws nothing or just specks.
        EXPECT_GT(covered, 64 * 64 / 12) << "a visible shape";
        EXPECT_LT(covered, 64 * 64) << "not a filled square";
        EXPECT_EQ(outside, 0);
    }
}

TEST(SpriteDescTest, JsonErrorsNameTheField) {
    struct Case {
        const char* json;
        const char* error;  // empty: valid
    };
    // Unknown keys are errors too, so a misspelt name is reported and not ignored. Nested fields
    // are named by their path, as in 'shadow.blurr'.
    const Case kCases[] = {
        {R"({"shape":"circle","width":64,"height":64,"fill":"#FFB02E","icon":"coin"})", ""},
        {R"({"border":{"width":3,"color":"#00000040"},"shadow":{"blur":6,"offset":[0,-4]},"lip":{"height":6}})",
         ""},
        {R"({"fill":"red"})", "field 'fill' = \"red\""},
        {R"({"width":-5})", "field 'width' = -5"},
        {R"({"shadow":{"blurr":3}})", "field 'shadow.blurr'"},
        {R"({"shadow":{"offset":[1]}})", "field 'shadow.offset'"},
        {R"({"shape":"hexagon"})", "field 'shape'"},
        {R"({"icon":"rocket"})", "not a known icon"},
        {R"({"sliced":"yes"})", "field 'sliced'"},
        {R"({"colour":"#ffffff"})", "field 'colour'"},
        {R"([1,2])", "expected an object"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.json);
        SpriteDesc d;
        std::string error;
        const bool ok = ParseSpriteDesc(nlohmann::json::parse(c.json), d, &error);
        if (*c.error == 0) {
            EXPECT_TRUE(ok) << error;
        } else {
            EXPECT_FALSE(ok);
            // Looks for a part of the message, so its wording around the field may change.
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

TEST(SpriteLibraryTest, LooksAreMadeOnceAndPngsLoad) {
    SpriteDesc d;
    d.fill = {0.1f, 0.8f, 0.3f};
    const SpritePtr a = SpriteLibrary::Get(d);
    // Equal descriptions share one sprite: this compares pointers, not contents. Changing a single
    // field is enough to get another one.
    EXPECT_EQ(SpriteLibrary::Get(d), a);
    d.radius += 1;
    EXPECT_NE(SpriteLibrary::Get(d), a);

    // A 3x2 PNG, top row red, bottom row blue: rows come out bottom-up.
    const auto path = std::filesystem::temp_directory_path() / "plumbix_ui_sprite_test.png";
    // The last pixel alone has alpha 128, so the check on the lower right corner would notice rows
    // or columns being swapped.
    const uint8_t px[3 * 2 * 4] = {255, 0, 0,   255, 255, 0, 0,   255, 255, 0, 0,   255,
                                   0,   0, 255, 255, 0,   0, 255, 255, 0,   0, 255, 128};
    ASSERT_TRUE(stbi_write_png(path.c_str(), 3, 2, 4, px, 3 * 4));
    std::string error;
    const SpritePtr s = SpriteLibrary::Load(path.string(), &error, {1, 0, 1, 0});
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->rect.width, 3);
    EXPECT_EQ(s->rect.height, 2);
    // The rect's origin is added because the sprite need not begin at the texture's own corner.
    const Color bottom = s->texture->GetPixel(int(s->rect.x) + 2, int(s->rect.y));
    const Color top = s->texture->GetPixel(int(s->rect.x), int(s->rect.y) + 1);
    ExpectColor(bottom, {0, 0, 1, 128 / 255.f});
    ExpectColor(top, {1, 0, 0, 1});
    EXPECT_EQ(GetSpriteMeta(s.get()).border, Vector4(1, 0, 1, 0));
    std::filesystem::remove(path);

    EXPECT_FALSE(SpriteLibrary::Load("/nonexistent/button.png", &error));
    // A file that cannot be loaded gives a null sprite and an error naming the path.
    EXPECT_NE(error.find("/nonexistent/button.png"), std::string::npos);
}

}  // namespace
