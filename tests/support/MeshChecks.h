#pragma once
// Checks every generated mesh must pass, shared by the engine's primitives and the game's shapes.
#include <gtest/gtest.h>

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

/// Present, valid, with triangles wound outwards, and `size` across (zero: any size).
inline void ExpectSoundMesh(const engine::MeshPtr& mesh, const engine::Vector3& size) {
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(mesh->IsValid());
    EXPECT_GT(mesh->triangleCount(), 0);
    EXPECT_EQ(MisWoundTriangles(*mesh), 0);
    if (size == engine::Vector3(0.f)) return;
    const engine::Vector3 got = mesh->bounds().max - mesh->bounds().min;
    EXPECT_NEAR(got.x, size.x, 0.02f);
    EXPECT_NEAR(got.y, size.y, 0.02f);
    EXPECT_NEAR(got.z, size.z, 0.02f);
}

}  // namespace test
