// The portrait game in windows of any shape: the same picture, with bars at the sides of a
// wider window and above and below a taller one.
#include <gtest/gtest.h>

#include <cmath>

#include "ScenarioShot.h"

namespace {

struct Shape {
    int width, height;
    bool barsAtSides, barsAboveBelow;
};
const Shape kShapes[] = {
    {400, 900, false, true},     // taller than the game: letterbox
    {540, 960, false, false},    // the game's own shape
    {1080, 1920, false, false},  // the same, larger
    {960, 540, true, false},     // landscape: pillarbox
    {1920, 1080, true, false},   // a full-HD desktop
};

/// The colour at (u, v) of the picture inside the bars (fractions from the bottom-left).
engine::Color At(const engine::Texture& t, int x0, int y0, int w, int h, float u, float v) {
    return t.GetPixel(x0 + std::min(w - 1, int(u * float(w))), y0 + std::min(h - 1, int(v * float(h))));
}

TEST(WindowShapeScreenshot, EveryWindowShowsTheWholePortraitLayout) {
    test::TempDir dir;
    const std::string script = "key 1 3\nwait 3\n";
    auto reference = test::Shot(dir, "reference", script);
    ASSERT_TRUE(reference);
    for (const Shape& s : kShapes) {
        const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
        SCOPED_TRACE(size);
        auto shot = test::Shot(dir, "shot" + size, script, {}, size);
        ASSERT_TRUE(shot);
        ASSERT_EQ(shot->width(), s.width);
        ASSERT_EQ(shot->height(), s.height);
        // The picture keeps 9:16 and is as large as the window allows.
        int w = s.width, h = s.height;
        if (s.barsAtSides) w = int(std::lround(h * 9.0 / 16.0));
        if (s.barsAboveBelow) h = int(std::lround(w * 16.0 / 9.0));
        const int x0 = (s.width - w) / 2, y0 = (s.height - h) / 2;
        if (x0 > 2) {
            EXPECT_LT(test::Luma(test::MeanRgb(*shot, 0, 0, x0 - 1, s.height)), 3.f) << "left bar";
            EXPECT_LT(test::Luma(test::MeanRgb(*shot, x0 + w + 1, 0, s.width, s.height)), 3.f) << "right bar";
        }
        if (y0 > 2) {
            EXPECT_LT(test::Luma(test::MeanRgb(*shot, 0, 0, s.width, y0 - 1)), 3.f) << "bottom bar";
            EXPECT_LT(test::Luma(test::MeanRgb(*shot, 0, y0 + h + 1, s.width, s.height)), 3.f) << "top bar";
        }
        // Inside the bars, the same layout as the game's own window: sampled on a grid.
        double diff = 0;
        int samples = 0;
        for (int j = 0; j < 48; ++j) {
            for (int i = 0; i < 27; ++i) {
                const float u = (float(i) + 0.5f) / 27.f, v = (float(j) + 0.5f) / 48.f;
                const engine::Color a = At(*shot, x0, y0, w, h, u, v);
                const engine::Color b = At(*reference, 0, 0, test::W, test::H, u, v);
                diff += (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) * 255.0 / 3.0;
                ++samples;
            }
        }
        EXPECT_LT(diff / samples, 12.0) << "the layout moved";
    }
}

}  // namespace
