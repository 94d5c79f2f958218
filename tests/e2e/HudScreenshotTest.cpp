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
    const float empty = Luma(test::MeanRgb(*hud, 160, H - 877, 250, H - 867));
    const float live = Luma(test::MeanRgb(*hud, 292, H - 877, 382, H - 867));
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

namespace {

/// Pixels of a rectangle (top-left origin rows, as the picture is looked at) that read as a
/// bear's brown fur, and their mean colour.
struct Fur {
    int count = 0;
    engine::Vector3 mean{0.f};
};
Fur BrownIn(const engine::Texture& t, int x0, int top, int x1, int bottom) {
    Fur f;
    for (int y = test::H - bottom; y < test::H - top; ++y) {
        for (int x = x0; x < x1; ++x) {
            const engine::Color c = t.GetPixel(x, y);
            if (c.r > 0.3f && c.r < 0.8f && c.g < c.r * 0.8f && c.b < c.r * 0.6f) {
                ++f.count;
                f.mean += engine::Vector3(c.r, c.g, c.b);
            }
        }
    }
    if (f.count) f.mean /= float(f.count);
    return f;
}

TEST(HudScreenshot, ASettledAnimalLevelShowsItsBearsInTheBrownOfTheirIcon) {
    test::TempDir dir;
    auto shot = Shot(dir, "animals", "key 1 3\nkey 2 2\nwait 3\n",
                     {"--level", "5", "--config", "flags.isHaveBonusLevelAnimals=true"});
    ASSERT_TRUE(shot);
    const Fur tube = BrownIn(*shot, 170, 520, 370, 740);
    // The bear is the leftmost button, which sits in the left half whether the level has two
    // sizes or four.
    const Fur icon = BrownIn(*shot, 0, 800, 270, 870);
    ASSERT_GT(icon.count, 300) << "the bear button";
    EXPECT_GT(tube.count, 3000) << "brown bears in the tube, not pale peach ones";
    EXPECT_LT(glm::distance(tube.mean, icon.mean), 0.15f)
        << "tube (" << tube.mean.x << ", " << tube.mean.y << ", " << tube.mean.z << ") icon (" << icon.mean.x
        << ", " << icon.mean.y << ", " << icon.mean.z << ")";
}

}  // namespace
