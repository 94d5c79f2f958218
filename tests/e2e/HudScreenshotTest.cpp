// Pictures of the HUD and the level-won screen, checked by pixel statistics.
#include <gtest/gtest.h>

#include "ScenarioShot.h"

namespace {

using test::H;
using test::Luma;
using test::Shot;

/// Pixels of a rectangle (bottom-left origin) darker than `luma` (0..255).
int DarkPixels(const engine::Texture& t, int x0, int y0, int x1, int y1, float luma) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const engine::Color c = t.GetPixel(x, y);
            n += Luma({c.r * 255.f, c.g * 255.f, c.b * 255.f}) < luma ? 1 : 0;
        }
    }
    return n;
}

TEST(HudScreenshot, TheTitleIsRimmedAndAnEmptySpawnButtonIsGreyed) {
    test::TempDir dir;
    // The first button emptied, the second untouched.
    auto hud = Shot(dir, "hud", "key 1 3\nwait 3\nexpect buttons.0.ballCount == 0\n");
    ASSERT_TRUE(hud);
    // The title's white letters over the pale sky carry a dark rim.
    EXPECT_GT(DarkPixels(*hud, 170, H - 90, 370, H - 30, 90.f), 400) << "no dark rim round LEVEL 1";
    // The cards' lower strips (under the display balls): the empty one is clearly darker.
    const float empty = Luma(test::MeanRgb(*hud, 160, H - 905, 250, H - 895));
    const float live = Luma(test::MeanRgb(*hud, 292, H - 905, 382, H - 895));
    EXPECT_GT(live - empty, 40.f) << "empty " << empty << ", live " << live;
}

TEST(HudScreenshot, TheWonLevelKeepsItsStackInViewAboveNext) {
    test::TempDir dir;
    auto won = Shot(dir, "won", "key 1 3\nkey 2 4\nwait 4\nexpect level.stateGame == GameEnd\n");
    ASSERT_TRUE(won);
    // The green NEXT stays out of the tube's lower half, where the stack lies, and sits under it.
    auto green = [&](int top, int bottom) {
        int n = 0;
        for (int y = H - bottom; y < H - top; ++y) {
            for (int x = 190; x < 350; ++x) {
                const engine::Color c = won->GetPixel(x, y);
                n += c.g > 0.6f && c.r < 0.45f && c.b < 0.55f ? 1 : 0;
            }
        }
        return n;
    };
    EXPECT_LT(green(560, 740), 100) << "NEXT covers the stack";
    EXPECT_GT(green(790, 900), 4000) << "NEXT is not under the tube";
}

}  // namespace
