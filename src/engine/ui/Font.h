#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/UIAtlas.h"

namespace engine {

/// A TrueType font read with FreeType. Glyphs are rendered on demand at each pixel size the
/// UI asks for (font size × canvas scale, so text is crisp on any screen) into the shared
/// UI atlas.
class Font {
  public:
    /// Pixel metrics of one rendered glyph; `left`/`top` place the bitmap from the pen
    /// position on the baseline (y up).
    struct Glyph {
        float advance = 0;
        int left = 0, top = 0, width = 0, height = 0;
        AtlasRegion region;
    };
    struct Metrics {
        float ascender = 0;   ///< above the baseline
        float descender = 0;  ///< below the baseline (negative)
        float lineHeight = 0;
    };

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Null with `error` = "<path>: <reason>".
    static std::shared_ptr<Font> Load(const std::string& path, std::string* error = nullptr);
    /// DejaVu Sans (or its bold cut) from the folder in setting "ui.fontDir"
    /// (default /usr/share/fonts/truetype/dejavu). Logs an error and returns null when missing.
    static std::shared_ptr<Font> Default(bool bold = false);

    const std::string& path() const { return m_path; }
    /// The glyph, rendered; a code point the font lacks shows as U+FFFD.
    const Glyph& GetGlyph(uint32_t codepoint, int pixelSize);
    /// Advance only (no rendering): measuring text for wrapping and best fit.
    float Advance(uint32_t codepoint, int pixelSize);
    float Kerning(uint32_t left, uint32_t right, int pixelSize);
    Metrics GetMetrics(int pixelSize);
    bool HasGlyph(uint32_t codepoint) const;

  private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl, std::string path);
    bool SetSize(int pixelSize);

    std::unique_ptr<Impl> m_impl;
    std::string m_path;
    int m_size = 0;
    uint64_t m_atlasGeneration = 0;
    std::unordered_map<uint64_t, Glyph> m_glyphs;
    std::unordered_map<uint64_t, float> m_advances;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine
