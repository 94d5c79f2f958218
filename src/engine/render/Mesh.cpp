/*
 * Stores vertex arrays that run in parallel, an index list, cached bounds and an identity. Copy
 * construction draws a fresh id, while assignment keeps the target's id and reports the new
 * content through MarkChanged. Clear and Append also mark the change, but the two Recalculate
 * methods don't, so code that edits the arrays by hand has to do so itself.
 */
#include "engine/render/Mesh.h"

#include <atomic>

namespace engine {
namespace {
uint64_t NextMeshId() {
    // Atomic, so meshes created on different threads can't draw the same id.
    static std::atomic<uint64_t> s_next{1};
    return s_next++;
}
}  // namespace

Mesh::Mesh() : m_id(NextMeshId()) {}

Mesh::Mesh(const Mesh& other)
    : name(other.name),
      positions(other.positions),
      normals(other.normals),
      uvs(other.uvs),
      colors(other.colors),
      indices(other.indices),
      dynamic(other.dynamic),
      m_id(NextMeshId()),
      m_bounds(other.m_bounds) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    name = other.name;
    positions = other.positions;
    normals = other.normals;
    uvs = other.uvs;
    colors = other.colors;
    indices = other.indices;
    dynamic = other.dynamic;
    m_bounds = other.m_bounds;
    MarkChanged();
    return *this;
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
    m_bounds = {};
    MarkChanged();
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        m_bounds = {};
        return;
    }
    // Starting from a real point keeps the origin out of the box when the mesh lies away from it.
    m_bounds.min = m_bounds.max = positions[0];
    for (const Vector3& p : positions) {
        m_bounds.min = glm::min(m_bounds.min, p);
        m_bounds.max = glm::max(m_bounds.max, p);
    }
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vector3(0.f));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // The cross product's length is twice the triangle's area, so larger faces weigh more in a
        // shared vertex's normal.
        Vector3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) {
        float len = glm::length(n);
        // Vertices used by no triangle, or only by degenerate ones, have no direction to normalise
        // and get straight up.
        n = len > 1e-12f ? n / len : Vector3(0, 1, 0);
    }
}

void Mesh::Append(const Mesh& other, const Matrix4x4& m) {
    // Taken before vertices are added: onto a mesh of 4, the other's index 2 becomes 6.
    const uint32_t base = uint32_t(positions.size());
    const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
    const bool hadColors = !colors.empty() || !other.colors.empty();
    // If either mesh has colours, the vertices already here are filled with white so that colours
    // stay in step with positions.
    if (hadColors && colors.size() < positions.size()) colors.resize(positions.size(), Color::White());
    for (int i = 0; i < other.vertexCount(); ++i) {
        positions.push_back(Vector3(m * Vector4(other.positions[i], 1.f)));
        normals.push_back(i < int(other.normals.size()) ? glm::normalize(nm * other.normals[i])
                                                        : Vector3(0, 1, 0));
        uvs.push_back(i < int(other.uvs.size()) ? other.uvs[i] : Vector2(0));
        if (hadColors) colors.push_back(i < int(other.colors.size()) ? other.colors[i] : Color::White());
    }
    for (uint32_t idx : other.indices) indices.push_back(base + idx);
    RecalculateBounds();
    MarkChanged();
}

// Normals and uvs must match the positions, while colours may be absent altogether. An empty mesh
// passes.
bool Mesh::IsValid() const {
    const size_t n = positions.size();
    if (normals.size() != n || uvs.size() != n) return false;
    if (!colors.empty() && colors.size() != n) return false;
    if (indices.size() % 3 != 0) return false;
    for (uint32_t i : indices) {
        if (i >= n) return false;
    }
    return true;
}

}  // namespace engine
