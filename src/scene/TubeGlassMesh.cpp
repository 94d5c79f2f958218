// The glass mesh of a tube: inner and outer walls, the rim, the thick floor and the ledges.
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshFactory.h"
#include "engine/render/MeshWriter.h"
#include "scene/TubeGeometry.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float SHARP_TURN = 0.7f;  // radians: corners turning more stay sharp, gentler ones are smoothed

/// A vertical line of wall vertices; sharp corners get two, one per face.
struct Column {
    size_t k;
    Vector2 normal;
    float u;
};

}  // namespace

engine::MeshPtr TubeGeometry::GlassMesh() const {
    engine::MeshWriter w("Tube");
    const size_t n = m_Section.size();
    std::vector<Column> cols;
    // in[k] is the column where the face before corner k ends, out[k] the one where the face after
    // it starts. They differ only at a sharp corner.
    std::vector<size_t> in(n), out(n);
    float perimeter = 0.f;
    std::vector<float> along(n, 0.f);
    for (size_t k = 0; k < n; ++k) {
        along[k] = perimeter;
        perimeter += glm::distance(m_Section[k], m_Section[(k + 1) % n]);
    }
    for (size_t k = 0; k < n; ++k) {
        const Vector2 before = EdgeNormal(k + n - 1), after = EdgeNormal(k);
        const float u = along[k] / perimeter;
        // Rounding can push the product of two unit vectors just past 1, where acos has no value,
        // hence the clamp.
        if (std::acos(std::clamp(glm::dot(before, after), -1.f, 1.f)) > SHARP_TURN) {
            in[k] = cols.size();
            cols.push_back({k, before, u});
            out[k] = cols.size();
            cols.push_back({k, after, u});
        } else {
            in[k] = out[k] = cols.size();
            cols.push_back({k, glm::normalize(before + after), u});
        }
    }

    const float glass = m_Desc.glassThickness;
    const float height = rimY();
    auto surface = [&](bool outer) {
        constexpr size_t NO_SLOPE = ~size_t(0);
        std::vector<std::pair<Ring, size_t>> rings;  // a ring and its index for the slope
        // When the lowest ring is above the table, the outer wall goes on straight down to 0,
        // around the thick floor; the inner wall ends at that ring.
        if (outer && m_Rings.front().y > 0.f)
            rings.push_back({Ring{0.f, m_Rings.front().scale, m_Rings.front().offset}, NO_SLOPE});
        for (size_t i = 0; i < m_Rings.size(); ++i) rings.push_back({m_Rings[i], i});
        std::vector<std::vector<uint32_t>> idx;
        for (const auto& [ring, slopeIndex] : rings) {
            Ring grown = ring;
            // A ring's scale is a half size, so a side lying at 1 in the section moves out by
            // exactly the glass thickness.
            if (outer) grown.scale += Vector2(glass);
            idx.emplace_back();
            for (const Column& c : cols) {
                const Vector2 p = Point(grown, c.k);
                const Vector2 slope = slopeIndex == NO_SLOPE ? Vector2(0.f) : Slope(slopeIndex, c.k);
                // Makes the normal square to a leaning wall: one that widens by 0.2 per unit of
                // height gets (1, -0.2, 0) before normalizing, so it faces slightly down outside
                // and, once flipped, slightly up inside.
                Vector3 normal = glm::normalize(Vector3(c.normal.x, -glm::dot(slope, c.normal), c.normal.y));
                if (!outer) normal = -normal;
                idx.back().push_back(w.Vertex({p.x, ring.y, p.y}, normal, {c.u, ring.y / height}));
            }
        }
        for (size_t r = 0; r + 1 < idx.size(); ++r) {
            for (size_t k = 0; k < n; ++k) {
                const size_t a = out[k], b = in[(k + 1) % n];
                w.Quad(idx[r][a], idx[r][b], idx[r + 1][b], idx[r + 1][a]);
            }
        }
    };
    surface(false);
    surface(true);

    // The rim joins the inner and outer top edges.
    const Ring& top = m_Rings.back();
    Ring topOuter = top;
    topOuter.scale += Vector2(glass);
    std::vector<uint32_t> rimIn, rimOut;
    for (size_t k = 0; k < n; ++k) {
        const Vector2 a = Point(top, k), b = Point(topOuter, k);
        // The rim has its own vertices facing up; sharing those of the walls would shade its edges
        // as if they were rounded.
        rimIn.push_back(w.Vertex({a.x, top.y, a.y}, {0, 1, 0}, {0.f, 1.f}));
        rimOut.push_back(w.Vertex({b.x, top.y, b.y}, {0, 1, 0}, {1.f, 1.f}));
    }
    for (size_t k = 0; k < n; ++k) w.Quad(rimIn[k], rimIn[(k + 1) % n], rimOut[(k + 1) % n], rimOut[k]);

    w.Cap(OutlineAt(floorY()), floorY(), {0, 1, 0});
    // The underside takes the lowest ring's outer size, as the foot of the outer wall does, so
    // their edges meet.
    Ring base = m_Rings.front();
    base.scale += Vector2(glass);
    std::vector<Vector2> bottom;
    for (size_t k = 0; k < n; ++k) bottom.push_back(Point(base, k));
    w.Cap(bottom, 0.f, {0, -1, 0});

    for (const TubeLedgeDesc& ledge : m_Desc.ledges) {
        const engine::CompoundCollider::Box b = LedgeBox(ledge);
        // Drawn only where it shows inside the glass.
        Vector3 size = b.size;
        // LedgeBox runs half a wall thickness past the inner face. That part is cut off and the
        // centre moves in by half the cut: with wall 0.1, length 0.45 becomes 0.4 and a middle at
        // 0.825 becomes 0.8, so the ledge ends at the face, at 1.
        size.x -= 0.5f * m_Desc.wallThickness;
        const Vector3 inward = b.rotation * Vector3(-0.25f * m_Desc.wallThickness, 0.f, 0.f);
        const engine::Matrix4x4 m =
            glm::translate(engine::Matrix4x4(1.f), b.center + inward) * glm::mat4_cast(b.rotation);
        w.Add(*engine::MeshFactory::Box(size), m);
    }
    return w.Finish();
}
