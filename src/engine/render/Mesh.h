#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Axis-aligned bounds in a mesh's local space.
struct Bounds {
    Vector3 min{0, 0, 0};
    Vector3 max{0, 0, 0};
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 extents() const { return (max - min) * 0.5f; }
};

/// Triangle geometry. Front faces wind so that (b-a) x (c-a) points out of the surface.
/// Edit the arrays, then call RecalculateBounds (generators do); every change should end
/// with MarkChanged so the GPU copy is refreshed.
class Mesh {
  public:
    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;  ///< optional, per vertex
    std::vector<uint32_t> indices;
    /// Rebuilt every frame (trails, lines): streamed instead of cached on the GPU.
    bool dynamic = false;

    int vertexCount() const { return int(positions.size()); }
    int triangleCount() const { return int(indices.size() / 3); }
    const Bounds& bounds() const { return m_bounds; }

    void Clear();
    void RecalculateBounds();
    /// Smooth normals from the triangles (area weighted).
    void RecalculateNormals();
    /// Appends another mesh transformed by `m` (normals by its rotation part).
    void Append(const Mesh& other, const Matrix4x4& m = Matrix4x4(1.f));
    /// Bumps the version the backends compare with their copies.
    void MarkChanged() { ++m_version; }

    /// Unique per mesh object (copies get a new one); backends key their caches on it.
    uint64_t id() const { return m_id; }
    uint64_t version() const { return m_version; }
    /// Vertex attributes and indices agree and every index is in range.
    bool IsValid() const;

  private:
    uint64_t m_id;
    uint64_t m_version = 1;
    Bounds m_bounds;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
