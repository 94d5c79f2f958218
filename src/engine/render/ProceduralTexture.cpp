#include "engine/render/ProceduralTexture.h"

#include <cmath>
#include <functional>
#include <map>

namespace engine {
namespace {

using Shade = std::function<Color(const TextureDesc&, float u, float v)>;

float Smooth(float edge, float soft, float x) {
    if (soft <= 0.f) return x < edge ? 0.f : 1.f;
    const float t = std::clamp((x - edge + soft * 0.5f) / soft, 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

const Color& Pick(const TextureDesc& d, size_t i) {
    return d.colors[i % d.colors.size()];
}

Color Solid(const TextureDesc& d, float, float) {
    return Pick(d, 0);
}

Color Stripes(const TextureDesc& d, float u, float v) {
    const float a = d.angle * math::DEG2RAD;
    const float s = (u * std::cos(a) + v * std::sin(a)) * d.scale * float(d.colors.size());
    const float band = std::floor(s), f = s - band;
    const size_t i =
        size_t(int64_t(band) % int64_t(d.colors.size()) + int64_t(d.colors.size())) % d.colors.size();
    const float t = Smooth(1.f, d.softness * 2.f, f + d.softness);
    return Lerp(Pick(d, i), Pick(d, i + 1), t);
}

Color Dots(const TextureDesc& d, float u, float v) {
    const Vector2 cell(u * d.scale - std::floor(u * d.scale), v * d.scale - std::floor(v * d.scale));
    const float dist = glm::length(cell - Vector2(0.5f));
    return Lerp(Pick(d, 1), Pick(d, 0), Smooth(d.size * 0.5f, d.softness, dist));
}

Color Checks(const TextureDesc& d, float u, float v) {
    const int cx = int(std::floor(u * d.scale)), cy = int(std::floor(v * d.scale));
    return Pick(d, size_t((cx + cy) & 1));
}

Color Gradient(const TextureDesc& d, float u, float v) {
    const float a = d.angle * math::DEG2RAD;
    float t = std::clamp(0.5f + (u - 0.5f) * std::sin(a) + (v - 0.5f) * std::cos(a), 0.f, 1.f);
    if (d.colors.size() == 1) return d.colors[0];
    const float s = t * float(d.colors.size() - 1);
    const size_t i = std::min(size_t(s), d.colors.size() - 2);
    return Lerp(d.colors[i], d.colors[i + 1], s - float(i));
}

float Hash(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffffu) / 65535.f;
}

/// Value noise that wraps every `period` cells.
float Noise(float x, float y, int period, uint32_t seed) {
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - float(x0), fy = y - float(y0);
    auto at = [&](int i, int j) {
        return Hash(((i % period) + period) % period, ((j % period) + period) % period, seed);
    };
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

Color NoiseShade(const TextureDesc& d, float u, float v) {
    const int period = std::max(1, int(std::round(d.scale)));
    float n = 0.f, amp = 0.5f, total = 0.f;
    for (int octave = 0; octave < 4; ++octave) {
        const int p = period << octave;
        n += amp * Noise(u * float(p), v * float(p), p, d.seed + uint32_t(octave));
        total += amp;
        amp *= 0.5f;
    }
    return Lerp(Pick(d, 0), Pick(d, 1), n / total);
}

const std::map<std::string, Shade>& Shades() {
    static const std::map<std::string, Shade> s = {{"solid", Solid},       {"stripes", Stripes},
                                                   {"dots", Dots},         {"checks", Checks},
                                                   {"gradient", Gradient}, {"noise", NoiseShade}};
    return s;
}

bool Fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

bool Check(const TextureDesc& d, std::string* error) {
    if (!Shades().count(d.kind)) return Fail(error, "texture kind: unknown value \"" + d.kind + "\"");
    if (d.colors.empty()) return Fail(error, "texture colors: at least one colour is needed");
    if (d.width < 1 || d.height < 1 || d.width > 4096 || d.height > 4096)
        return Fail(error, "texture size: " + std::to_string(d.width) + "x" + std::to_string(d.height) +
                               " is outside 1..4096");
    if (!(d.scale > 0.f) || d.scale > 1024.f)
        return Fail(error, "texture scale: " + std::to_string(d.scale) + " must be in (0, 1024]");
    return true;
}

}  // namespace

TexturePtr ProceduralTexture::Generate(const TextureDesc& desc, std::string* error) {
    if (!Check(desc, error)) return nullptr;
    const Shade& shade = Shades().at(desc.kind);
    auto tex = std::make_shared<Texture>(desc.width, desc.height);
    tex->name = "procedural." + desc.kind;
    tex->SetSource([desc, &shade](Texture& t) {
        for (int y = 0; y < desc.height; ++y) {
            for (int x = 0; x < desc.width; ++x) {
                const float u = (float(x) + 0.5f) / float(desc.width), v = (float(y) + 0.5f) / float(desc.height);
                t.SetPixel(x, y, shade(desc, u, v));
            }
        }
    });
    return tex;
}

const std::vector<std::string>& ProceduralTexture::Kinds() {
    static const std::vector<std::string> k = [] {
        std::vector<std::string> out;
        for (auto& [name, s] : Shades()) out.push_back(name);
        return out;
    }();
    return k;
}

}  // namespace engine
