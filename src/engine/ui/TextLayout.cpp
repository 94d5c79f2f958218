/*
 * Breaks text into lines and places glyphs and caret stops inside a rectangle. Measure decodes the
 * text into characters with their advances, BreakLines cuts these into index ranges, and
 * LayoutText aligns the block and walks each line with a pen. The work is done in screen pixels,
 * and results are divided by pixelsPerUnit as they are stored. Measuring without glyphs takes the
 * same path, so it gives the same size and the same answer on fitting.
 */
#include "engine/ui/TextLayout.h"

#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

struct Char {
    uint32_t cp;
    size_t byte;
    float advance;  // pixels, kerning with the previous char included
};

struct Line {
    size_t begin, end;  // chars [begin, end)
    float width;        // pixels, trailing spaces excluded
};

bool IsSpace(uint32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000;
}

std::vector<Char> Measure(Font& font, const std::string& text, int px) {
    std::vector<Char> chars;
    uint32_t prev = 0;
    for (size_t pos = 0; pos < text.size();) {
        const size_t byte = pos;
        const uint32_t cp = utf8::Next(text, pos);
        float adv = cp == '\n' ? 0.f : font.Advance(cp == '\t' ? ' ' : cp, px);
        if (prev && cp != '\n') adv += font.Kerning(prev, cp, px);
        chars.push_back({cp, byte, adv});
        // A newline clears prev, so the first character after it gets no kerning.
        prev = cp == '\n' ? 0 : cp;
    }
    return chars;
}

float TrimmedWidth(const std::vector<Char>& chars, size_t begin, size_t end) {
    while (end > begin && IsSpace(chars[end - 1].cp)) --end;
    float w = 0;
    for (size_t i = begin; i < end; ++i) w += chars[i].advance;
    return w;
}

std::vector<Line> BreakLines(const std::vector<Char>& chars, float maxWidth, bool wrap) {
    std::vector<Line> lines;
    size_t begin = 0;
    float width = 0;
    size_t lastSpace = SIZE_MAX;
    for (size_t i = 0; i < chars.size(); ++i) {
        const Char& c = chars[i];
        if (c.cp == '\n') {
            lines.push_back({begin, i, TrimmedWidth(chars, begin, i)});
            begin = i + 1, width = 0, lastSpace = SIZE_MAX;
            continue;
        }
        // Spaces never trigger a break; they may hang past the edge, and trailing ones are left
        // out of the width. With advances of 10 and a width of 40, "ab cd" overflows at d: the
        // first line takes "ab " and counts as 20, and the next starts at c with width 10.
        if (wrap && !IsSpace(c.cp) && i > begin && width + c.advance > maxWidth + 0.01f) {
            // Without a space in the current line, the cut falls inside the word.
            const size_t cut = lastSpace != SIZE_MAX ? lastSpace + 1 : i;
            lines.push_back({begin, cut, TrimmedWidth(chars, begin, cut)});
            begin = cut, lastSpace = SIZE_MAX;
            width = 0;
            for (size_t k = begin; k < i; ++k) width += chars[k].advance;
        }
        if (IsSpace(c.cp)) lastSpace = i;
        width += c.advance;
    }
    // Pushed even when empty, so there is at least one line and the unsigned lines.size() - 1 in
    // LayoutText cannot wrap round.
    lines.push_back({begin, chars.size(), TrimmedWidth(chars, begin, chars.size())});
    return lines;
}

float AlignFactorX(TextAnchor a) {
    // Relies on TextAnchor being listed row by row: MiddleRight is 5, which gives column 2 here
    // and row 1 in Row.
    const int col = int(a) % 3;
    return col == 0 ? 0.f : col == 1 ? 0.5f : 1.f;
}

int Row(TextAnchor a) {
    return int(a) / 3;
}

}  // namespace

TextLayoutResult LayoutText(Font& font, const std::string& text, const TextSettings& s, bool renderGlyphs) {
    TextLayoutResult out;
    const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1.f;
    const int px = std::max(1, s.pixelSize);
    const Font::Metrics m = font.GetMetrics(px);
    const float lineStep = std::round(m.lineHeight * s.lineSpacing);
    const float left = s.rect.x * ppu, right = s.rect.xMax() * ppu;
    const float bottom = s.rect.y * ppu, top = s.rect.yMax() * ppu;

    const std::vector<Char> chars = Measure(font, text, px);
    const std::vector<Line> lines = BreakLines(chars, right - left, s.wrap);

    // Runs from the first line's ascender to the last line's descender: with 20, -5 and a step of
    // 30, three lines take 25 + 60 = 85 pixels.
    const float blockHeight = m.ascender - m.descender + lineStep * float(lines.size() - 1);
    const int row = Row(s.alignment);
    const float blockTop = row == 0   ? top
                           : row == 1 ? top - (top - bottom - blockHeight) * 0.5f
                                      : bottom + blockHeight;
    const float firstBaseline = std::round(blockTop - m.ascender);

    float widest = 0;
    out.lineHeight = lineStep / ppu;
    out.ascender = m.ascender / ppu;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        const float baseline = firstBaseline - lineStep * float(li);
        // The first line is kept even when it is too tall, so the result has at least one baseline
        // and one caret stop.
        if (s.truncate && li > 0 && baseline + m.descender < bottom - 0.5f) {
            out.fits = false;
            break;
        }
        out.baselines.push_back(baseline / ppu);
        widest = std::max(widest, line.width);
        float pen = std::round(left + (right - left - line.width) * AlignFactorX(s.alignment));
        for (size_t i = line.begin; i < line.end; ++i) {
            const Char& c = chars[i];
            out.carets.push_back({c.byte, pen / ppu, int(li)});
            if (renderGlyphs && !IsSpace(c.cp)) {
                const Font::Glyph& g = font.GetGlyph(c.cp, px);
                if (g.region) {
                    // The measured advance includes kerning, so its difference from the glyph's
                    // own advance shifts the picture by that kerning.
                    const float x0 = std::round(pen + (c.advance - g.advance)) + float(g.left);
                    const float y1 = baseline + float(g.top);
                    out.glyphs.push_back({{x0 / ppu, (y1 - float(g.height)) / ppu, float(g.width) / ppu,
                                           float(g.height) / ppu},
                                          g.region});
                }
            }
            pen += c.advance;
        }
        const size_t endByte = line.end < chars.size() ? chars[line.end].byte : text.size();
        // A line that ends at a wrap point shares its end with the next line's start.
        if (line.end >= chars.size() || chars[line.end].cp == '\n' || li + 1 == lines.size())
            out.carets.push_back({endByte, pen / ppu, int(li)});
    }
    // Half a pixel of slack keeps rounding from rejecting a block that just fits.
    if (widest > right - left + 0.5f || blockHeight > top - bottom + 0.5f) out.fits = false;
    out.size = {widest / ppu, blockHeight / ppu};
    return out;
}

}  // namespace engine
