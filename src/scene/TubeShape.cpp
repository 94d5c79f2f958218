// The glass tube: walls of a given thickness around a 2D section, open at the top.
#include <algorithm>
#include <cmath>

#include "scene/TubeShape.h"

#include "engine/render/MeshWriter.h"

using engine::MeshPtr;
using engine::MeshWriter;
using engine::Vector2;
using engine::Vector3;

namespace {

// Shoelace sum, positive when the points run counter-clockwise in x/z. The unit square (0,0),
// (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 and gives 1.
float SignedArea(const std::vector<Vector2>& p) {
    float a = 0.f;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return 0.5f * a;
}

/// Outward normal of edge i (section counter-clockwise in x, z).
Vector2 EdgeNormal(const std::vector<Vector2>& p, size_t i) {
    const Vector2 e = p[(i + 1) % p.size()] - p[i];
    // A quarter turn clockwise: the edge direction (1, 0) along the bottom of a square gives (0,
    // -1). Neighbouring points must differ, since a zero-length edge has no direction.
    return glm::normalize(Vector2(e.y, -e.x));
}

// Moves each corner inward along the mitre of its two edges, keeping the point count and order
// that Rim pairs up by index. At a square corner cosHalf is 0.707, so a distance of 0.08 becomes a
// step of 0.113, which is 0.08 along each axis.
std::vector<Vector2> Inset(const std::vector<Vector2>& p, float distance) {
    std::vector<Vector2> out(p.size());
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = EdgeNormal(p, (i + n - 1) % n), b = EdgeNormal(p, i);
        const Vector2 m = glm::normalize(a + b);
        // The lower bound of 0.2 limits the step to five times the distance at very sharp corners.
        const float cosHalf = std::max(glm::dot(m, b), 0.2f);
        out[i] = p[i] - m * (distance / cosHalf);
    }
    return out;
}

/// Normal used at vertex i of edge `edge`: smoothed with the neighbour edge when the corner
/// is gentle, the edge's own otherwise.
Vector3 WallNormal(const std::vector<Vector2>& p, size_t vertex, size_t edge) {
    const size_t n = p.size();
    // Vertex i starts edge i, so its other edge is the one before; an end vertex looks to the one
    // after.
    const size_t other = vertex == edge ? (edge + n - 1) % n : (edge + 1) % n;
    const Vector2 own = EdgeNormal(p, edge), nb = EdgeNormal(p, other);
    // 0.82 is the cosine of about 35 degrees: a regular 12-sided section turns 30 at each corner
    // and looks round, an 8-sided one turns 45 and keeps its facets.
    const Vector2 use = glm::dot(own, nb) > 0.82f ? glm::normalize(own + nb) : own;
    return {use.x, 0.f, use.y};
}

void Wall(MeshWriter& w, const std::vector<Vector2>& p, float y0, float y1, float side) {
    const size_t n = p.size();
    float perimeter = 0.f;
    for (size_t i = 0; i < n; ++i) perimeter += glm::length(p[(i + 1) % n] - p[i]);
    float run = 0.f;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const float u0 = run / perimeter;
        run += glm::length(p[j] - p[i]);
        const float u1 = run / perimeter;
        // Edges share no vertices, because a sharp corner needs a different normal on either side.
        const Vector3 ni = WallNormal(p, i, i) * side, nj = WallNormal(p, j, i) * side;
        const uint32_t a = w.Vertex({p[i].x, y0, p[i].y}, ni, {u0, 0});
        const uint32_t b = w.Vertex({p[j].x, y0, p[j].y}, nj, {u1, 0});
        const uint32_t c = w.Vertex({p[j].x, y1, p[j].y}, nj, {u1, 1});
        const uint32_t d = w.Vertex({p[i].x, y1, p[i].y}, ni, {u0, 1});
        w.Quad(a, b, c, d);
    }
}

void Rim(MeshWriter& w, const std::vector<Vector2>& outer, const std::vector<Vector2>& inner, float y,
         float ny) {
    const size_t n = outer.size();
    const Vector3 nrm(0, ny, 0);
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        w.Quad(w.Vertex({outer[i].x, y, outer[i].y}, nrm, {0, 0}),
               w.Vertex({outer[j].x, y, outer[j].y}, nrm, {1, 0}),
               w.Vertex({inner[j].x, y, inner[j].y}, nrm, {1, 1}),
               w.Vertex({inner[i].x, y, inner[i].y}, nrm, {0, 1}));
    }
}

}  // namespace

MeshPtr TubeShape::Mesh() const {
    const TubeShape& shape = *this;
    MeshWriter w("Tube");
    if (shape.section.size() < 3 || shape.height <= 0.f) return w.Finish();
    std::vector<Vector2> outer = shape.section;
    // EdgeNormal points outward only on a counter-clockwise section; on a clockwise one Inset
    // would push the inner wall outside the outer one.
    if (SignedArea(outer) < 0.f) std::reverse(outer.begin(), outer.end());
    const float t = std::max(shape.wallThickness, 1e-4f);
    const std::vector<Vector2> inner = Inset(outer, t);
    // At most half the height, so a low tube stays hollow: height 0.1 with the default 0.08 puts
    // the floor's top at 0.05.
    const float floorTop = shape.floor ? std::clamp(shape.floorThickness, 1e-4f, shape.height * 0.5f) : 0.f;

    Wall(w, outer, 0.f, shape.height, 1.f);
    Wall(w, inner, floorTop, shape.height, -1.f);
    Rim(w, outer, inner, shape.height, 1.f);
    if (shape.floor) {
        w.Cap(outer, 0.f, {0, -1, 0});
        w.Cap(inner, floorTop, {0, 1, 0});
    } else {
        Rim(w, outer, inner, 0.f, -1.f);
    }
    return w.Finish();
}
