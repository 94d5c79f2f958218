/*
 * Draws a described look into RGBA pixels by evaluating signed distances at each pixel centre.
 * MakeLayout fixes the texture size and where body, face and lip sit; Shade stacks shadow, lip,
 * face, border and icon from back to front; RasterizeSprite turns the premultiplied result into
 * bytes. MeasureSprite takes the same layout and meta steps without drawing, so its size matches
 * the pixels rasterized later from the same description.
 */
#include "engine/ui/SpriteRaster.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Icons.h"
#include "engine/ui/Sdf.h"

namespace engine {
namespace {

// Blends an edge over one pixel: a distance of -0.5 or less gives 1, 0 gives 0.5, and 0.5 or more
// gives 0.
float Coverage(float d) {
    return std::clamp(0.5f - d, 0.f, 1.f);
}

// Falls smoothly from 1 at -blur to 0 at +blur, passing 0.5 on the outline. A tiny or zero blur
// takes the hard edge instead, which also keeps the division below away from zero.
float Soft(float d, float blur) {
    if (blur <= 0.5f) return Coverage(d);
    const float t = std::clamp((d + blur) / (2.f * blur), 0.f, 1.f);
    return 1.f - t * t * (3.f - 2.f * t);
}

Color Darker(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

/// Premultiplied "over".
struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;
    void Over(const Color& c, float coverage) {
        const float sa = c.a * coverage;
        if (sa <= 0) return;
        r = c.r * sa + r * (1 - sa);
        g = c.g * sa + g * (1 - sa);
        b = c.b * sa + b * (1 - sa);
        a = sa + a * (1 - sa);
    }
};

struct Layout {
    int padL, padB, padR, padT;
    int texW, texH;
    Vector2 bodyMin, bodyMax;
    Vector2 faceCentre, faceHalf;
    Vector2 lipCentre;
    float iconScale;
    IconFunction icon;
};

Layout MakeLayout(const SpriteDesc& d) {
    Layout l{};
    const bool shadow = d.shadowColor.a > 0 && (d.shadowBlur > 0 || d.shadowOffset != Vector2(0, 0));
    const float blur = shadow ? d.shadowBlur : 0.f;
    const Vector2 off = shadow ? d.shadowOffset : Vector2(0, 0);
    // Room for the shadow on each side, plus one spare pixel. Blur 12 with offset (0, -6) gives 13
    // left and right, 19 at the bottom and 7 at the top.
    l.padL = int(std::ceil(std::max(0.f, blur - off.x))) + 1;
    l.padR = int(std::ceil(std::max(0.f, blur + off.x))) + 1;
    l.padB = int(std::ceil(std::max(0.f, blur - off.y))) + 1;
    l.padT = int(std::ceil(std::max(0.f, blur + off.y))) + 1;
    l.texW = d.width + l.padL + l.padR;
    l.texH = d.height + l.padB + l.padT;
    l.bodyMin = {float(l.padL), float(l.padB)};
    l.bodyMax = l.bodyMin + Vector2(float(d.width), float(d.height));
    // The lip is a second copy of the face shape, lowered to the body's bottom. Height 96 with lip
    // 8 gives half height 44 and centres 52 and 44 above the bottom, so 8 pixels show. The cap
    // leaves the face at least half the body.
    const float lip = std::min(d.lipHeight, float(d.height) * 0.5f);
    l.faceHalf = {float(d.width) * 0.5f, (float(d.height) - lip) * 0.5f};
    l.faceCentre = {l.bodyMin.x + l.faceHalf.x, l.bodyMax.y - l.faceHalf.y};
    l.lipCentre = {l.faceCentre.x, l.bodyMin.y + l.faceHalf.y};
    l.icon = d.icon.empty() ? nullptr : Icons::Find(d.icon);
    // The floor keeps IconAt from dividing by zero.
    l.iconScale = std::max(0.5f, d.iconScale * std::min(l.faceHalf.x, l.faceHalf.y));
    return l;
}

float ShapeDistance(const SpriteDesc& d, const Layout& l, Vector2 p, Vector2 centre) {
    if (d.shape == "circle") return sdf::Circle(p - centre, std::min(l.faceHalf.x, l.faceHalf.y));
    return sdf::RoundBox(p - centre, l.faceHalf, d.radius);
}

// Icons are evaluated in their own scale, so the distances are multiplied back into pixels;
// otherwise Coverage's one-pixel edge would widen or shrink with the icon.
IconDistance IconAt(const SpriteDesc& d, const Layout& l, Vector2 p) {
    if (!l.icon) return {};
    IconDistance id = l.icon((p - l.faceCentre - d.iconOffset) / l.iconScale);
    id.main *= l.iconScale;
    id.detail *= l.iconScale;
    return id;
}

/// Everything that casts the shadow.
float Silhouette(const SpriteDesc& d, const Layout& l, Vector2 p) {
    if (d.shape == "none") return IconAt(d, l, p).main;
    float s = ShapeDistance(d, l, p, l.faceCentre);
    if (d.lipHeight > 0) s = std::min(s, ShapeDistance(d, l, p, l.lipCentre));
    return s;
}

Pixel Shade(const SpriteDesc& d, const Layout& l, Vector2 p) {
    Pixel px;
    // Sampling the silhouette at p minus the offset moves the shadow by plus the offset.
    if (d.shadowColor.a > 0 && (d.shadowBlur > 0 || d.shadowOffset != Vector2(0, 0)))
        px.Over(d.shadowColor, Soft(Silhouette(d, l, p - d.shadowOffset), d.shadowBlur));
    if (d.shape != "none") {
        if (d.lipHeight > 0)
            px.Over(d.lipColor.value_or(Darker(d.fill, 0.72f)),
                    Coverage(ShapeDistance(d, l, p, l.lipCentre)));
        const float face = ShapeDistance(d, l, p, l.faceCentre);
        const float t = std::clamp((p.y - (l.faceCentre.y - l.faceHalf.y)) / (2.f * l.faceHalf.y), 0.f, 1.f);
        px.Over(d.gradientTop ? Lerp(d.fill, *d.gradientTop, t) : d.fill, Coverage(face));
        // The face minus the face shrunk by borderWidth leaves an inner band. With width 4,
        // distance -2 gives 1 - 0 = 1, and distance -6 gives 1 - 1 = 0.
        if (d.borderWidth > 0) px.Over(d.borderColor, Coverage(face) - Coverage(face + d.borderWidth));
    }
    if (l.icon) {
        const IconDistance id = IconAt(d, l, p);
        px.Over(d.iconColor, Coverage(id.main));
        if (id.detail < 1e8f) px.Over(Darker(d.iconColor, 0.75f), Coverage(id.detail));
    }
    return px;
}

uint8_t Byte(float v) {
    return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

SpriteMeta MakeMeta(const SpriteDesc& d, const Layout& l) {
    SpriteMeta m;
    m.padding = {float(l.padL), float(l.padB), float(l.padR), float(l.padT)};
    if (!d.sliced || d.shape != "roundedRect" || l.icon) return m;
    // Radius 24 without border, lip or shadow gives 26, or 27 with the padding. A 128 pixel body
    // passes the check below (54 < 129); a 50 pixel one does not (54 < 51), and its border stays
    // zero.
    const float corner = std::ceil(std::max(d.radius, d.borderWidth)) + 2.f;
    const float lip = std::ceil(d.lipHeight);
    const Vector4 border{float(l.padL) + corner, float(l.padB) + corner + lip, float(l.padR) + corner,
                         float(l.padT) + corner + lip};
    // A middle of at least one pixel each way, or the sprite cannot stretch.
    if (border.x + border.z < float(l.texW) - 1 && border.y + border.w < float(l.texH) - 1) m.border = border;
    return m;
}

}  // namespace

SpriteImage MeasureSprite(const SpriteDesc& desc) {
    const Layout l = MakeLayout(desc);
    SpriteImage img;
    img.width = l.texW;
    img.height = l.texH;
    img.meta = MakeMeta(desc, l);
    return img;
}

SpriteImage RasterizeSprite(const SpriteDesc& desc) {
    const Layout l = MakeLayout(desc);
    SpriteImage img;
    img.width = l.texW;
    img.height = l.texH;
    img.rgba.resize(size_t(l.texW) * size_t(l.texH) * 4);
    // Transparent pixels still get a colour, so filtering at the outline does not mix in black.
    const Color bleed = desc.shadowColor.a > 0 && desc.shadowBlur > 0 ? desc.shadowColor
                        : desc.shape == "none"                        ? desc.iconColor
                                                                      : desc.fill;
    for (int y = 0; y < l.texH; ++y) {
        for (int x = 0; x < l.texW; ++x) {
            const Pixel px = Shade(desc, l, {float(x) + 0.5f, float(y) + 0.5f});
            uint8_t* out = &img.rgba[(size_t(y) * size_t(l.texW) + size_t(x)) * 4];
            // Shade's colours are premultiplied and the output is not, so alpha is divided out,
            // except where it is too near zero to divide by.
            if (px.a > 1e-4f) {
                out[0] = Byte(px.r / px.a), out[1] = Byte(px.g / px.a), out[2] = Byte(px.b / px.a);
            } else {
                out[0] = Byte(bleed.r), out[1] = Byte(bleed.g), out[2] = Byte(bleed.b);
            }
            out[3] = Byte(px.a);
        }
    }
    img.meta = MakeMeta(desc, l);
    return img;
}

}  // namespace engine
