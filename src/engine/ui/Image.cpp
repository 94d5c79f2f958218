/*
 * Turns a sprite, or a plain colour, into quads or a triangle fan for the UI mesh. MakeFrame first
 * settles the drawn rect, texture coordinates and borders, allowing for aspect and for the
 * sprite's padding. Populate then picks the writer for the image type. The writers work from that
 * frame alone for geometry, so sprite units are dealt with in one place.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteMeta.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIMeshWriter.h"

namespace engine {

struct Image::Frame {
    Rect rect;  // drawn rect, local units (the body plus the sprite's padding)
    Rect uv;    // of the whole sprite
    TexturePtr texture;
    Vector4 border{0, 0, 0, 0};    // local units: left, bottom, right, top
    Vector4 uvBorder{0, 0, 0, 0};  // uv units
};

Image::Frame Image::MakeFrame() const {
    Frame f;
    Rect body = rectTransform().rect();
    // Without a sprite the atlas's white region is drawn, coloured by drawColor. The borders stay
    // zero, so a sliced image becomes one quad.
    if (!sprite || !sprite->texture) {
        const AtlasRegion& white = UIAtlas::Shared().white();
        f.rect = body;
        f.uv = white.uv();
        f.texture = white.texture;
        return f;
    }
    const SpriteMeta meta = GetSpriteMeta(sprite.get());
    // 100 pixels per unit gives 1, 200 gives 0.5. The floor avoids dividing by zero.
    const float k = 100.f / std::max(sprite->pixelsPerUnit, 1e-3f);  // local units per sprite pixel
    if (preserveAspect && type != Type::Sliced) {
        // Padding is left, bottom, right, top; what remains is the sprite's body.
        const float bw = sprite->rect.width - meta.padding.x - meta.padding.z;
        const float bh = sprite->rect.height - meta.padding.y - meta.padding.w;
        if (bw > 0 && bh > 0 && body.width > 0 && body.height > 0) {
            // The tighter axis decides. A 50x50 body in a 200x100 rect gets s = min(4, 2) = 2, so
            // 100x100.
            const float s = std::min(body.width / bw, body.height / bh);
            const float w = bw * s, h = bh * s;
            const Vector2 pivot = rectTransform().pivot();
            // The pivot shares out the spare space: with 100 spare and a pivot of 0.5, the body
            // moves 50 along.
            body = {body.x + (body.width - w) * pivot.x, body.y + (body.height - h) * pivot.y, w, h};
        }
    }
    // Sliced: the padding sits in the borders, at its own size. Otherwise the whole picture
    // stretches with the body, padding and all, so the body lands exactly on the rect.
    Vector2 unit(k, k);
    if (type != Type::Sliced) {
        const float bw = sprite->rect.width - meta.padding.x - meta.padding.z;
        const float bh = sprite->rect.height - meta.padding.y - meta.padding.w;
        // A 64-pixel sprite with 8 of padding on each side has a body of 48. On a 96-wide rect the
        // unit is 2, so the padding adds 16 per side and the drawn width is 128.
        if (bw > 0 && bh > 0) unit = {body.width / bw, body.height / bh};
    }
    f.rect = {body.x - meta.padding.x * unit.x, body.y - meta.padding.y * unit.y,
              body.width + (meta.padding.x + meta.padding.z) * unit.x,
              body.height + (meta.padding.y + meta.padding.w) * unit.y};
    f.uv = sprite->uvRect();
    f.texture = sprite->texture;
    const float tw = float(sprite->texture->width()), th = float(sprite->texture->height());
    const float multiplier = std::max(pixelsPerUnitMultiplier, 1e-3f);
    f.border = meta.border * (k / multiplier);
    // Divided by the texture's size, not the sprite's, because texture coordinates span the whole
    // texture.
    f.uvBorder = {meta.border.x / tw, meta.border.y / th, meta.border.z / tw, meta.border.w / th};
    return f;
}

void Image::SetNativeSize() {
    if (!sprite) return;
    const SpriteMeta meta = GetSpriteMeta(sprite.get());
    const float k = 100.f / std::max(sprite->pixelsPerUnit, 1e-3f);
    RectTransform& rt = rectTransform();
    // With both anchors at one point, the size delta is the size itself.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta({(sprite->rect.width - meta.padding.x - meta.padding.z) * k,
                     (sprite->rect.height - meta.padding.y - meta.padding.w) * k});
}

void Image::Populate(UIMeshWriter& out) {
    const Frame f = MakeFrame();
    // Nothing to draw, so the writer's texture is left alone too.
    if (f.rect.width <= 0 || f.rect.height <= 0) return;
    out.SetTexture(f.texture);
    switch (type) {
        case Type::Simple:
            PopulateSimple(out, f);
            break;
        case Type::Sliced:
            if (f.border == Vector4(0, 0, 0, 0))
                PopulateSimple(out, f);
            else
                PopulateSliced(out, f);
            break;
        case Type::Filled:
            PopulateFilled(out, f);
            break;
    }
}

void Image::PopulateSimple(UIMeshWriter& out, const Frame& f) {
    out.AddQuad({f.rect.x, f.rect.y}, {f.rect.xMax(), f.rect.yMax()}, {f.uv.x, f.uv.y},
                {f.uv.xMax(), f.uv.yMax()}, drawColor());
}

void Image::PopulateSliced(UIMeshWriter& out, const Frame& f) {
    const Rect& r = f.rect;
    Vector4 b = f.border;
    // Borders wider than the rect shrink together so the corners still meet.
    const float sx = b.x + b.z > r.width ? r.width / (b.x + b.z) : 1.f;
    const float sy = b.y + b.w > r.height ? r.height / (b.y + b.w) : 1.f;
    // Borders of 30 and 30 in a width of 40 scale by 2/3 to 20 each, leaving no middle column. The
    // texture cuts stay put, so the corners are squeezed rather than cropped.
    b.x *= sx, b.z *= sx, b.y *= sy, b.w *= sy;
    // Four cut lines per axis bound three strips; the same index picks the position and its
    // texture coordinate.
    const float xs[4] = {r.x, r.x + b.x, r.xMax() - b.z, r.xMax()};
    const float ys[4] = {r.y, r.y + b.y, r.yMax() - b.w, r.yMax()};
    const Rect& uv = f.uv;
    const float us[4] = {uv.x, uv.x + f.uvBorder.x, uv.xMax() - f.uvBorder.z, uv.xMax()};
    const float vs[4] = {uv.y, uv.y + f.uvBorder.y, uv.yMax() - f.uvBorder.w, uv.yMax()};
    const Color c = drawColor();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            // A side without a border, or a middle squeezed away, has no area.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            out.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, c);
        }
    }
}

void Image::PopulateFilled(UIMeshWriter& out, const Frame& f) {
    const float t = std::clamp(fillAmount, 0.f, 1.f);
    if (t <= 0) return;
    const Color c = drawColor();
    if (fillMethod == FillMethod::Radial360) {
        if (t >= 1)
            PopulateSimple(out, f);
        else
            PopulateRadial(out, f, c);
        return;
    }
    const bool vertical = fillMethod == FillMethod::Vertical;
    // 1 means right or top; other values fill from the left or bottom.
    const bool fromEnd = fillOrigin == 1;
    Vector2 p0(f.rect.x, f.rect.y), p1(f.rect.xMax(), f.rect.yMax());
    Vector2 u0(f.uv.x, f.uv.y), u1(f.uv.xMax(), f.uv.yMax());
    const int a = vertical ? 1 : 0;
    if (fromEnd) {
        // Position and texture are cut by the same fraction, so the picture is revealed, not
        // squashed. With t = 0.25 over x from 0 to 200, the quad starts at 150.
        p0[a] = p1[a] - (p1[a] - p0[a]) * t;
        u0[a] = u1[a] - (u1[a] - u0[a]) * t;
    } else {
        p1[a] = p0[a] + (p1[a] - p0[a]) * t;
        u1[a] = u0[a] + (u1[a] - u0[a]) * t;
    }
    out.AddQuad(p0, p1, u0, u1, c);
}

void Image::PopulateRadial(UIMeshWriter& out, const Frame& f, const Color& c) {
    // A fan from the centre to the rect's outline, swept from the origin edge; points on the
    // outline are found in the unit square so corners sit at 45-degree steps.
    static constexpr float START[4] = {270.f, 0.f, 90.f, 180.f};  // bottom, right, top, left
    const float start = START[std::clamp(fillOrigin, 0, 3)];
    // Angles grow counterclockwise with y up, so a clockwise fill has a negative sweep.
    const float sweep = 360.f * std::clamp(fillAmount, 0.f, 1.f) * (fillClockwise ? -1.f : 1.f);
    const Rect& r = f.rect;
    const Rect& uv = f.uv;
    auto place = [&](float degrees, Vector2& pos, Vector2& tex) {
        const float rad = degrees * math::DEG2RAD;
        Vector2 d(std::cos(rad), std::sin(rad));
        // Dividing by the larger component pushes the direction out to the square's edge: 45
        // degrees becomes (1, 1), which lands on the corner.
        d /= std::max(std::abs(d.x), std::abs(d.y));
        const Vector2 n = d * 0.5f + Vector2(0.5f);  // 0..1 across the rect
        pos = {r.x + n.x * r.width, r.y + n.y * r.height};
        tex = {uv.x + n.x * uv.width, uv.y + n.y * uv.height};
    };
    std::vector<float> angles{start};
    const float dir = sweep < 0 ? -1.f : 1.f;
    // Corners strictly inside the sweep, in sweep order.
    float corner = dir > 0 ? std::floor((start - 45.f) / 90.f) * 90.f + 135.f
                           : std::ceil((start - 45.f) / 90.f) * 90.f - 45.f;
    // Half a clockwise turn from the bottom goes from 270 to 90: the corners at 225 and 135 are
    // added, and 45 lies past the end. Without them the fan would cut straight across the corners.
    for (; (corner - start) * dir < std::abs(sweep); corner += 90.f * dir)
        if ((corner - start) * dir > 0) angles.push_back(corner);
    angles.push_back(start + sweep);
    Vector2 pos, tex;
    const uint32_t centre = out.AddVertex({r.x + r.width * 0.5f, r.y + r.height * 0.5f},
                                          {uv.x + uv.width * 0.5f, uv.y + uv.height * 0.5f}, c);
    place(angles[0], pos, tex);
    uint32_t prev = out.AddVertex(pos, tex, c);
    for (size_t i = 1; i < angles.size(); ++i) {
        place(angles[i], pos, tex);
        const uint32_t next = out.AddVertex(pos, tex, c);
        // The order is swapped with the direction, so both sweeps give triangles of the same
        // winding.
        if (dir < 0)
            out.AddTriangle(centre, prev, next);
        else
            out.AddTriangle(centre, next, prev);
        prev = next;
    }
}

}  // namespace engine
