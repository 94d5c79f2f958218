/*
 * Checks the halving of images into mip levels against values worked out by hand. HalveLevel makes
 * one level, and MipChainBelow lists the levels under a base image, without the base itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/MipChain.h"

using namespace engine;

TEST(MipChain, HalvesAsABilinearBlitAtEachTexelsCentre) {
    struct Case {
        const char* what;
        int width, height;
        std::vector<uint8_t> pixels;
        int outWidth, outHeight;
        std::vector<uint8_t> expected;
    };
    // Each output centre is mapped back to the source. From five to two the step is 2.5, so the
    // centres fall at 0.75 and 3.25 between texels: 0.25 * 0 + 0.75 * 40 = 30 and 0.75 * 120 +
    // 0.25 * 160 = 130. Two by two gives 555 / 4 = 138.75, rounded to 139.
    const Case cases[] = {
        {"an even side averages pairs, halves rounded up", 4, 1, {0, 1, 10, 20}, 2, 1, {1, 15}},
        {"two by two averages all four", 2, 2, {0, 100, 200, 255}, 1, 1, {139}},
        {"an odd side samples between texels, edges clamped", 3, 1, {0, 90, 180}, 1, 1, {90}},
        {"five to two weights the taps by where the centres fall",
         5,
         1,
         {0, 40, 80, 120, 160},
         2,
         1,
         {30, 130}},
        {"a one-texel side stays one", 1, 2, {10, 30}, 1, 1, {20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MipLevel m = HalveLevel(c.pixels.data(), c.width, c.height, 1);
        EXPECT_EQ(m.width, c.outWidth);
        EXPECT_EQ(m.height, c.outHeight);
        EXPECT_EQ(m.pixels, c.expected);
    }
}

TEST(MipChain, ChannelsStayApartAndTheChainEndsAtOneTexel) {
    // 6 x 3 RGBA: red rises along x, alpha stays full.
    std::vector<uint8_t> base;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x) base.insert(base.end(), {uint8_t(x * 50), 7, 0, 255});
    const std::vector<MipLevel> chain = MipChainBelow(base.data(), 6, 3, 4);
    ASSERT_EQ(chain.size(), 2u);  // 3x1, then 1x1
    EXPECT_EQ(chain[0].width, 3);
    EXPECT_EQ(chain[0].height, 1);
    EXPECT_EQ(chain[1].width, 1);
    EXPECT_EQ(chain[1].height, 1);
    // Red pairs up as (0, 50), (100, 150), (200, 250), giving 25, 125, 225; the next level samples
    // the middle one, 125.
    EXPECT_EQ(chain[0].pixels, (std::vector<uint8_t>{25, 7, 0, 255, 125, 7, 0, 255, 225, 7, 0, 255}));
    EXPECT_EQ(chain[1].pixels, (std::vector<uint8_t>{125, 7, 0, 255}));
    EXPECT_TRUE(MipChainBelow(base.data(), 1, 1, 4).empty());
}
