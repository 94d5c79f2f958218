/*
 * Generates primitive meshes and 2D outlines from sines and cosines. The mesh generators add
 * vertices to a MeshWriter, join them into triangles and end with Finish, which sets the bounds.
 * The writer turns each triangle to match its vertex normals, so correct normals, not corner
 * order, keep surfaces facing outwards. Segment counts that are too small are raised to a usable
 * minimum.
 */
#include "engine/render/MeshFactory.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshWriter.h"

namespace engine {

using math::PI;

MeshPtr MeshFactory::Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    MeshWriter w("Sphere");
    for (int i = 0; i <= rings; ++i) {
        const float theta = PI * float(i) / float(rings);
        // Each ring has segments + 1 vertices: the last repeats the first position with u = 1
        // instead of 0, so the texture does not run backwards across the seam.
        for (int j = 0; j <= segments; ++j) {
            const float phi = 2.f * PI * float(j) / float(segments);
            Vector3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            w.Vertex(n * radius, n, {float(j) / float(segments), 1.f - float(i) / float(rings)});
        }
    }
    const int row = segments + 1;
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < segments; ++j) {
            const uint32_t a = uint32_t(i * row + j), b = a + 1, c = a + uint32_t(row), d = c + 1;
            // All vertices of a pole ring meet in one point, so a triangle with two corners there
            // has no area and is skipped. 32 segments and 16 rings give 960 triangles instead of
            // 1024.
            if (i != 0) w.Triangle(a, b, c);
            if (i != rings - 1) w.Triangle(b, d, c);
        }
    }
    return w.Finish();
}

MeshPtr MeshFactory::Torus(float majorRadius, float minorRadius, int segments, int sides) {
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    MeshWriter w("Torus");
    for (int i = 0; i <= segments; ++i) {
        const float u = 2.f * PI * float(i) / float(segments);
        for (int j = 0; j <= sides; ++j) {
            const float v = 2.f * PI * float(j) / float(sides);
            Vector3 n(std::cos(v) * std::cos(u), std::sin(v), std::cos(v) * std::sin(u));
            Vector3 c(majorRadius * std::cos(u), 0, majorRadius * std::sin(u));
            w.Vertex(c + n * minorRadius, n, {float(i) / float(segments), float(j) / float(sides)});
        }
    }
    const int row = sides + 1;
    for (int i = 0; i < segments; ++i) {
        for (int j = 0; j < sides; ++j) {
            const uint32_t a = uint32_t(i * row + j);
            w.Quad(a, a + 1, a + uint32_t(row) + 1, a + uint32_t(row));
        }
    }
    return w.Finish();
}

MeshPtr MeshFactory::Box(const Vector3& size) {
    MeshWriter w("Box");
    const Vector3 h = size * 0.5f;
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.f, -1.f}) {
            const Vector3 n = axes[axis] * sign;
            // Multiplying a unit axis by h keeps just that axis's half size. For size (2, 4, 6)
            // and the -x face, c is (-1, 0, 0), du (0, 2, 0) and dv (0, 0, 3).
            const Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            const Vector3 c = n * h;
            const Vector3 du = u * h, dv = v * h;
            w.FlatQuad(c - du - dv, c + du - dv, c + du + dv, c - du + dv, n);
        }
    }
    return w.Finish();
}

MeshPtr MeshFactory::Quad(float width, float height) {
    MeshWriter w("Quad");
    const float x = width * 0.5f, y = height * 0.5f;
    const Vector3 n(0, 0, -1);
    uint32_t a = w.Vertex({-x, -y, 0}, n, {0, 0});
    uint32_t b = w.Vertex({x, -y, 0}, n, {1, 0});
    uint32_t c = w.Vertex({x, y, 0}, n, {1, 1});
    uint32_t d = w.Vertex({-x, y, 0}, n, {0, 1});
    w.Quad(a, b, c, d);
    return w.Finish();
}

MeshPtr MeshFactory::Cylinder(float radius, float height, int segments, bool caps) {
    segments = std::max(segments, 3);
    MeshWriter w("Cylinder");
    const uint32_t base = uint32_t(w.mesh().vertexCount());
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.f * PI * float(i) / float(segments);
        const Vector3 n(std::cos(a), 0, std::sin(a));
        const float u = float(i) / float(segments);
        // Bottom and top vertices alternate, so column i owns indices base + 2i and base + 2i + 1,
        // which the quads below rely on.
        w.Vertex(n * radius, n, {u, 0});
        w.Vertex(n * radius + Vector3(0, height, 0), n, {u, 1});
    }
    for (int i = 0; i < segments; ++i) {
        const uint32_t a = base + uint32_t(2 * i);
        w.Quad(a, a + 2, a + 3, a + 1);
    }
    if (caps) {
        // Caps get their own vertices with vertical normals, which keeps the rim a hard edge. The
        // ring uses the wall's angles, so the outlines meet.
        const auto ring = CircleSection(radius, segments);
        w.Cap(ring, 0.f, {0, -1, 0});
        w.Cap(ring, height, {0, 1, 0});
    }
    return w.Finish();
}

MeshPtr MeshFactory::Cone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    MeshWriter w("Cone");
    // Upward part of the side normal for a horizontal part of 1. Radius 0.5 and height 1 give 0.5,
    // and (1, 0.5) is perpendicular to the side's direction (-0.5, 1).
    const float slope = radius / height;
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2.f * PI * float(i) / float(segments);
        const float a1 = 2.f * PI * float(i + 1) / float(segments);
        const float am = 0.5f * (a0 + a1);
        auto normal = [&](float a) { return glm::normalize(Vector3(std::cos(a), slope, std::sin(a))); };
        uint32_t p0 = w.Vertex({radius * std::cos(a0), 0, radius * std::sin(a0)}, normal(a0),
                               {float(i) / float(segments), 0});
        uint32_t p1 = w.Vertex({radius * std::cos(a1), 0, radius * std::sin(a1)}, normal(a1),
                               {float(i + 1) / float(segments), 0});
        // Each segment has its own tip vertex, because a shared one could hold just one normal for
        // all directions.
        uint32_t tip = w.Vertex({0, height, 0}, normal(am), {(float(i) + 0.5f) / float(segments), 1});
        w.Triangle(p0, p1, tip);
    }
    w.Cap(CircleSection(radius, segments), 0.f, {0, -1, 0});
    return w.Finish();
}

std::vector<Vector2> MeshFactory::CircleSection(float radius, int sides) {
    sides = std::max(sides, 3);
    std::vector<Vector2> out;
    out.reserve(size_t(sides));
    for (int i = 0; i < sides; ++i) {
        const float a = 2.f * PI * float(i) / float(sides);
        out.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return out;
}

std::vector<Vector2> MeshFactory::RoundedRectSection(float width, float depth, float cornerRadius,
                                                     int cornerSides) {
    // A radius above half the shorter side would make the arcs overlap. For 2 by 1 with radius
    // 0.8, r becomes 0.5, hx 0.5 and hz 0.
    const float r = std::clamp(cornerRadius, 0.f, 0.5f * std::min(width, depth));
    const float hx = 0.5f * width - r, hz = 0.5f * depth - r;
    const Vector2 centres[4] = {{hx, hz}, {-hx, hz}, {-hx, -hz}, {hx, -hz}};
    std::vector<Vector2> out;
    cornerSides = std::max(cornerSides, 1);
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= cornerSides; ++i) {
            // Corner c sweeps from c * 90 to (c + 1) * 90 degrees, so centres must stay in that
            // quadrant order. Each corner gives cornerSides + 1 points, 28 in all for 6.
            const float a = (float(c) + float(i) / float(cornerSides)) * 0.5f * PI;
            out.push_back(centres[c] + r * Vector2(std::cos(a), std::sin(a)));
        }
    }
    return out;
}

}  // namespace engine
