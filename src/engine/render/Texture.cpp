/*
 * Keeps a texture's pixels in CPU memory on demand: the buffer stays empty until a read or write
 * reaches EnsurePixels, which zeroes it and lets the source draw it. ReleasePixels drops the
 * buffer only when a source can fill it again. Changes reach the backend in two ways: Apply raises
 * the version, while Patch queues single blocks once the texture is uploaded. SetPixel and
 * SetPixels leave the version alone, so their callers follow up with Apply.
 */
#include "engine/render/Texture.h"

#include "engine/context/Context.h"

#include <stb_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace engine {
namespace {
// Atomic, so textures made on different threads still draw distinct ids; the first is 1.
uint64_t NextTextureId() {
    static std::atomic<uint64_t> s_next{1};
    return s_next++;
}
uint8_t ToByte(float v) {
    // The cast truncates, so adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128.
    return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}
}  // namespace

Texture::Texture(int width, int height, TextureFormat format)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)), m_format(format), m_id(NextTextureId()) {}

void Texture::EnsurePixels() const {
    if (!m_pixels.empty()) return;
    // Sized before the source runs, because the source's setters come back into EnsurePixels and a
    // non-empty buffer is what stops the recursion.
    m_pixels.assign(size_t(m_width) * size_t(m_height) * size_t(bytesPerPixel()), 0);
    // The source writes through the texture's own setters; the pixels are the only state it
    // touches, and they are mutable.
    if (m_source) m_source(const_cast<Texture&>(*this));
}

void Texture::SetSource(std::function<void(Texture&)> source) {
    m_source = std::move(source);
    m_pixels.clear();
    m_pixels.shrink_to_fit();
    Apply();
}

void Texture::ReleasePixels() const {
    if (!m_source) return;
    m_pixels.clear();
    m_pixels.shrink_to_fit();
}

void Texture::Patch(int x, int y, int w, int h, std::function<std::vector<uint8_t>()> paint) {
    // With no CPU copy and nothing uploaded, `paint` is dropped uncalled; whatever fills the
    // pixels later has to include this block.
    if (!m_pixels.empty()) SetPixels(x, y, w, h, paint().data());
    if (m_uploaded) m_patches.push_back({x, y, w, h, std::move(paint)});
}

void Texture::MarkUploaded() const {
    m_uploaded = true;
    m_patches.clear();  // a whole upload holds them
}

std::vector<TexturePatch> Texture::TakePatches() const {
    std::vector<TexturePatch> out;
    // The swap empties the queue, so a patch is handed over once.
    out.swap(m_patches);
    return out;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path, std::string* error) {
    int w = 0, h = 0, n = 0;
    stbi_set_flip_vertically_on_load(1);
    // Asking for 4 channels converts every image to RGBA, which the copy below and the default
    // format rely on.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) {
        if (error)
            *error = path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unreadable image");
        return nullptr;
    }
    auto tex = std::make_shared<Texture>(w, h);
    std::memcpy(tex->pixels().data(), data, size_t(w) * size_t(h) * 4);
    stbi_image_free(data);
    tex->name = path;
    return tex;
}

namespace {

// Each game's own: a renderer lets go of a texture's pixels once uploaded and makes them
// again when asked, which two games on two threads must not do to one texture.
struct WhiteTexture {
    std::shared_ptr<Texture> texture = [] {
        auto t = std::make_shared<Texture>(1, 1);
        t->name = "White";
        t->SetPixel(0, 0, Color::White());
        return t;
    }();
};

}  // namespace

const std::shared_ptr<Texture>& Texture::White() {
    return ContextState<WhiteTexture>().texture;
}

void Texture::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    EnsurePixels();
    // In an RGBA8 texture 4 pixels wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    uint8_t* p = &m_pixels[(size_t(y) * size_t(m_width) + size_t(x)) * size_t(bytesPerPixel())];
    if (m_format == TextureFormat::Alpha8) {
        p[0] = ToByte(c.a);
        return;
    }
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

Color Texture::GetPixel(int x, int y) const {
    // Reads outside take the nearest edge pixel, whereas SetPixel ignores writes outside.
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    EnsurePixels();
    const uint8_t* p = &m_pixels[(size_t(y) * size_t(m_width) + size_t(x)) * size_t(bytesPerPixel())];
    if (m_format == TextureFormat::Alpha8) return {1, 1, 1, float(p[0]) / 255.f};
    return {float(p[0]) / 255.f, float(p[1]) / 255.f, float(p[2]) / 255.f, float(p[3]) / 255.f};
}

void Texture::SetPixels(int x, int y, int w, int h, const uint8_t* data) {
    const int bpp = bytesPerPixel();
    EnsurePixels();
    for (int row = 0; row < h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= m_height) continue;
        // Clips the row to the texture. With x = -2 and w = 5, x0 is 0 and x1 at most 3, and the
        // source skips x0 - x = 2 pixels.
        const int x0 = std::max(x, 0), x1 = std::min(x + w, m_width);
        if (x1 <= x0) continue;
        const uint8_t* src = data + (size_t(row) * size_t(w) + size_t(x0 - x)) * size_t(bpp);
        uint8_t* dst = &m_pixels[(size_t(ty) * size_t(m_width) + size_t(x0)) * size_t(bpp)];
        std::memcpy(dst, src, size_t(x1 - x0) * size_t(bpp));
    }
}

void Texture::Resize(int width, int height) {
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
    m_source = nullptr;  // a new size is no longer the art the source draws
    m_pixels.clear();
    Apply();
}

}  // namespace engine
