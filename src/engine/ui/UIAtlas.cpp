#include "engine/ui/UIAtlas.h"

#include <algorithm>

#include "engine/context/Context.h"

namespace engine {

Rect AtlasRegion::uv() const {
    if (!texture) return {0, 0, 1, 1};
    const float w = float(texture->width()), h = float(texture->height());
    return {float(x) / w, float(y) / h, float(width) / w, float(height) / h};
}

UIAtlas& UIAtlas::Shared() {
    return ContextState<UIAtlas>();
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

AtlasRegion UIAtlas::Reserve(int w, int h) {
    AtlasRegion out;
    if (w > MAX_PACKED || h > MAX_PACKED) {
        auto tex = std::make_shared<Texture>(w, h);
        tex->name = "UI image";
        tex->filterMode = FilterMode::Bilinear;
        tex->wrapMode = WrapMode::Clamp;
        return {tex, 0, 0, w, h};
    }
    // Only the newest page has room worth trying; older pages' shelves are closed.
    if (!m_pages.empty() && Fit(m_pages.back(), w, h, out)) return out;
    Page page;
    page.texture = std::make_shared<Texture>(PAGE_SIZE, PAGE_SIZE);
    page.texture->name = "UI atlas " + std::to_string(m_pages.size());
    page.texture->filterMode = FilterMode::Bilinear;
    page.texture->wrapMode = WrapMode::Clamp;
    m_pages.push_back(page);
    Fit(m_pages.back(), w, h, out);
    return out;
}

AtlasRegion UIAtlas::Add(int w, int h, const uint8_t* rgba) {
    if (m_pages.empty()) white();
    AtlasRegion r = Reserve(std::max(w, 1), std::max(h, 1));
    if (w > 0 && h > 0) r.texture->SetPixels(r.x, r.y, w, h, rgba);
    r.texture->Apply();
    return r;
}

AtlasRegion UIAtlas::AddCoverage(int w, int h, int pitch, const uint8_t* coverage) {
    std::vector<uint8_t> rgba(size_t(std::max(w, 1)) * size_t(std::max(h, 1)) * 4, 0);
    for (int row = 0; row < h; ++row) {
        const uint8_t* src = coverage + size_t(row) * size_t(pitch);
        uint8_t* dst = &rgba[size_t(h - 1 - row) * size_t(w) * 4];
        for (int x = 0; x < w; ++x) {
            dst[x * 4 + 0] = dst[x * 4 + 1] = dst[x * 4 + 2] = 255;
            dst[x * 4 + 3] = src[x];
        }
    }
    return Add(w, h, rgba.data());
}

void UIAtlas::Reset() {
    m_pages.clear();
    m_white = {};
    ++m_generation;
}

const AtlasRegion& UIAtlas::white() {
    if (!m_white) {
        constexpr int N = 6;
        std::vector<uint8_t> px(N * N * 4, 255);
        m_pages.reserve(4);
        AtlasRegion r = Reserve(N, N);
        r.texture->SetPixels(r.x, r.y, N, N, px.data());
        r.texture->Apply();
        // Sample the middle two texels only: bilinear filtering never reaches the padding.
        m_white = {r.texture, r.x + 2, r.y + 2, 2, 2};
    }
    return m_white;
}

}  // namespace engine
