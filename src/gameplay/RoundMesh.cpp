/*
 * Tests whether a mesh can pass for a sphere about its origin. Radius takes the mean vertex
 * distance as the candidate radius, then OnSphere, Closed and Fine must each accept it. These
 * helpers do no input checks of their own: they rely on Radius having turned away empty or invalid
 * meshes and a zero radius.
 */
#include "gameplay/RoundMesh.h"

#include <cmath>

#include "engine/core/Math.h"

namespace {

using engine::Vector3;

float MeanRadius(const std::vector<Vector3>& positions) {
    double sum = 0.0;
    for (const Vector3& p : positions) sum += double(glm::length(p));
    return float(sum / double(positions.size()));
}

// With radius 0.5 a vertex passes between 0.495 and 0.505. The 0.99 cosine allows a normal to lean
// about 8 degrees; vertices without a normal skip that test.
bool OnSphere(const engine::Mesh& mesh, float radius) {
    const float slack = RoundMesh::RADIUS_TOLERANCE * radius;
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vector3& p = mesh.positions[i];
        if (std::fabs(glm::length(p) - radius) > slack) return false;
        // Flat-shaded facets carry face normals: they would not look like the impostor.
        if (i < mesh.normals.size() && glm::dot(glm::normalize(mesh.normals[i]), p / radius) < 0.99f)
            return false;
    }
    return true;
}

// A hemisphere or a band also has every vertex on the sphere: the bounds tell them apart.
bool Closed(const engine::Mesh& mesh, float radius) {
    const engine::Bounds& b = mesh.bounds();
    const Vector3 e = b.extents(), c = b.center();
    // A hemisphere of radius 1 has an extent of 0.5 along its axis, far outside the 0.02 allowed,
    // and so fails.
    const float slack = 2.f * RoundMesh::RADIUS_TOLERANCE * radius;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(e[axis] - radius) > slack || std::fabs(c[axis]) > slack) return false;
    }
    return true;
}

bool Fine(const engine::Mesh& mesh, float radius) {
    const float half = 0.5f * engine::math::DEG2RAD * RoundMesh::MAX_EDGE_DEGREES;
    // The chord of a 35 degree arc is 2r sin(17.5°), about 0.60r. Squared lengths are compared to
    // avoid a root per edge.
    const float maxChord = 2.f * radius * std::sin(half);
    const float maxSquared = maxChord * maxChord;
    const auto& idx = mesh.indices;
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            const Vector3 d =
                mesh.positions[idx[t + size_t(k)]] - mesh.positions[idx[t + size_t((k + 1) % 3)]];
            if (glm::dot(d, d) > maxSquared) return false;
        }
    }
    return true;
}

}  // namespace

float RoundMesh::Radius(const engine::Mesh& mesh) {
    if (mesh.positions.empty() || mesh.indices.size() < 3 || !mesh.IsValid()) return 0.f;
    const float radius = MeanRadius(mesh.positions);
    if (radius <= 0.f) return 0.f;
    return OnSphere(mesh, radius) && Closed(mesh, radius) && Fine(mesh, radius) ? radius : 0.f;
}
