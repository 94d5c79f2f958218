/*
 * Builds one Mesh from vertices whose returned indices are then joined into triangles; quads and
 * caps reduce to those two calls. Colours stay absent until SetColor is used or a coloured part is
 * added. Finish comes last, since it refreshes the bounds and bumps the version.
 */
#include "engine/render/MeshWriter.h"

namespace engine {

MeshWriter::MeshWriter(std::string name) : m_mesh(std::make_shared<Mesh>()) {
    m_mesh->name = std::move(name);
}

uint32_t MeshWriter::Vertex(const Vector3& p, const Vector3& n, const Vector2& uv) {
    Mesh& m = *m_mesh;
    // The first coloured vertex may follow uncoloured ones; white fills the gap so colours stay
    // matched to positions by index.
    if (m_hasColor && m.colors.size() < m.positions.size())
        m.colors.resize(m.positions.size(), Color::White());
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    if (m_hasColor) m.colors.push_back(m_color);
    return uint32_t(m.positions.size() - 1);
}

void MeshWriter::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    Mesh& m = *m_mesh;
    const Vector3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    const Vector3 avg = m.normals[a] + m.normals[b] + m.normals[c];
    // The cross product points out of the front face. If it opposes the summed normals, swapping
    // two corners turns the triangle over; a zero-area one keeps its order.
    if (glm::dot(face, avg) >= 0.f) {
        m.indices.insert(m.indices.end(), {a, b, c});
    } else {
        m.indices.insert(m.indices.end(), {a, c, b});
    }
}

void MeshWriter::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void MeshWriter::FlatQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                          const Vector3& n) {
    Quad(Vertex(a, n, {0, 0}), Vertex(b, n, {1, 0}), Vertex(c, n, {1, 1}), Vertex(d, n, {0, 1}));
}

void MeshWriter::Cap(const std::vector<Vector2>& ring, float y, const Vector3& n) {
    if (ring.size() < 3) return;
    Vector2 centre(0.f);
    Vector2 lo = ring[0], hi = ring[0];
    for (const Vector2& p : ring) {
        centre += p;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    centre /= float(ring.size());
    // The lower limit prevents a division by zero when the ring has no width on an axis.
    const Vector2 span = glm::max(hi - lo, Vector2(1e-6f));
    auto uv = [&](Vector2 p) { return (p - lo) / span; };
    const uint32_t c = Vertex({centre.x, y, centre.y}, n, uv(centre));
    const uint32_t first = uint32_t(m_mesh->positions.size());
    for (const Vector2& p : ring) Vertex({p.x, y, p.y}, n, uv(p));
    const uint32_t count = uint32_t(ring.size());
    for (uint32_t i = 0; i < count; ++i) Triangle(c, first + i, first + (i + 1) % count);
}

void MeshWriter::Add(const Mesh& part, const Matrix4x4& m) {
    Mesh tinted = part;
    // The current colour replaces the part's own colours, on a copy so that the caller's mesh is
    // untouched.
    if (m_hasColor) tinted.colors.assign(tinted.positions.size(), m_color);
    if (m_hasColor && m_mesh->colors.size() < m_mesh->positions.size())
        m_mesh->colors.resize(m_mesh->positions.size(), Color::White());
    m_mesh->Append(tinted, m);
}

MeshPtr MeshWriter::Finish() {
    m_mesh->RecalculateBounds();
    m_mesh->MarkChanged();
    return m_mesh;
}

}  // namespace engine
