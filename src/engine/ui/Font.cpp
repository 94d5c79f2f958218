/*
 * Loads font faces through FreeType and serves glyphs, advances, kerning and line metrics at a
 * requested pixel size. A face holds one current size, so each sized query goes through SetSize
 * before it reads the face. Rendered glyphs go into the shared atlas and are cached per code point
 * and size, while advances have a cache of their own that outlives an atlas reset.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/context/Context.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"

namespace engine {
namespace {

// One FreeType library for the process; it makes and drops faces one at a time.
std::mutex& LibraryTurn() {
    static std::mutex turn;
    return turn;
}

FT_Library Library() {
    static FT_Library s_lib = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) Log::Error("Font: FreeType failed to start");
        return lib;
    }();
    return s_lib;
}

/// A code point the font lacks shows as the replacement character, so missing text is seen.
FT_UInt GlyphIndex(FT_Face face, uint32_t cp) {
    const FT_UInt index = FT_Get_Char_Index(face, cp);
    return index ? index : FT_Get_Char_Index(face, 0xFFFD);
}

// Size in the high half, code point in the low: 'A' (65) at 24 pixels is (24 << 32) | 65.
uint64_t Key(uint32_t cp, int size) {
    return (uint64_t(uint32_t(size)) << 32) | cp;
}
float From26_6(FT_Pos v) {
    // FreeType's 26.6 fixed point counts 64ths of a pixel: 800 is 12.5.
    return float(v) / 64.f;
}
struct DefaultFonts {
    std::map<std::string, std::shared_ptr<Font>> byPath;
};

constexpr int MIN_SIZE = 2;
constexpr int MAX_SIZE = 512;

}  // namespace

struct Font::Impl {
    FT_Face face = nullptr;
    ~Impl() {
        // Takes the same lock as loading, so an Impl must not be destroyed by a thread that
        // already holds it.
        std::lock_guard turn(LibraryTurn());
        if (face) FT_Done_Face(face);
    }
};

Font::Font(std::unique_ptr<Impl> impl, std::string path) : m_impl(std::move(impl)), m_path(std::move(path)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path, std::string* error) {
    FT_Library lib = Library();
    auto impl = std::make_unique<Impl>();
    FT_Error err = FT_Err_Invalid_Library_Handle;
    if (lib) {
        // Scoped to this call: the early returns below destroy impl, whose destructor locks the
        // same mutex.
        std::lock_guard turn(LibraryTurn());
        err = FT_New_Face(lib, path.c_str(), 0, &impl->face);
    }
    if (err != 0 || !impl->face) {
        // Keeps the destructor from releasing a face that never opened.
        impl->face = nullptr;
        if (error) *error = path + ": not a font FreeType can read (error " + std::to_string(err) + ")";
        return nullptr;
    }
    if (!FT_IS_SCALABLE(impl->face)) {
        if (error) *error = path + ": not a scalable font";
        return nullptr;
    }
    // The constructor is private, so make_shared cannot be used.
    return std::shared_ptr<Font>(new Font(std::move(impl), path));
}

std::shared_ptr<Font> Font::Default(bool bold) {
    // A face is used by one thread at a time: each game keeps its own.
    auto& s_cache = ContextState<DefaultFonts>().byPath;
    const std::string dir = Settings::GetString("ui.fontDir", "/usr/share/fonts/truetype/dejavu");
    const std::string path = dir + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    auto it = s_cache.find(path);
    if (it != s_cache.end()) return it->second;
    std::string error;
    auto font = Load(path, &error);
    if (!font) Log::Error("Font: " + error + " (install fonts-dejavu-core or set ui.fontDir)");
    // A failure is cached as null too, so a missing font is logged once per path and context, not
    // at every call.
    s_cache[path] = font;
    return font;
}

bool Font::SetSize(int pixelSize) {
    pixelSize = std::clamp(pixelSize, MIN_SIZE, MAX_SIZE);
    // m_size starts at 0, below MIN_SIZE, so the first call always sets the face.
    if (pixelSize == m_size) return true;
    if (FT_Set_Pixel_Sizes(m_impl->face, 0, FT_UInt(pixelSize)) != 0) return false;
    m_size = pixelSize;
    return true;
}

const Font::Glyph& Font::GetGlyph(uint32_t cp, int pixelSize) {
    pixelSize = std::clamp(pixelSize, MIN_SIZE, MAX_SIZE);
    // A new generation makes the stored regions stale, so all glyphs are rendered again on demand.
    // This also ends the life of references returned earlier. Advances do not depend on the atlas
    // and stay.
    if (m_atlasGeneration != UIAtlas::Shared().generation()) {
        m_glyphs.clear();
        m_atlasGeneration = UIAtlas::Shared().generation();
    }
    auto [it, fresh] = m_glyphs.try_emplace(Key(cp, pixelSize));
    if (!fresh) return it->second;
    Glyph& g = it->second;
    FT_Face face = m_impl->face;
    // On failure the blank entry stays cached and is not tried again until the glyphs are cleared.
    if (!SetSize(pixelSize)) return g;
    if (FT_Load_Glyph(face, GlyphIndex(face, cp), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return g;
    const FT_GlyphSlot slot = face->glyph;
    g.advance = From26_6(slot->advance.x);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = int(slot->bitmap.width);
    g.height = int(slot->bitmap.rows);
    // A space has an advance but no pixels, so its region stays empty.
    if (g.width > 0 && g.height > 0 && slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
        g.region = UIAtlas::Shared().AddCoverage(g.width, g.height, slot->bitmap.pitch, slot->bitmap.buffer);
    m_advances[Key(cp, pixelSize)] = g.advance;
    return g;
}

float Font::Advance(uint32_t cp, int pixelSize) {
    pixelSize = std::clamp(pixelSize, MIN_SIZE, MAX_SIZE);
    auto it = m_advances.find(Key(cp, pixelSize));
    if (it != m_advances.end()) return it->second;
    float advance = 0;
    // The same light hinting as in GetGlyph, so measured widths agree with drawn ones.
    if (SetSize(pixelSize) && FT_Load_Glyph(m_impl->face, GlyphIndex(m_impl->face, cp),
                                            FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) == 0)
        advance = From26_6(m_impl->face->glyph->advance.x);
    m_advances[Key(cp, pixelSize)] = advance;
    return advance;
}

float Font::Kerning(uint32_t left, uint32_t right, int pixelSize) {
    FT_Face face = m_impl->face;
    // The kerning is scaled to the face's current size, so that must be set first. A negative
    // result pulls the pair together.
    if (!FT_HAS_KERNING(face) || !SetSize(pixelSize)) return 0;
    FT_Vector k{0, 0};
    FT_Get_Kerning(face, GlyphIndex(face, left), GlyphIndex(face, right), FT_KERNING_DEFAULT, &k);
    return From26_6(k.x);
}

Font::Metrics Font::GetMetrics(int pixelSize) {
    Metrics m;
    // Without a valid size all metrics are zero.
    if (!SetSize(pixelSize)) return m;
    const FT_Size_Metrics& sm = m_impl->face->size->metrics;
    m.ascender = From26_6(sm.ascender);
    m.descender = From26_6(sm.descender);
    m.lineHeight = From26_6(sm.height);
    return m;
}

bool Font::HasGlyph(uint32_t cp) const {
    // Asks for the code point itself, without the U+FFFD fallback; index 0 means the font lacks
    // it.
    return FT_Get_Char_Index(m_impl->face, cp) != 0;
}

}  // namespace engine
