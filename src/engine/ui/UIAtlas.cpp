#include "engine/ui/UIAtlas.h"

#include <algorithm>

#include "engine/context/Context.h"
#include "engine/core/ParallelFor.h"

namespace engine {
namespace {

/// Pages hold many sprites that draw independently into blocks of their own: a few threads
/// share them, so the first picture waits less.
template <class Block>
void DrawBlocks(Texture& texture, const std::vector<Block>& blocks) {
    ParallelFor(blocks.size(), 8, 4, [&](size_t i) {
        const Block& b = blocks[i];
        texture.SetPixels(b.x, b.y, b.width, b.height, b.paint().data());
    });
}

}  // namespace

Rect AtlasRegion::uv() const {
    if (!texture) return {0, 0, 1, 1};
    const float w = float(texture->width()), h = float(texture->height());
    return {float(x) / w, float(y) / h, float(width) / w, float(height) / h};
}

UIAtlas& UIAtlas::Shared() {
    return ContextState<UIAtlas>();
}

TexturePtr UIAtlas::LazyTexture(int width, int height, const std::string& name,
                                const std::shared_ptr<Blocks>& blocks) {
    auto tex = std::make_shared<Texture>(width, height);
    tex->name = name;
    tex->filterMode = FilterMode::Bilinear;
    tex->wrapMode = WrapMode::Clamp;
    tex->SetSource([blocks](Texture& t) { DrawBlocks(t, *blocks); });
    return tex;
}

bool UIAtlas::Fit(Page& page, int w, int h, AtlasRegion& out) {
    const int pw = w + PADDING * 2, ph = h + PADDING * 2;
    if (page.cursorX + pw > PAGE_SIZE) {  // next shelf
        page.shelfY += page.shelfHeight;
        page.cursorX = 0;
        page.shelfHeight = 0;
    }
    if (page.shelfY + ph > PAGE_SIZE || pw > PAGE_SIZE) return false;
    out = {page.texture, page.cursorX + PADDING, page.shelfY + PADDING, w, h};
    page.cursorX += pw;
    page.shelfHeight = std::max(page.shelfHeight, ph);
    return true;
}

UIAtlas::Page& UIAtlas::NewPage() {
    // A full page takes no more blocks: once uploaded its pixels can go.
    if (!m_pages.empty()) m_pages.back().texture->KeepPixels(false);
    Page page;
    page.blocks = std::make_shared<Blocks>();
    page.texture =
        LazyTexture(PAGE_SIZE, PAGE_SIZE, "UI atlas " + std::to_string(m_pages.size()), page.blocks);
    // The open page keeps its pixels after an upload: a new glyph is drawn into them alone
    // instead of drawing the whole page again.
    page.texture->KeepPixels(true);
    m_pages.push_back(page);
    return m_pages.back();
}

UIAtlas::Spot UIAtlas::Reserve(int w, int h) {
    Spot out;
    if (w > MAX_PACKED || h > MAX_PACKED) {
        out.blocks = std::make_shared<Blocks>();
        out.region = {LazyTexture(w, h, "UI image", out.blocks), 0, 0, w, h};
        return out;
    }
    // Only the newest page has room worth trying; older pages' shelves are closed.
    if (m_pages.empty() || !Fit(m_pages.back(), w, h, out.region)) Fit(NewPage(), w, h, out.region);
    out.blocks = m_pages.back().blocks;
    return out;
}

AtlasRegion UIAtlas::AddDrawn(int w, int h, Painter paint) {
    if (m_pages.empty()) white();
    const Spot spot = Reserve(std::max(w, 1), std::max(h, 1));
    if (w <= 0 || h <= 0) return spot.region;
    const AtlasRegion& r = spot.region;
    if (r.texture->pixelsResident()) r.texture->SetPixels(r.x, r.y, w, h, paint().data());
    spot.blocks->push_back({r.x, r.y, w, h, std::move(paint)});
    r.texture->Apply();
    return r;
}

AtlasRegion UIAtlas::Add(int w, int h, const uint8_t* rgba) {
    auto pixels = std::make_shared<const std::vector<uint8_t>>(
        rgba, rgba + size_t(std::max(w, 0)) * size_t(std::max(h, 0)) * 4);
    return AddDrawn(w, h, [pixels] { return *pixels; });
}

AtlasRegion UIAtlas::AddCoverage(int w, int h, int pitch, const uint8_t* coverage) {
    // The glyph's bytes are kept (a quarter of its pixels) and turned into pixels when drawn.
    auto rows = std::make_shared<std::vector<uint8_t>>(size_t(std::max(w, 0)) * size_t(std::max(h, 0)));
    for (int row = 0; row < h; ++row)
        std::copy_n(coverage + size_t(row) * size_t(pitch), size_t(w),
                    rows->data() + size_t(row) * size_t(w));
    return AddDrawn(w, h, [w, h, rows] {
        std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4, 255);
        for (int row = 0; row < h; ++row) {
            const uint8_t* src = rows->data() + size_t(row) * size_t(w);
            uint8_t* dst = &rgba[size_t(h - 1 - row) * size_t(w) * 4];
            for (int x = 0; x < w; ++x) dst[x * 4 + 3] = src[x];
        }
        return rgba;
    });
}

void UIAtlas::Reset() {
    m_pages.clear();
    m_white = {};
    ++m_generation;
}

const AtlasRegion& UIAtlas::white() {
    if (!m_white) {
        constexpr int N = 6;
        m_pages.reserve(4);
        const Spot spot = Reserve(N, N);
        const AtlasRegion& r = spot.region;
        spot.blocks->push_back({r.x, r.y, N, N, [] { return std::vector<uint8_t>(N * N * 4, 255); }});
        r.texture->Apply();
        // Sample the middle two texels only: bilinear filtering never reaches the padding.
        m_white = {r.texture, r.x + 2, r.y + 2, 2, 2};
    }
    return m_white;
}

}  // namespace engine
