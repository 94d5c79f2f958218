/*
 * Turns a tube description into the outlines and boxes that the collider and the glass are built
 * from. The constructor scales the section to a half size of 1 and moves the real size into the
 * rings, so a corner is a ring's offset plus section times scale. Heights between rings are
 * interpolated; beyond them the nearest end ring counts. ColliderBoxes collects walls, floor and
 * ledges in that order. After construction the methods only read, so they can be called in any
 * order.
 */
#include "scene/TubeGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshFactory.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using Box = engine::CompoundCollider::Box;

namespace {

constexpr float PI = engine::math::PI;
/// Wall boxes reach this far past their face's edges so that the rounded box margins leave
/// no notch where two walls meet (safe outward for the convex sections used here).
constexpr float WALL_OVERLAP = 0.06f;

std::vector<Vector2> MakeSection(const TubeSectionDesc& s) {
    std::vector<Vector2> pts;
    const Vector2 half(0.5f * s.width, 0.5f * s.depth);
    if (s.shape == TubeSectionDesc::Shape::Rect && s.corner >= 0.01f) {
        pts = engine::MeshFactory::RoundedRectSection(s.width, s.depth, s.corner, 4);
    } else if (s.shape == TubeSectionDesc::Shape::Rect) {
        pts = {{half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}};
    } else {
        const int n = s.sides;
        // Only a polygon is turned. The corners lie on an ellipse, so four sides with width 2
        // turned by 45 degrees reach only x = 0.707; the constructor therefore has to measure the
        // extents.
        const float start =
            s.shape == TubeSectionDesc::Shape::Polygon ? s.rotation * engine::math::DEG2RAD : 0.f;
        for (int k = 0; k < n; ++k) {
            const float a = start + 2.f * PI * float(k) / float(n);
            pts.emplace_back(half.x * std::cos(a), half.y * std::sin(a));
        }
    }
    // Drop repeated points (a corner radius equal to half a side makes them).
    std::vector<Vector2> out;
    // A repeated point would be an edge of length 0, and EdgeNormal and AddWallBoxes would
    // normalize a zero vector. The outline is closed, so its last point is checked against the
    // first too.
    for (const Vector2& p : pts) {
        if (out.empty() || glm::distance(out.back(), p) > 1e-4f) out.push_back(p);
    }
    while (out.size() > 3 && glm::distance(out.front(), out.back()) <= 1e-4f) out.pop_back();
    return out;
}

Quaternion FromBasis(const Vector3& x, const Vector3& y, const Vector3& z) {
    return glm::quat_cast(glm::mat3(x, y, z));
}

}  // namespace

TubeGeometry::TubeGeometry(const TubeDesc& desc) : m_Desc(desc), m_Section(MakeSection(desc.section)) {
    float area = 0.f;
    Vector2 half(0.f);
    for (size_t k = 0; k < m_Section.size(); ++k) {
        const Vector2& a = m_Section[k];
        const Vector2& b = m_Section[(k + 1) % m_Section.size()];
        // Summed over the edges this is twice the signed area, positive for a counter-clockwise
        // section.
        area += a.x * b.y - b.x * a.y;
        half = glm::max(half, glm::abs(a));
    }
    m_Winding = area >= 0.f ? 1.f : -1.f;
    // Has to run before the section is rescaled below. With width 2 and depth 1, corner (1, 0.5)
    // becomes (0.5, 0.5) here and (1, 1) in m_Section; a ring of scale 1 holds (1, 0.5), so Point
    // returns the authored corner.
    for (const Vector2& p : m_Section) m_Unit.push_back(p / (2.f * half));
    for (const TubeRingDesc& r : desc.rings) {
        m_Rings.push_back(
            {desc.floor + r.y, Vector2(r.scaleX, r.scaleZ) * half, Vector2(r.offsetX, r.offsetZ)});
    }
    // From here on a ring's scale is its half size, the section its unit outline x 2.
    for (Vector2& p : m_Section) p /= half;
}

Vector2 TubeGeometry::Point(const Ring& ring, size_t k) const {
    return ring.offset + m_Section[k % m_Section.size()] * ring.scale;
}

// Needs the rings from the bottom up. A pair is reached only when y is above its lower ring, so a
// match never divides by 0. Half sizes 1 at height 1 and 2 at height 3 give 1.25 at height 1.5 (t
// = 0.25).
TubeGeometry::Ring TubeGeometry::RingAt(float y) const {
    if (y <= m_Rings.front().y) return m_Rings.front();
    for (size_t i = 1; i < m_Rings.size(); ++i) {
        const Ring& a = m_Rings[i - 1];
        const Ring& b = m_Rings[i];
        if (y <= b.y) {
            const float t = (y - a.y) / (b.y - a.y);
            return {y, glm::mix(a.scale, b.scale, t), glm::mix(a.offset, b.offset, t)};
        }
    }
    return m_Rings.back();
}

TubeGeometry::Frame TubeGeometry::FrameAt(float y) const {
    const Ring r = RingAt(y);
    return {r.offset, r.scale};
}

std::vector<Vector2> TubeGeometry::OutlineAt(float y) const {
    const Ring r = RingAt(y);
    std::vector<Vector2> out;
    for (size_t k = 0; k < m_Section.size(); ++k) out.push_back(Point(r, k));
    return out;
}

Vector3 TubeGeometry::RimCenter() const {
    const Ring& top = m_Rings.back();
    return {top.offset.x, top.y, top.offset.y};
}

Vector2 TubeGeometry::MaxHalfSize() const {
    Vector2 m(0.f);
    for (const Ring& r : m_Rings) m = glm::max(m, r.scale);
    return m;
}

// The edge turned a quarter to the right, which points out of a counter-clockwise section;
// m_Winding flips it for a clockwise one. Edge (1, -1) to (1, 1) gives (1, 0).
Vector2 TubeGeometry::EdgeNormal(size_t k) const {
    const Vector2 e = m_Section[(k + 1) % m_Section.size()] - m_Section[k % m_Section.size()];
    return glm::normalize(Vector2(e.y, -e.x) * m_Winding);
}

Vector2 TubeGeometry::Slope(size_t ring, size_t k) const {
    Vector2 sum(0.f);
    int n = 0;
    for (int seg : {int(ring) - 1, int(ring)}) {
        if (seg < 0 || size_t(seg) + 1 >= m_Rings.size()) continue;
        const Ring& a = m_Rings[size_t(seg)];
        const Ring& b = m_Rings[size_t(seg) + 1];
        sum += (Point(b, k) - Point(a, k)) / (b.y - a.y);
        ++n;
    }
    return n ? sum / float(n) : sum;
}

std::vector<Box> TubeGeometry::ColliderBoxes() const {
    std::vector<Box> boxes;
    AddWallBoxes(boxes);
    const Ring& base = m_Rings.front();
    Vector2 lo(1e9f), hi(-1e9f);
    for (size_t k = 0; k < m_Section.size(); ++k) {
        lo = glm::min(lo, Point(base, k));
        hi = glm::max(hi, Point(base, k));
    }
    const float t = m_Desc.floorThickness;
    // The walls stand outside the outline, so the slab is widened by their thickness on both sides
    // to reach under them.
    const Vector2 size = hi - lo + Vector2(2.f * m_Desc.wallThickness);
    const Vector2 mid = 0.5f * (lo + hi);
    boxes.push_back({Vector3(mid.x, m_Desc.floor - 0.5f * t, mid.y), Vector3(size.x, t, size.y),
                     engine::math::Identity()});
    AddLedgeBoxes(boxes);
    return boxes;
}

void TubeGeometry::AddWallBoxes(std::vector<Box>& out) const {
    const float thick = m_Desc.wallThickness;
    for (size_t i = 0; i + 1 < m_Rings.size(); ++i) {
        const Ring& a = m_Rings[i];
        const Ring& b = m_Rings[i + 1];
        for (size_t k = 0; k < m_Section.size(); ++k) {
            const Vector2 a0 = Point(a, k), a1 = Point(a, k + 1), b0 = Point(b, k), b1 = Point(b, k + 1);
            const Vector3 A0(a0.x, a.y, a0.y), A1(a1.x, a.y, a1.y), B0(b0.x, b.y, b0.y), B1(b1.x, b.y, b1.y);
            const Vector3 t = glm::normalize((A1 - A0) + (B1 - B0));
            const Vector3 slant = 0.5f * (B0 + B1) - 0.5f * (A0 + A1);
            Vector3 n = glm::normalize(glm::cross(t, slant));
            const Vector2 outward = EdgeNormal(k);
            if (n.x * outward.x + n.z * outward.y < 0.f) n = -n;
            // Computed after n has its final sign, so that t, u and n are right-handed either way;
            // FromBasis can't express a mirrored basis.
            const Vector3 u = glm::cross(n, t);
            // Covers faces that taper or lean sideways: edges of 1 and 1.2 whose middles lie 0.1
            // apart along t need 1.3.
            const float width =
                std::max(glm::length(A1 - A0), glm::length(B1 - B0)) + std::abs(glm::dot(slant, t));
            const float height = std::abs(glm::dot(slant, u));
            // Shifted out by half the thickness, so the inner side of the box lies on the outline
            // and the opening keeps its size.
            const Vector3 centre = 0.25f * (A0 + A1 + B0 + B1) + n * (0.5f * thick);
            out.push_back({centre, Vector3(width + 2.f * WALL_OVERLAP, height + 2.f * WALL_OVERLAP, thick),
                           FromBasis(t, u, n)});
        }
    }
}

Box TubeGeometry::LedgeBox(const TubeLedgeDesc& ledge) const {
    const float top = m_Desc.floor + ledge.y;
    const Ring ring = RingAt(top);
    const float a = ledge.angle * engine::math::DEG2RAD;
    const Vector2 dir(std::cos(a), std::sin(a));
    // Where a ray from the axis in `dir` meets the wall.
    float reach = 0.f;
    // Solves p + w * e = s * dir for each edge; a hit lies ahead of the axis (s) and within the
    // edge (w). The slack of 1e-4 keeps a ray through a corner from slipping between two edges,
    // and near-parallel edges are skipped because den is almost 0.
    for (size_t k = 0; k < m_Section.size(); ++k) {
        const Vector2 p = Point(ring, k) - ring.offset, q = Point(ring, k + 1) - ring.offset;
        const Vector2 e = q - p;
        const float den = dir.x * e.y - dir.y * e.x;
        if (std::abs(den) < 1e-6f) continue;
        const float s = (p.x * e.y - p.y * e.x) / den;      // along dir
        const float w = (p.x * dir.y - p.y * dir.x) / den;  // along the edge
        if (s > 0.f && w >= -1e-4f && w <= 1.f + 1e-4f) reach = std::max(reach, s);
    }
    // The box sinks half a wall thickness into the wall and keeps its full depth inside. Reach 1,
    // depth 0.4 and wall 0.1 give length 0.45 and middle 0.825, so it runs from 0.6 to 1.05.
    const float length = ledge.depth + 0.5f * m_Desc.wallThickness;
    const Vector2 mid = ring.offset + dir * (reach - ledge.depth + 0.5f * length);
    const float tilt = ledge.tilt * engine::math::DEG2RAD;
    const Vector3 radial(dir.x, 0.f, dir.y), up(0.f, 1.f, 0.f);
    // A positive tilt raises the wall end and lowers the inner one, as the box turns about its own
    // centre.
    const Vector3 x = glm::normalize(radial * std::cos(tilt) + up * std::sin(tilt));
    const Vector3 y = glm::normalize(-radial * std::sin(tilt) + up * std::cos(tilt));
    return {Vector3(mid.x, top - 0.5f * ledge.thickness, mid.y),
            Vector3(length, ledge.thickness, ledge.width), FromBasis(x, y, glm::cross(x, y))};
}

void TubeGeometry::AddLedgeBoxes(std::vector<Box>& out) const {
    for (const TubeLedgeDesc& ledge : m_Desc.ledges) out.push_back(LedgeBox(ledge));
}
