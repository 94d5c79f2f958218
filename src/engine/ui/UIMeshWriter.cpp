/*
 * Turns a graphic's local geometry into screen-space vertices in the shared draw list. Every
 * vertex passes through AddVertex, which applies the matrix and the subtree alpha.
 */
#include "engine/ui/UIMeshWriter.h"

#include <cmath>

namespace engine {

UIMeshWriter::UIMeshWriter(UIDrawList& list, const Matrix4x4& localToScreen, float alpha)
    : m_list(list), m_matrix(localToScreen), m_alpha(alpha) {}

Vector2 UIMeshWriter::ToScreen(Vector2 local) const {
    return Vector2(m_matrix * Vector4(local, 0.f, 1.f));
}

uint32_t UIMeshWriter::AddVertex(Vector2 local, Vector2 uv, const Color& color) {
    Color c = color;
    c.a *= m_alpha;
    return m_list.AddVertex(ToScreen(local), uv, c);
}

void UIMeshWriter::AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color) {
    const uint32_t a = AddVertex(min, uvMin, color);
    const uint32_t b = AddVertex({min.x, max.y}, {uvMin.x, uvMax.y}, color);
    const uint32_t c = AddVertex(max, uvMax, color);
    const uint32_t d = AddVertex({max.x, min.y}, {uvMax.x, uvMin.y}, color);
    // Both triangles share the diagonal from min to max, so four vertices serve six indices.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
    ++m_quads;
}

// The rounding error is measured in screen pixels and then converted to local units: at scale 2, a
// point at 10.3 needs -0.3 pixels, which is -0.15 locally.
Vector2 UIMeshWriter::PixelSnapOffset(Vector2 local) const {
    const Vector2 screen = ToScreen(local);
    const Vector2 delta(std::round(screen.x) - screen.x, std::round(screen.y) - screen.y);
    // Back through the linear part of the matrix (rotation and scale in the screen plane).
    const glm::mat2 linear{Vector2(m_matrix[0]), Vector2(m_matrix[1])};
    const float det = glm::determinant(linear);
    // A matrix flattened to almost no area cannot be inverted, so no snapping is applied.
    if (std::abs(det) < 1e-8f) return {0, 0};
    return glm::inverse(linear) * delta;
}

}  // namespace engine
