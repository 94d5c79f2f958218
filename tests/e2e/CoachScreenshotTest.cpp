// Pictures of the in-play hints, rendered offscreen and checked by pixel statistics.
#include <gtest/gtest.h>

#include "CrowdedAssets.h"
#include "ScenarioShot.h"

namespace {

using test::H;
using test::Luma;
using test::Shot;

/// The band between the title and the tube's rim, where the hints' strip sits.
float StripLuma(const engine::Texture& t) {
    return Luma(test::MeanRgb(t, 200, H - 175, 340, H - 110));
}

int WhiteInStrip(const engine::Texture& t) {
    int n = 0;
    for (int y = H - 183; y < H - 98; ++y) {
        for (int x = 100; x < 440; ++x) {
            const engine::Color c = t.GetPixel(x, y);
            n += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f ? 1 : 0;
        }
    }
    return n;
}

int RedPixels(const engine::Texture& t) {
    int n = 0;
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            const engine::Color c = t.GetPixel(x, y);
            n += c.r > 0.85f && c.g < 0.25f && c.b < 0.3f ? 1 : 0;
        }
    }
    return n;
}

TEST(CoachScreenshot, LevelOneShowsTheHintThatALaterLevelDoesNot) {
    test::TempDir dir;
    auto first = Shot(dir, "first", "wait 0.5\n");
    auto later = Shot(dir, "later", "wait 0.5\n", {"--level", "9"});
    ASSERT_TRUE(first && later);
    // A dark strip with white words over the pale sky.
    EXPECT_LT(StripLuma(*first), 130.f);
    EXPECT_GT(StripLuma(*later), 180.f);
    EXPECT_GT(WhiteInStrip(*first), 800) << "the words";
    EXPECT_LT(WhiteInStrip(*later), 50);
}

TEST(CoachScreenshot, AnOverfullTubeShowsItsBannerOverTheRedLine) {
    test::TempDir dir;
    const std::string assets = test::CrowdedAssets(dir).string();
    auto full = Shot(dir, "full", "hold 0 13\nwait 8\nexpect ui.overfullBanner.active == true\n",
                     {"--assets", assets});
    ASSERT_TRUE(full);
    EXPECT_LT(StripLuma(*full), 130.f);
    EXPECT_GT(RedPixels(*full), 300) << "the line is red while the pile touches it";
}

}  // namespace
