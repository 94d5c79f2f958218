/*
 * Paints textures from a description. A pattern function gives the colour at a uv point, and the
 * shape decides whether that colour is used as it is, wrapped on a lit ball or cut to rounded
 * corners through alpha. Generate validates the description first, because the patterns index and
 * take remainders by the colour count without testing it, then gives the texture a source function
 * that fills the pixels row by row.
 */
#include "engine/render/ProceduralTexture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/core/ParallelFor.h"

namespace engine {
namespace {

using Shade = std::function<Color(const TextureDesc&, float u, float v)>;

// Smoothstep from 0 to 1 over a width of `soft` centred on `edge`: edge 0.5 and soft 0.2 rise from
// 0.4 to 0.6, and x = 0.45 gives t = 0.25, so about 0.16. Zero softness is a hard step, which also
// avoids the division.
float Smooth(float edge, float soft, float x) {
    if (soft <= 0.f) return x < edge ? 0.f : 1.f;
    const float t = std::clamp((x - edge + soft * 0.5f) / soft, 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

// Wraps past the end, so a pattern may ask for a second colour when only one was given. The list
// must not be empty.
const Color& Pick(const TextureDesc& d, size_t i) {
    return d.colors[i % d.colors.size()];
}

Color Solid(const TextureDesc& d, float, float) {
    return Pick(d, 0);
}

Color Stripes(const TextureDesc& d, float u, float v) {
    const float a = d.angle * math::DEG2RAD;
    // `scale` counts repeats of the whole colour list: scale 4 with three colours makes 12 bands
    // across u at angle 0.
    const float s = (u * std::cos(a) + v * std::sin(a)) * d.scale * float(d.colors.size());
    const float band = std::floor(s), f = s - band;
    // A remainder of a negative band is negative in C++, so the count is added before the second
    // remainder: band -1 of three colours gives 2, the last one.
    const size_t i =
        size_t(int64_t(band) % int64_t(d.colors.size()) + int64_t(d.colors.size())) % d.colors.size();
    // The blend into the next colour fills the last 2 * softness of a band, reaching it exactly at
    // the border: softness 0.1 blends from f = 0.8 to 1.
    const float t = Smooth(1.f, d.softness * 2.f, f + d.softness);
    return Lerp(Pick(d, i), Pick(d, i + 1), t);
}

Color Dots(const TextureDesc& d, float u, float v) {
    const Vector2 cell(u * d.scale - std::floor(u * d.scale), v * d.scale - std::floor(v * d.scale));
    const float dist = glm::length(cell - Vector2(0.5f));
    // `size` is the dot's diameter as a share of its cell. Smooth is 0 inside the dot, which
    // selects colour 1 over a background of colour 0.
    return Lerp(Pick(d, 1), Pick(d, 0), Smooth(d.size * 0.5f, d.softness, dist));
}

Color Checks(const TextureDesc& d, float u, float v) {
    const int cx = int(std::floor(u * d.scale)), cy = int(std::floor(v * d.scale));
    return Pick(d, size_t((cx + cy) & 1));
}

Color Gradient(const TextureDesc& d, float u, float v) {
    const float a = d.angle * math::DEG2RAD;
    // Angle 0 runs along v and 90 along u, unlike Stripes, where 0 runs along u. On diagonals the
    // clamp holds the end colours near the corners.
    float t = std::clamp(0.5f + (u - 0.5f) * std::sin(a) + (v - 0.5f) * std::cos(a), 0.f, 1.f);
    // With a single colour, size() - 2 below would wrap around.
    if (d.colors.size() == 1) return d.colors[0];
    const float s = t * float(d.colors.size() - 1);
    // Keeps i + 1 in range at the far end: three colours at t = 1 give s = 2, i = 1 and a weight
    // of 1, the last colour.
    const size_t i = std::min(size_t(s), d.colors.size() - 2);
    return Lerp(d.colors[i], d.colors[i + 1], s - float(i));
}

/// A friendly face looking out of the front of a ball (u 0.5, v 0.5 with shape "ball"):
/// skin colors[0], eyes and smile colors[1], cheeks colors[2], hair colors[3] from
/// `size` (0 bald .. 1 down to the eyes) of the head's height.
Color Face(const TextureDesc& d, float u, float v) {
    auto disc = [&](float cu, float cv, float r) {
        return 1.f - Smooth(r, r * 0.25f, glm::length(Vector2(u - cu, v - cv)));
    };
    Color c = Pick(d, 0);
    // Size 1 puts the hairline at v = 0.58, just above the eyes. As this outer test must pass
    // first, the wave can only raise the line.
    if (d.colors.size() > 3 && d.size > 0.f && v > 1.f - 0.42f * d.size) {
        const float wave = 0.015f * std::sin(u * 80.f);
        if (v > 1.f - 0.42f * d.size + wave) c = d.colors[3];
    }
    if (d.colors.size() > 2) {
        c = Lerp(c, d.colors[2], 0.7f * std::max(disc(0.39f, 0.44f, 0.035f), disc(0.61f, 0.44f, 0.035f)));
    }
    const Color ink = Pick(d, 1);
    c = Lerp(c, ink, std::max(disc(0.44f, 0.55f, 0.022f), disc(0.56f, 0.55f, 0.022f)));
    // The smile is a thin arc of a circle of radius 0.075 about the centre, kept only below v =
    // 0.48 and within 0.065 of the middle.
    const float r = glm::length(Vector2((u - 0.5f) * 1.3f, v - 0.5f));
    const float smile = v < 0.48f ? 1.f - Smooth(0.009f, 0.006f, std::abs(r - 0.075f)) : 0.f;
    return Lerp(c, ink, smile * (std::abs(u - 0.5f) < 0.065f ? 1.f : 0.f));
}

// Depends only on the cell and seed, so rows can be shaded in any order. Unsigned overflow wraps
// by definition, and the low 16 bits become 0..1.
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

// Each octave doubles the frequency and halves the weight; dividing by their sum, 0.9375, restores
// 0..1. The scale is rounded to a whole period so that every octave repeats exactly when u or v
// advances by 1.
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
    static const std::map<std::string, Shade> s = {
        {"solid", Solid},       {"stripes", Stripes},  {"dots", Dots}, {"checks", Checks},
        {"gradient", Gradient}, {"noise", NoiseShade}, {"face", Face}};
    return s;
}

constexpr float PI = 3.14159265f;

/// The pattern wrapped on a ball lit from the upper left, as in the game's light.
Color BallPixel(const TextureDesc& d, const Shade& shade, float u, float v) {
    const float x = 2.f * u - 1.f, y = 2.f * v - 1.f;
    const float r2 = x * x + y * y;
    const float edge = 1.f - Smooth(0.97f, 0.03f, std::sqrt(r2));
    if (edge <= 0.f) return Color::Clear();
    const float z = std::sqrt(std::max(0.f, 1.f - r2));
    // Turns the sphere point into longitude and latitude. Only the front half shows, so u stays
    // within 0.25..0.75 while v spans the full height, and the middle lands on (0.5, 0.5).
    Color c = shade(d, 0.5f + std::atan2(x, z) / (2.f * PI), 0.5f + std::asin(std::clamp(y, -1.f, 1.f)) / PI);
    const float lx = -0.45f, ly = 0.6f, lz = 0.66f;
    const float diffuse = std::max(0.f, x * lx + y * ly + z * lz);
    const float light = 0.42f + 0.68f * diffuse;
    // Half vector between the light and a viewer looking along z; its length normalises the
    // highlight below.
    const float hz = z + 1.f, hn = std::sqrt(lx * lx + ly * ly + hz * hz);
    const float specular = std::pow(std::max(0.f, (x * lx + y * ly + z * (lz + 1.f)) / hn), 40.f) * 0.6f;
    for (float* ch : {&c.r, &c.g, &c.b}) *ch = std::min(1.f, *ch * light + specular);
    c.a *= edge;
    return c;
}

// Measures the distance from an inner rectangle inset by the radius. The radius is a share of each
// side, so corners turn elliptical on a texture that is not square.
Color RoundedPixel(const TextureDesc& d, const Shade& shade, float u, float v) {
    const float radius = 0.18f;
    const float dx = std::max(0.f, std::abs(u - 0.5f) - (0.5f - radius));
    const float dy = std::max(0.f, std::abs(v - 0.5f) - (0.5f - radius));
    const float edge = 1.f - Smooth(radius * 0.97f, radius * 0.03f, std::sqrt(dx * dx + dy * dy));
    Color c = shade(d, u, v);
    c.a *= edge;
    return c;
}

bool Fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

bool Check(const TextureDesc& d, std::string* error) {
    if (!Shades().count(d.kind)) return Fail(error, "texture kind: unknown value \"" + d.kind + "\"");
    if (d.shape != "rect" && d.shape != "ball" && d.shape != "rounded")
        return Fail(error,
                    "texture shape: unknown value \"" + d.shape + "\" (expected rect, ball or rounded)");
    if (d.colors.empty()) return Fail(error, "texture colors: at least one colour is needed");
    if (d.width < 1 || d.height < 1 || d.width > 4096 || d.height > 4096)
        return Fail(error, "texture size: " + std::to_string(d.width) + "x" + std::to_string(d.height) +
                               " is outside 1..4096");
    // Written as a negated comparison so that NaN is rejected too.
    if (!(d.scale > 0.f) || d.scale > 1024.f)
        return Fail(error, "texture scale: " + std::to_string(d.scale) + " must be in (0, 1024]");
    return true;
}

}  // namespace

TexturePtr ProceduralTexture::Generate(const TextureDesc& desc, std::string* error) {
    if (!Check(desc, error)) return nullptr;
    // The map is static, so this reference stays valid inside the source function; the description
    // is captured by value so that it does not depend on the caller's.
    const Shade& shade = Shades().at(desc.kind);
    auto tex = std::make_shared<Texture>(desc.width, desc.height);
    tex->name = "procedural." + desc.kind;
    // Rows on a few threads: the table's noise is drawn while the first picture waits.
    tex->SetSource([desc, &shade](Texture& t) {
        ParallelFor(size_t(desc.height), 32, 4, [&](size_t row) {
            const int y = int(row);
            for (int x = 0; x < desc.width; ++x) {
                // Samples at pixel centres: a width of 4 gives u = 0.125, 0.375, 0.625 and 0.875.
                const float u = (float(x) + 0.5f) / float(desc.width),
                            v = (float(y) + 0.5f) / float(desc.height);
                if (desc.shape == "ball") {
                    t.SetPixel(x, y, BallPixel(desc, shade, u, v));
                } else if (desc.shape == "rounded") {
                    t.SetPixel(x, y, RoundedPixel(desc, shade, u, v));
                } else {
                    t.SetPixel(x, y, shade(desc, u, v));
                }
            }
        });
    });
    return tex;
}

const std::vector<std::string>& ProceduralTexture::Kinds() {
    static const std::vector<std::string> k = [] {
        std::vector<std::string> out;
        // Taken from the map Check consults, so each listed name is an accepted kind; the map's
        // order makes the list alphabetical.
        for (auto& [name, s] : Shades()) out.push_back(name);
        return out;
    }();
    return k;
}

}  // namespace engine
