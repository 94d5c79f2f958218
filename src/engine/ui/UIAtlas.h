#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

/// A block of a UI texture.
struct AtlasRegion {
    TexturePtr texture;
    int x = 0, y = 0, width = 0, height = 0;
    /// uv rectangle (x, y, width, height) within the texture.
    Rect uv() const;
    explicit operator bool() const { return texture != nullptr; }
};

/// Shared RGBA pages that glyphs and procedural sprites are packed into, so most of the UI
/// draws from one texture in one batch. Rows are packed on shelves; big images get a
/// texture of their own. Page 0 starts with a white block for plain colour quads.
/// A block is placed at once but drawn only when its page's pixels are first needed (the
/// first upload), so a game that shows nothing (headless) draws nothing.
class UIAtlas {
  public:
    /// The pixels of one block: `width` x `height` RGBA, rows bottom-up.
    using Painter = std::function<std::vector<uint8_t>()>;

    static constexpr int PAGE_SIZE = 1024;
    static constexpr int PADDING = 2;
    /// Images larger than this on a side are not packed.
    static constexpr int MAX_PACKED = 384;

    static UIAtlas& Shared();

    /// Copies `width` x `height` RGBA pixels (rows bottom-up) into a free block.
    AtlasRegion Add(int width, int height, const uint8_t* rgba);
    /// A free block of `width` x `height` that `paint` fills when the page is drawn (or now,
    /// when the page is drawn already). `paint` may run again if the page is drawn anew.
    AtlasRegion AddDrawn(int width, int height, Painter paint);
    /// A glyph: coverage bytes (rows top-down, as FreeType gives them) become white with
    /// that alpha.
    AtlasRegion AddCoverage(int width, int height, int pitch, const uint8_t* coverage);
    /// Where plain colour quads sample (opaque white, away from any edge).
    const AtlasRegion& white();
    int pageCount() const { return int(m_pages.size()); }
    /// Starts again with no pages; what was packed before keeps its old textures, and
    /// caches holding regions (fonts, the sprite library) refill when the generation moves.
    void Reset();
    uint64_t generation() const { return m_generation; }
    const TexturePtr& page(int i) const { return m_pages[size_t(i)].texture; }

  private:
    struct Block {
        int x, y, width, height;
        Painter paint;
    };
    using Blocks = std::vector<Block>;
    struct Page {
        TexturePtr texture;
        std::shared_ptr<Blocks> blocks;
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
    };
    /// Where a block goes, and the list that draws the texture it is in.
    struct Spot {
        AtlasRegion region;
        std::shared_ptr<Blocks> blocks;
    };
    Spot Reserve(int width, int height);
    bool Fit(Page& page, int w, int h, AtlasRegion& out);
    Page& NewPage();
    /// The texture's source: draws every block given so far.
    static TexturePtr LazyTexture(int width, int height, const std::string& name,
                                  const std::shared_ptr<Blocks>& blocks);

    std::vector<Page> m_pages;
    AtlasRegion m_white;
    uint64_t m_generation = 1;
};

}  // namespace engine
