/*
 * Turns the sphere, box, capsule and mesh colliders into ShapeParts for the physics world. Setters
 * store the raw value and then call ShapeChanged. AppendParts applies the object's scale to the
 * stored values and adds one part to the caller's list, so the stored values stay unscaled and may
 * be negative.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

float MaxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

void SphereCollider::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

void SphereCollider::SetCenter(const Vector3& center) {
    m_center = center;
    ShapeChanged();
}

void SphereCollider::AppendParts(const Vector3& scale, uint32_t owner, std::vector<ShapePart>& out) const {
    ShapePart p;
    p.kind = ShapeKind::Sphere;
    p.center = m_center * scale;
    // A sphere cannot stretch, so the largest absolute scale wins: radius 0.5 under scale (1, -3,
    // 2) gives 1.5.
    p.radius = std::fabs(m_radius) * std::max(MaxAbs(scale.x, scale.y), std::fabs(scale.z));
    p.owner = owner;
    out.push_back(p);
}

void BoxCollider::SetSize(const Vector3& size) {
    m_size = size;
    ShapeChanged();
}

void BoxCollider::SetCenter(const Vector3& center) {
    m_center = center;
    ShapeChanged();
}

void BoxCollider::AppendParts(const Vector3& scale, uint32_t owner, std::vector<ShapePart>& out) const {
    ShapePart p;
    p.kind = ShapeKind::Box;
    p.center = m_center * scale;
    // The absolute value keeps the extents positive under a mirroring scale, while the center
    // keeps its sign and moves to the mirrored side.
    p.halfExtents = glm::abs(m_size * scale) * 0.5f;
    p.owner = owner;
    out.push_back(p);
}

void CapsuleCollider::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    m_height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    m_direction = std::clamp(axis, 0, 2);
    ShapeChanged();
}

void CapsuleCollider::SetCenter(const Vector3& center) {
    m_center = center;
    ShapeChanged();
}

void CapsuleCollider::AppendParts(const Vector3& scale, uint32_t owner, std::vector<ShapePart>& out) const {
    const int a = m_direction;
    ShapePart p;
    p.kind = ShapeKind::Capsule;
    p.center = m_center * scale;
    p.axis = a;
    // The two axes across the capsule set its radius. With direction 1, radius 0.5 and scale (2,
    // 3, 1), z and x are compared and the radius becomes 1.
    p.radius = std::fabs(m_radius) * MaxAbs(scale[(a + 1) % 3], scale[(a + 2) % 3]);
    // Height never drops below the diameter: in that example height 2 becomes 6, but height 0.5
    // would give 1.5 and is raised to 2.
    p.height = std::max(std::fabs(m_height * scale[a]), 2.f * p.radius);
    p.owner = owner;
    out.push_back(p);
}

void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
    m_mesh = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    m_convex = convex;
    ShapeChanged();
}

void MeshCollider::AppendParts(const Vector3& scale, uint32_t owner, std::vector<ShapePart>& out) const {
    ShapePart p;
    p.kind = m_convex ? ShapeKind::ConvexHull : ShapeKind::TriangleMesh;
    p.mesh = m_mesh;
    p.meshScale = scale;
    p.owner = owner;
    out.push_back(p);
}

}  // namespace engine
