#pragma once
// Checks every generated mesh must pass, shared by the engine's primitives and the game's shapes.
#include <cstddef>

#include "engine/render/Mesh.h"

namespace test {

/// Triangles that do not face the way their vertex normals point (front faces go outwards).
inline int MisWoundTriangles(const engine::Mesh& m) {
    int bad = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
        const engine::Vector3 face =
            glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        if (glm::length(face) < 1e-9f) continue;
        if (glm::dot(face, m.normals[a] + m.normals[b] + m.normals[c]) <= 0.f) ++bad;
    }
    return bad;
}

}  // namespace test
