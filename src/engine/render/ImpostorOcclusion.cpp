#include "engine/render/ImpostorOcclusion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Depths closer than this are treated as a tie: the ball behind may still show.
constexpr float DEPTH_GAP = 1e-5f;

}  // namespace

void ImpostorOcclusion::Compute(const CameraView& view, const Rect& target,
                                const std::vector<BallInstance>& balls, Shape shape) {
    m_view = view;
    m_target = target;
    m_cols = std::max(0, int(std::ceil(target.width / CELL)));
    m_rows = std::max(0, int(std::ceil(target.height / CELL)));
    m_cells.assign(size_t(m_cols) * size_t(m_rows), 2.f);  // beyond the far plane
    // Footprints are measured in view units (world units across an orthographic view, the
    // tangent of the angle off its axis in perspective), where a ball is round even when
    // the target's pixels are not square to them.
    m_pixel = Vector2(2.f / std::max(view.proj[0][0] * target.width, 1e-6f),
                      2.f / std::max(view.proj[1][1] * target.height, 1e-6f));
    m_prints.resize(balls.size());
    m_order.resize(balls.size());
    for (size_t i = 0; i < balls.size(); ++i) {
        m_prints[i] = FootprintOf(balls[i], shape);
        m_order[i] = uint32_t(i);
    }
    // Only a ball whose nearest point is nearer can hide another: taking them nearest
    // first, every possible occluder is in the grid before the balls it could hide.
    std::sort(m_order.begin(), m_order.end(), [&](uint32_t a, uint32_t b) {
        return m_prints[a].zMin < m_prints[b].zMin || (m_prints[a].zMin == m_prints[b].zMin && a < b);
    });
    m_hidden.assign(balls.size(), false);
    m_hiddenCount = 0;
    for (uint32_t i : m_order) {
        const Footprint& f = m_prints[i];
        if (!f.valid) continue;  // drawn, but hides nothing
        if (Covered(f)) {
            m_hidden[i] = true;
            ++m_hiddenCount;
        } else {
            Occlude(f);
        }
    }
}

ImpostorOcclusion::Footprint ImpostorOcclusion::FootprintOf(const BallInstance& b, Shape shape) const {
    const CameraView& v = m_view;
    const Vector3 c(b.centreRadius);
    const float r = b.centreRadius.w;
    const Vector4 cc = v.viewProj * Vector4(c, 1.f);
    if (cc.w <= 1e-5f) return {};  // at or behind the eye
    Footprint f;
    f.centre = Vector2((cc.x / cc.w * 0.5f + 0.5f) * m_target.width * m_pixel.x,
                       (cc.y / cc.w * 0.5f + 0.5f) * m_target.height * m_pixel.y);
    // Margins: a pixel (and a half) of the coarser axis.
    const float px = std::max(m_pixel.x, m_pixel.y);
    // The impostor covers a pixel fully where its ray passes within sqrt(r^2 - r p) of the
    // centre (p: a pixel's size there), and draws at all within sqrt(r^2 + r p); a
    // shadow-map disc covers exactly its radius.
    const float pixel = shape == Shape::Disc
                            ? 0.f  // the whole disc, no partial pixels
                            : m_pixel.y * (v.orthographic ? 1.f : glm::dot(c - v.position, v.forward));
    const float mIn = std::sqrt(std::max(r * r - r * pixel, 0.f)), mOut = std::sqrt(r * r + r * pixel);
    if (v.orthographic) {  // its quad lies square to the view: one depth
        f.inner = mIn - px;
        f.outer = mOut + 1.5f * px;
        f.zMin = f.zMax = cc.z / cc.w;
        f.valid = true;
        return f;
    }
    const Vector3 toC = c - v.position;
    const float d = glm::length(toC);
    if (mOut >= 0.99f * d) return {};  // the eye nearly touches it
    const Vector3 dir = toC / d;
    const float cosPhi = std::clamp(glm::dot(dir, v.forward), -1.f, 1.f);
    const float phi = std::acos(cosPhi), aIn = std::asin(mIn / d), aOut = std::asin(mOut / d);
    if (phi + aOut >= 1.5f) return {};  // too far off the axis for these bounds
    // On the image plane an angle a spans at least a (and the disc's far side lies at
    // most tan(phi + a) - tan(phi) from its centre's image).
    f.inner = aIn - px;
    f.outer = std::tan(phi + aOut) - std::tan(phi) + 1.5f * px;
    // Its quad lies in the plane through the centre square to `dir`: over the drawn disc
    // there, depth is furthest apart along the view axis's share in that plane.
    Vector3 t = v.forward - dir * cosPhi;
    const float tl = glm::length(t);
    t = tl > 1e-6f ? t / tl : Vector3(0.f);
    const float reach = mOut * d / std::sqrt(d * d - mOut * mOut);
    f.zMin = 1e30f;
    f.zMax = -1e30f;
    for (float side : {-1.f, 1.f}) {
        const Vector4 p = v.viewProj * Vector4(c + t * (side * reach), 1.f);
        if (p.w <= 1e-5f) return {};
        f.zMin = std::min(f.zMin, p.z / p.w);
        f.zMax = std::max(f.zMax, p.z / p.w);
    }
    f.valid = true;
    return f;
}

bool ImpostorOcclusion::Covered(const Footprint& f) const {
    const float r2 = f.outer * f.outer;
    const Vector2 cell = m_pixel * float(CELL);
    const int x0 = std::max(0, int(std::floor((f.centre.x - f.outer) / cell.x)));
    const int y0 = std::max(0, int(std::floor((f.centre.y - f.outer) / cell.y)));
    const int x1 = std::min(m_cols - 1, int(std::floor((f.centre.x + f.outer) / cell.x)));
    const int y1 = std::min(m_rows - 1, int(std::floor((f.centre.y + f.outer) / cell.y)));
    for (int y = y0; y <= y1; ++y) {
        // The cell's nearest point to the centre, per axis.
        const float dy = std::max({float(y) * cell.y - f.centre.y, f.centre.y - float(y + 1) * cell.y, 0.f});
        for (int x = x0; x <= x1; ++x) {
            const float dx =
                std::max({float(x) * cell.x - f.centre.x, f.centre.x - float(x + 1) * cell.x, 0.f});
            if (dx * dx + dy * dy >= r2) continue;
            if (m_cells[size_t(y) * size_t(m_cols) + size_t(x)] >= f.zMin - DEPTH_GAP) return false;
        }
    }
    return true;
}

void ImpostorOcclusion::Occlude(const Footprint& f) {
    if (f.inner <= 0.f) return;
    const float r2 = f.inner * f.inner;
    const Vector2 cell = m_pixel * float(CELL);
    const int x0 = std::max(0, int(std::floor((f.centre.x - f.inner) / cell.x)));
    const int y0 = std::max(0, int(std::floor((f.centre.y - f.inner) / cell.y)));
    const int x1 = std::min(m_cols - 1, int(std::floor((f.centre.x + f.inner) / cell.x)));
    const int y1 = std::min(m_rows - 1, int(std::floor((f.centre.y + f.inner) / cell.y)));
    for (int y = y0; y <= y1; ++y) {
        // The cell's farthest corner from the centre, per axis.
        const float dy =
            std::max(std::abs(float(y) * cell.y - f.centre.y), std::abs(float(y + 1) * cell.y - f.centre.y));
        for (int x = x0; x <= x1; ++x) {
            const float dx = std::max(std::abs(float(x) * cell.x - f.centre.x),
                                      std::abs(float(x + 1) * cell.x - f.centre.x));
            if (dx * dx + dy * dy > r2) continue;
            float& cell = m_cells[size_t(y) * size_t(m_cols) + size_t(x)];
            cell = std::min(cell, f.zMax);
        }
    }
}

void ImpostorOcclusion::CoveredRects(std::vector<Rect>& out) const {
    out.clear();
    const auto covered = [&](int x, int y) { return m_cells[size_t(y) * size_t(m_cols) + size_t(x)] < 1.5f; };
    const float right = m_target.x + m_target.width, top = m_target.y + m_target.height;
    std::vector<size_t>& open = m_openRects;  // those reaching the row's bottom
    std::vector<size_t>& next = m_nextRects;  // and its top
    open.clear();
    for (int y = 0; y < m_rows; ++y) {
        const float y0 = m_target.y + float(y * CELL), y1 = std::min(y0 + float(CELL), top);
        next.clear();
        for (int x = 0; x < m_cols;) {
            if (!covered(x, y)) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < m_cols && covered(x, y)) ++x;
            const float x0 = m_target.x + float(first * CELL),
                        x1 = std::min(m_target.x + float(x * CELL), right);
            // The same span in the row below grows instead of a new rectangle.
            const auto below = std::find_if(open.begin(), open.end(),
                                            [&](size_t i) { return out[i].x == x0 && out[i].xMax() == x1; });
            if (below != open.end()) {
                out[*below].height = y1 - out[*below].y;
                next.push_back(*below);
            } else {
                next.push_back(out.size());
                out.emplace_back(x0, y0, x1 - x0, y1 - y0);
            }
        }
        open.swap(next);
    }
}

}  // namespace engine
