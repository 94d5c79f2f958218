#pragma once
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// Builds a mesh vertex by vertex. Triangles are wound from their vertices' normals, so
/// generators never have to think about handedness.
class MeshWriter {
  public:
    explicit MeshWriter(std::string name);

    /// The colour given to the vertices that follow (white until set).
    void SetColor(const Color& c) {
        m_color = c;
        m_hasColor = true;
    }
    uint32_t Vertex(const Vector3& p, const Vector3& n, const Vector2& uv);
    /// Adds the triangle facing the way its vertex normals point.
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    /// a, b, c, d go round the quad.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    /// Four new vertices with one normal, uv 0..1.
    void FlatQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector3& n);
    /// A fan over a star-shaped polygon (x, z) at height y.
    void Cap(const std::vector<Vector2>& ring, float y, const Vector3& n);
    /// Appends `part` transformed by `m`, in the current colour.
    void Add(const Mesh& part, const Matrix4x4& m);

    Mesh& mesh() { return *m_mesh; }
    MeshPtr Finish();

  private:
    MeshPtr m_mesh;
    Color m_color = Color::White();
    bool m_hasColor = false;
};

}  // namespace engine
