/*
 * Lays out short strings with the default font and checks what can be measured: where lines break,
 * where the ink lands in its rect, where the caret can stop and how wide the text comes out. The
 * fixture holds the font and two helpers: Lay fills in the settings and runs the layout, and
 * Bounds merges the glyph quads of the result into one rectangle. Sizes and positions are compared
 * through inequalities and tolerances, so the tests need no exact glyph metrics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

using namespace engine;

namespace {

struct TextTest : ::testing::Test {
    FontPtr font = Font::Default();

    TextLayoutResult Lay(const std::string& text, Rect rect, TextAnchor align = TextAnchor::UpperLeft,
                         bool wrap = true, int px = 32) {
        TextSettings s;
        s.pixelSize = px;
        s.rect = rect;
        s.alignment = align;
        s.wrap = wrap;
        return LayoutText(*font, text, s);
    }
    static Rect Bounds(const TextLayoutResult& l) {
        // The box starts inside out, so the first glyph sets all four edges. A layout without
        // glyphs would come back with a negative width and height.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const LaidGlyph& g : l.glyphs) {
            x0 = std::min(x0, g.quad.x), y0 = std::min(y0, g.quad.y);
            x1 = std::max(x1, g.quad.xMax()), y1 = std::max(y1, g.quad.yMax());
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

TEST_F(TextTest, TheDefaultFontIsDejaVu) {
    ASSERT_TRUE(font);
    EXPECT_NE(font->path().find("DejaVuSans.ttf"), std::string::npos);
    EXPECT_TRUE(font->HasGlyph(U'\u00e9'));
    std::string error;
    EXPECT_FALSE(Font::Load("/nonexistent/font.ttf", &error));
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
}

TEST_F(TextTest, LinesBreakAtSpacesWithinTheWidth) {
    const Rect box{0, 0, 200, 400};
    const TextLayoutResult l = Lay("Drop the balls into the glass tube", box);
    EXPECT_GT(l.baselines.size(), 2u);
    EXPECT_LE(Bounds(l).xMax(), box.xMax() + 0.5f);
    EXPECT_TRUE(l.fits);
    // Without wrapping it is one long line.
    const TextLayoutResult one = Lay("Drop the balls into the glass tube", box, TextAnchor::UpperLeft, false);
    EXPECT_EQ(one.baselines.size(), 1u);
    EXPECT_GT(Bounds(one).xMax(), box.xMax());
    EXPECT_FALSE(one.fits);
    // A word longer than the line is cut inside.
    const TextLayoutResult cut = Lay("Supercalifragilistic", {0, 0, 120, 400});
    EXPECT_GT(cut.baselines.size(), 1u);
    EXPECT_LE(Bounds(cut).xMax(), 120.5f);
    // Line breaks always break; blank lines keep their place.
    EXPECT_EQ(Lay("a\n\nb", box).baselines.size(), 3u);
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheRect) {
    const Rect box{-200, -100, 400, 200};
    struct Case {
        TextAnchor anchor;
        float xFactor, yFactor;  // where the ink's centre sits, as fractions of the rect
    };
    const Case kCases[] = {
        {TextAnchor::MiddleCenter, 0.5f, 0.5f},
        {TextAnchor::UpperLeft, 0.f, 1.f},
        {TextAnchor::LowerRight, 1.f, 0.f},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.anchor));
        // The string reads the same from both ends, which lets the centred case compare its left
        // and right gaps.
        const Rect b = Bounds(Lay("HUH", box, c.anchor));
        // y grows upwards, so yMax is the top edge. A centred axis checks the difference of its
        // two gaps, an edge-aligned one the single gap at that edge: UpperLeft takes gapLeft and
        // gapTop.
        const float gapLeft = b.x - box.x, gapRight = box.xMax() - b.xMax();
        const float gapBottom = b.y - box.y, gapTop = box.yMax() - b.yMax();
        // Side bearings and the line's ascender and descender leave a few pixels of gap.
        const float x = c.xFactor == 0.5f ? gapLeft - gapRight : c.xFactor == 0.f ? gapLeft : gapRight;
        const float y = c.yFactor == 0.5f ? gapBottom - gapTop : c.yFactor == 1.f ? gapTop : gapBottom;
        EXPECT_LT(std::abs(x), 4.f);
        EXPECT_LT(std::abs(y), 12.f);
    }
}

TEST_F(TextTest, CaretStopsCoverEveryCodePoint) {
    const std::string text =
        "Gr\xC3\xBC\xC3\x9F \xE6\x97\xA5";  // 6 code points in 10 bytes; DejaVu has no 日
    const TextLayoutResult l = Lay(text, {0, 0, 1000, 100});
    // One stop before each code point and one after the last: 7 stops here, the last at byte 10.
    ASSERT_EQ(l.carets.size(), utf8::Length(text) + 1);
    for (size_t i = 1; i < l.carets.size(); ++i) {
        EXPECT_GT(l.carets[i].byte, l.carets[i - 1].byte);
        EXPECT_GE(l.carets[i].x, l.carets[i - 1].x);
    }
    EXPECT_EQ(l.carets.back().byte, text.size());
    EXPECT_EQ(l.glyphs.size(), 5u) << "every letter but the space; one the font lacks shows as U+FFFD";
}

TEST_F(TextTest, WiderLettersMeasureWider) {
    TextSettings s;
    s.pixelSize = 40;
    const float ww = LayoutText(*font, "WWWW", s, false).size.x;
    const float ii = LayoutText(*font, "iiii", s, false).size.x;
    EXPECT_GT(ww, 2 * ii);
    s.pixelSize = 80;
    // Twice the pixel size should give twice the width; the 4 pixels allow for advances that do
    // not scale exactly.
    EXPECT_NEAR(LayoutText(*font, "WWWW", s, false).size.x, 2 * ww, 4.f);
}

}  // namespace
