#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TextureFormat { RGBA8, Alpha8 };  ///< Alpha8 samples as white with that alpha (glyph atlases)
enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp };

/// A block of a texture whose GPU copy is kept, drawn again only to be uploaded.
struct TexturePatch {
    int x = 0, y = 0, width = 0, height = 0;
    std::function<std::vector<uint8_t>()> paint;  ///< its pixels: rows bottom-up, packed
};

/// Pixels on the CPU with a GPU copy the backend keeps in step: change the pixels, then
/// Apply(). Row 0 is the bottom row (v = 0).
class Texture {
  public:
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA8);

    /// Reads a PNG (or any image stb reads). Null with `error` set ("<path>: <reason>").
    static std::shared_ptr<Texture> Load(const std::string& path, std::string* error = nullptr);
    /// A 1x1 white texture shared by everything in this engine context that has none.
    static const std::shared_ptr<Texture>& White();

    std::string name;
    FilterMode filterMode = FilterMode::Trilinear;
    WrapMode wrapMode = WrapMode::Repeat;

    int width() const { return m_width; }
    int height() const { return m_height; }
    TextureFormat format() const { return m_format; }
    int bytesPerPixel() const { return m_format == TextureFormat::RGBA8 ? 4 : 1; }

    /// The pixels, made when first asked for (cleared, or drawn by the source).
    std::vector<uint8_t>& pixels() {
        EnsurePixels();
        return m_pixels;
    }
    const std::vector<uint8_t>& pixels() const {
        EnsurePixels();
        return m_pixels;
    }
    /// `source` draws every pixel when they are first read or written, not now: art that is
    /// never shown (headless) is never drawn, while its size is known at once.
    void SetSource(std::function<void(Texture&)> source);
    /// Frees the CPU copy when a source can draw it again (the GPU keeps its own after an
    /// upload); the next read draws it anew.
    void ReleasePixels() const;
    /// A block of `w` x `h` pixels at (x, y), drawn by `paint`, of art that grows a block at
    /// a time (an atlas page): into the CPU copy when it exists, and, once the texture is on
    /// the GPU, drawn for the backend to upload alone when it next binds the texture.
    void Patch(int x, int y, int w, int h, std::function<std::vector<uint8_t>()> paint);
    /// The backend's: the texture is on the GPU now, patches included.
    void MarkUploaded() const;
    /// The backend's: the blocks patched since the last upload, handed over.
    std::vector<TexturePatch> TakePatches() const;
    bool hasPatches() const { return !m_patches.empty(); }
    /// Whether the CPU copy exists now.
    bool pixelsResident() const { return !m_pixels.empty(); }
    void SetPixel(int x, int y, const Color& c);
    Color GetPixel(int x, int y) const;
    /// Copies a block of `w` x `h` pixels (rows bottom-up, tightly packed) to (x, y). Once the
    /// pixels exist (as inside the source), blocks that do not overlap may be set from
    /// several threads at once.
    void SetPixels(int x, int y, int w, int h, const uint8_t* data);
    /// New size, cleared to transparent.
    void Resize(int width, int height);
    /// Marks the pixels changed so the backend uploads them again.
    void Apply() { ++m_version; }

    uint64_t id() const { return m_id; }
    uint64_t version() const { return m_version; }

  private:
    int m_width;
    int m_height;
    TextureFormat m_format;
    void EnsurePixels() const;

    mutable std::vector<uint8_t> m_pixels;  ///< empty until first used
    std::function<void(Texture&)> m_source;
    mutable bool m_uploaded = false;
    mutable std::vector<TexturePatch> m_patches;
    uint64_t m_id;
    uint64_t m_version = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
