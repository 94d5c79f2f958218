/*
 * Lays out a label's string and writes it as textured quads, keeping the layout from one frame to
 * the next. Drawing, caret placement and the applied size go through layout(), which gathers its
 * inputs into a Key and lays out again only when that key or the string differs. Public fields can
 * therefore change at any time without a dirty flag. m_key also holds the rect of the cached
 * layout, so it is read only after layout() has run. preferredSize() measures with a key of its
 * own and leaves the cache alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMeshWriter.h"

namespace engine {

Text::Text() {
    raycastTarget = false;
}

Font* Text::ResolveFont() {
    // The default is stored in the public field, so later calls find it set.
    if (!font) font = Font::Default();
    return font.get();
}

Text::Key Text::CurrentKey() {
    Key k;
    k.font = ResolveFont();
    k.fontSize = fontSize;
    k.minSize = resizeTextMinSize;
    k.maxSize = resizeTextMaxSize;
    const Canvas* canvas = rectTransform().canvas();
    k.scale = canvas ? canvas->scaleFactor() : 1.f;
    k.lineSpacing = lineSpacing;
    k.rect = rectTransform().rect();
    k.alignment = alignment;
    k.wrap = horizontalOverflow == HorizontalOverflow::Wrap;
    k.truncate = verticalOverflow == VerticalOverflow::Truncate;
    k.bestFit = resizeTextForBestFit;
    return k;
}

TextSettings Text::SettingsFor(const Key& k, int size) const {
    TextSettings s;
    // Font sizes are canvas units: size 40 at scale 1.5 gives 60 pixels. The floor of 1 covers
    // size 0 and very small scales.
    s.pixelSize = std::max(1, int(std::lround(float(size) * k.scale)));
    s.pixelsPerUnit = k.scale;
    s.rect = k.rect;
    s.alignment = k.alignment;
    s.wrap = k.wrap;
    s.truncate = k.truncate;
    s.lineSpacing = k.lineSpacing;
    return s;
}

const TextLayoutResult& Text::layout() {
    const Key key = CurrentKey();
    // Compared in place: no copy of the text on the frames nothing changed.
    if (m_valid && key == m_key && m_laidText == text) return m_layout;
    m_key = key;
    m_laidText = text;
    // Set before the font check, so a missing font also caches its empty result until the key or
    // the string changes.
    m_valid = true;
    m_layout = {};
    Font* f = const_cast<Font*>(m_key.font);
    if (!f) return m_layout;
    int size = m_key.fontSize;
    if (m_key.bestFit) {
        // The largest size that fits, searched on measurements only (no glyph is rendered).
        int lo = std::max(1, m_key.minSize), hi = std::max(lo, m_key.maxSize);
        size = lo;
        // Binary search, assuming that whatever fits at one size also fits at smaller ones. With
        // 10 to 40 it tries 25; if that fits, 33 is next, otherwise 17. If nothing fits, the
        // minimum stays.
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            if (LayoutText(*f, m_laidText, SettingsFor(m_key, mid), false).fits)
                size = mid, lo = mid + 1;
            else
                hi = mid - 1;
        }
    }
    m_appliedSize = size;
    // The only pass here that renders glyphs, since renderGlyphs defaults to true.
    m_layout = LayoutText(*f, m_laidText, SettingsFor(m_key, size));
    return m_layout;
}

int Text::appliedFontSize() {
    layout();
    return m_appliedSize;
}

Vector2 Text::preferredSize() {
    Font* f = ResolveFont();
    if (!f) return {0, 0};
    Key k = CurrentKey();
    k.wrap = false;
    k.rect = {0, 0, 0, 0};
    return LayoutText(*f, text, SettingsFor(k, resizeTextForBestFit ? resizeTextMaxSize : fontSize), false)
        .size;
}

Vector2 Text::CaretPosition(size_t offset, float* lineHeight) {
    const TextLayoutResult& l = layout();
    if (lineHeight) *lineHeight = l.lineHeight;
    const Rect r = m_key.rect;
    if (l.carets.empty() || l.baselines.empty()) {
        const float x = alignment == TextAnchor::UpperLeft || alignment == TextAnchor::MiddleLeft ||
                                alignment == TextAnchor::LowerLeft
                            ? r.x
                        : alignment == TextAnchor::UpperRight || alignment == TextAnchor::MiddleRight ||
                                alignment == TextAnchor::LowerRight
                            ? r.xMax()
                            : r.x + r.width * 0.5f;
        // Without caret stops the line is centred in height: a rect 60 high and a line of 40 put
        // its bottom 10 above the rect's.
        return {x, r.y + (r.height - l.lineHeight) * 0.5f};
    }
    const CaretStop* best = &l.carets.back();
    // Takes the first stop at or after the offset, so an offset inside a multi-byte character
    // moves on to the next stop, and one past the end takes the last.
    for (const CaretStop& c : l.carets) {
        if (c.byte >= offset) {
            best = &c;
            break;
        }
    }
    const float baseline = l.baselines[size_t(std::min<int>(best->line, int(l.baselines.size()) - 1))];
    return {best->x - scrollOffset, baseline - (l.lineHeight - l.ascender)};
}

void Text::Populate(UIMeshWriter& out) {
    const TextLayoutResult& l = layout();
    if (l.glyphs.empty()) return;
    // The scroll is part of the snapped position, so a fractional scroll still lands the text on
    // whole pixels.
    const Vector2 snap = out.PixelSnapOffset({-scrollOffset, 0}) + Vector2(-scrollOffset, 0);
    const Rect r = m_key.rect;
    auto emit = [&](Vector2 offset, const Color& c) {
        for (const LaidGlyph& g : l.glyphs) {
            const float x0 = g.quad.x - scrollOffset;
            // Tested without the pass's offset, so a glyph's shadow and rim copies are left out
            // together with it.
            if (clipToRect && (x0 < r.x - 0.5f || x0 + g.quad.width > r.xMax() + 0.5f)) continue;
            const Rect uv = g.region.uv();
            out.SetTexture(g.region.texture);
            const Vector2 min(g.quad.x + offset.x, g.quad.y + offset.y);
            out.AddQuad(min, min + Vector2(g.quad.width, g.quad.height), {uv.x, uv.y}, {uv.xMax(), uv.yMax()},
                        c);
        }
    };
    const Color c = drawColor();
    if (shadowColor.a > 0) {
        Color sc = shadowColor;
        // Scaled by the label's own alpha, so shadow and rim fade with the glyphs.
        sc.a *= c.a;
        emit(snap + shadowOffset, sc);
    }
    if (outlineColor.a > 0 && outlineWidth > 0) {
        Color oc = outlineColor;
        oc.a *= c.a;
        // Eight copies around the glyphs make the rim (enough at the widths labels use).
        constexpr float D = 0.70710678f;
        // D is 1/√2, which keeps the diagonal copies as far out as the straight ones: width 3
        // moves them about 2.12 on each axis.
        const Vector2 around[] = {{1, 0}, {D, D}, {0, 1}, {-D, D}, {-1, 0}, {-D, -D}, {0, -1}, {D, -D}};
        for (const Vector2& dir : around) emit(snap + dir * outlineWidth, oc);
    }
    // Written last so the glyphs cover their shadow and rim.
    emit(snap, c);
}

}  // namespace engine
