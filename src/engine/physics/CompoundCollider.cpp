#include "engine/physics/CompoundCollider.h"

#include <cmath>

namespace engine {

void CompoundCollider::SetBoxes(std::vector<Box> boxes) {
    m_boxes = std::move(boxes);
    ShapeChanged();
}

void CompoundCollider::AddBox(const Vector3& center, const Vector3& size, const Quaternion& rotation) {
    m_boxes.push_back({center, size, rotation});
    ShapeChanged();
}

void CompoundCollider::Clear() {
    m_boxes.clear();
    ShapeChanged();
}

void CompoundCollider::AddWalls(const std::vector<Vector2>& section, float bottom, float height,
                                float thickness) {
    const size_t n = section.size();
    if (n < 2) return;
    // Which side is outside depends on the winding; the centroid is inside either way.
    Vector2 centroid(0.f);
    for (const Vector2& p : section) centroid += p;
    centroid /= float(n);
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = section[i], b = section[(i + 1) % n];
        const Vector2 edge = b - a;
        const float length = glm::length(edge);
        if (length <= 1e-6f) continue;
        const Vector2 along = edge / length;
        Vector2 outward(along.y, -along.x);
        const Vector2 mid = (a + b) * 0.5f;
        if (glm::dot(outward, mid - centroid) < 0.f) outward = -outward;
        const Vector2 c = mid + outward * (thickness * 0.5f);
        // Box x runs along the edge, z outward; lengthened by the thickness so the outer
        // corners close.
        const float angle = std::atan2(-along.y, along.x);
        m_boxes.push_back({Vector3(c.x, bottom + height * 0.5f, c.y),
                           Vector3(length + thickness, height, thickness),
                           glm::angleAxis(angle, Vector3(0.f, 1.f, 0.f))});
    }
    ShapeChanged();
}

std::vector<Vector2> CompoundCollider::RegularCrossSection(int sides, float innerRadius) {
    std::vector<Vector2> out;
    if (sides < 3) return out;
    // Corners sit half a side off the axes, so a wall faces +x (and +z when sides % 4 == 0).
    const float half = 3.14159265f / float(sides);
    const float corner = innerRadius / std::cos(half);
    for (int i = 0; i < sides; ++i) {
        const float a = half + 2.f * half * float(i);
        out.emplace_back(corner * std::cos(a), corner * std::sin(a));
    }
    return out;
}

void CompoundCollider::AppendParts(const Vector3& scale, uint32_t owner, std::vector<ShapePart>& out) const {
    for (const Box& b : m_boxes) {
        ShapePart p;
        p.kind = ShapeKind::Box;
        p.center = b.center * scale;
        p.rotation = b.rotation;
        p.halfExtents = glm::abs(b.size * scale) * 0.5f;
        p.owner = owner;
        out.push_back(p);
    }
}

}  // namespace engine
