#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/ui/UIAtlas.h"

namespace engine {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextSettings {
    int pixelSize = 32;         ///< glyph size in screen pixels
    float pixelsPerUnit = 1.f;  ///< screen pixels per local unit (the canvas scale)
    Rect rect;                  ///< local units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;       ///< break lines at the rect's width
    bool truncate = false;  ///< drop lines that do not fit the rect's height
    float lineSpacing = 1.f;
};

struct LaidGlyph {
    Rect quad;  ///< local units
    AtlasRegion region;
};

/// A place the caret can stand: before the code point starting at `byte` (or at the end).
struct CaretStop {
    size_t byte = 0;
    float x = 0;  ///< local units
    int line = 0;
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    std::vector<CaretStop> carets;
    std::vector<float> baselines;  ///< per line, local units
    float lineHeight = 0;          ///< local units
    float ascender = 0;            ///< local units
    Vector2 size{0, 0};            ///< the laid-out block's width and height, local units
    bool fits = true;              ///< the whole block fitted the rect
};

/// Breaks UTF-8 text into lines (at spaces, or inside a word longer than a line; '\n'
/// always) and places each glyph, aligned in the rect, on whole screen pixels.
TextLayoutResult LayoutText(Font& font, const std::string& text, const TextSettings& settings,
                            bool renderGlyphs = true);

}  // namespace engine
