// The shared UI atlas places blocks at once and draws them only when a page's pixels are
// first read (the first upload): what it draws then must be what eager drawing gave.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteMeta.h"
#include "engine/ui/SpriteRaster.h"
#include "engine/ui/UIAtlas.h"

using namespace engine;

namespace {

/// A block of a texture's pixels, rows bottom-up.
std::vector<uint8_t> BlockOf(const Texture& t, int x, int y, int w, int h) {
    std::vector<uint8_t> out;
    for (int row = 0; row < h; ++row) {
        const uint8_t* p = &t.pixels()[(size_t(y + row) * size_t(t.width()) + size_t(x)) * 4];
        out.insert(out.end(), p, p + size_t(w) * 4);
    }
    return out;
}

/// Looks that exercise every part of the layout: shadow spill, lip, icon alone, slicing.
std::vector<SpriteDesc> Looks() {
    std::vector<SpriteDesc> looks;
    for (int i = 0; i < 12; ++i) {
        SpriteDesc d;
        d.width = 40 + 9 * i;
        d.height = 30 + 7 * i;
        d.radius = float(4 + i);
        d.fill = {0.1f * float(i % 10), 0.5f, 1.f - 0.05f * float(i)};
        if (i % 2) d.gradientTop = Color{1.f, 0.9f, 0.2f};
        if (i % 3 == 0) d.lipHeight = 6;
        if (i % 4 == 1) d.shadowBlur = 6, d.shadowOffset = {0, -3};
        if (i % 5 == 2) d.shape = "circle", d.icon = "star", d.sliced = false;
        if (i % 6 == 3) d.shape = "none", d.icon = "gear";
        looks.push_back(d);
    }
    return looks;
}

struct UIAtlasTest : ::testing::Test {
    UIAtlas& atlas = UIAtlas::Shared();
    UIAtlasTest() { atlas.Reset(); }
};

TEST_F(UIAtlasTest, SpritesAreMeasuredAtOnceAndDrawnAsEagerDrawingDrewThem) {
    std::vector<SpritePtr> sprites;
    for (const SpriteDesc& d : Looks()) sprites.push_back(SpriteLibrary::Get(d));
    ASSERT_EQ(atlas.pageCount(), 1);
    EXPECT_FALSE(atlas.page(0)->pixelsResident()) << "nothing drawn before the page is read";
    for (size_t i = 0; i < sprites.size(); ++i) {
        const SpriteImage eager = RasterizeSprite(Looks()[i]);
        const SpriteMeta meta = GetSpriteMeta(sprites[i].get());
        EXPECT_EQ(int(sprites[i]->rect.width), eager.width) << i;
        EXPECT_EQ(int(sprites[i]->rect.height), eager.height) << i;
        EXPECT_EQ(meta.border, eager.meta.border) << i;
        EXPECT_EQ(meta.padding, eager.meta.padding) << i;
        EXPECT_EQ(BlockOf(*sprites[i]->texture, int(sprites[i]->rect.x), int(sprites[i]->rect.y), eager.width,
                          eager.height),
                  eager.rgba)
            << "look " << i;
    }
    const AtlasRegion& white = atlas.white();
    for (uint8_t v : BlockOf(*white.texture, white.x, white.y, white.width, white.height)) EXPECT_EQ(v, 255);
}

TEST_F(UIAtlasTest, GlyphCoverageBecomesWhiteWithThatAlphaTurnedUpright) {
    // Three rows top-down with a pitch wider than the glyph, as FreeType gives them.
    const int w = 3, h = 3, pitch = 5;
    const uint8_t coverage[h * pitch] = {10, 20, 30, 99, 99, 40, 50, 60, 99, 99, 70, 80, 90, 99, 99};
    const AtlasRegion r = atlas.AddCoverage(w, h, pitch, coverage);
    const std::vector<uint8_t> px = BlockOf(*r.texture, r.x, r.y, w, h);
    const uint8_t bottomRowFirst[] = {70, 80, 90, 40, 50, 60, 10, 20, 30};
    for (int i = 0; i < w * h; ++i) {
        EXPECT_EQ(px[size_t(i) * 4 + 0], 255);
        EXPECT_EQ(px[size_t(i) * 4 + 3], bottomRowFirst[i]) << i;
    }
}

TEST_F(UIAtlasTest, AnUploadedPageLetsItsPixelsGoAndTakesNewBlocksAlone) {
    SpritePtr first = SpriteLibrary::Get(Looks()[0]);
    const TexturePtr page = first->texture;
    page->pixels();  // the first upload reads the page
    page->MarkUploaded();
    page->ReleasePixels();
    EXPECT_FALSE(page->pixelsResident()) << "the GPU holds the page";
    const uint64_t version = page->version();
    SpritePtr second = SpriteLibrary::Get(Looks()[1]);
    ASSERT_EQ(second->texture, page);
    EXPECT_EQ(page->version(), version) << "the page is not uploaded whole again";
    EXPECT_FALSE(page->pixelsResident()) << "nor drawn again";
    const std::vector<TexturePatch> patches = page->TakePatches();
    ASSERT_EQ(patches.size(), 1u) << "the new block goes up alone";
    const SpriteImage eager = RasterizeSprite(Looks()[1]);
    EXPECT_EQ(patches[0].x, int(second->rect.x));
    EXPECT_EQ(patches[0].y, int(second->rect.y));
    EXPECT_EQ(patches[0].paint(), eager.rgba);
    // Drawn again when read, the page holds both blocks.
    EXPECT_EQ(BlockOf(*page, int(second->rect.x), int(second->rect.y), eager.width, eager.height),
              eager.rgba);
    EXPECT_EQ(BlockOf(*page, int(first->rect.x), int(first->rect.y), int(first->rect.width),
                      int(first->rect.height)),
              RasterizeSprite(Looks()[0]).rgba);

    // Filling the page opens another, drawn only when read; a block for a page whose pixels
    // are out goes into them as well.
    const std::vector<uint8_t> block(200 * 200 * 4, 7);
    const AtlasRegion filler = atlas.Add(200, 200, block.data());
    while (atlas.pageCount() == 1) atlas.Add(200, 200, block.data());
    EXPECT_FALSE(atlas.page(1)->pixelsResident()) << "the new page is drawn only when read";
    EXPECT_EQ(BlockOf(*page, filler.x, filler.y, 200, 200), block);
}

TEST_F(UIAtlasTest, BigImagesGetATextureOfTheirOwnDrawnWhenRead) {
    const int w = UIAtlas::MAX_PACKED + 10, h = 20;
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = uint8_t(i * 7);
    const AtlasRegion r = atlas.Add(w, h, rgba.data());
    EXPECT_EQ(r.texture->width(), w);
    EXPECT_FALSE(r.texture->pixelsResident());
    EXPECT_EQ(r.texture->pixels(), rgba);
}

}  // namespace
