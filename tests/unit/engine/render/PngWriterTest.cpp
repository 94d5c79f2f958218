#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/render/PngWriter.h"
#include "engine/render/Texture.h"

using namespace engine;

// Read back by the same decoder the game reads its pictures with.
TEST(PngWriter, APictureReadsBackPixelForPixel) {
    const int w = 37, h = 21;  // odd sizes, rows not a multiple of anything
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = uint8_t((i * 7919u) ^ (i >> 3));  // noisy: every filter byte wraps
    const std::string png = EncodePng(rgba.data(), w, h);
    ASSERT_FALSE(png.empty());
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("plumbix-png-test-" + std::to_string(::getpid()) + ".png");
    std::ofstream(file, std::ios::binary) << png;
    std::string error;
    const std::shared_ptr<Texture> back = Texture::Load(file.string(), &error);
    std::filesystem::remove(file);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->width(), w);
    ASSERT_EQ(back->height(), h);
    // The file's rows run top first; a texture's row 0 is the bottom one.
    for (int y = 0; y < h; ++y) {
        const uint8_t* want = &rgba[size_t(h - 1 - y) * w * 4];
        const uint8_t* got = &back->pixels()[size_t(y) * w * 4];
        ASSERT_TRUE(std::equal(want, want + w * 4, got)) << "row " << y;
    }
}

TEST(PngWriter, NothingToEncodeGivesNoFile) {
    const uint8_t pixel[4] = {1, 2, 3, 4};
    EXPECT_TRUE(EncodePng(pixel, 0, 1).empty());
    EXPECT_TRUE(EncodePng(pixel, 1, 0).empty());
}
