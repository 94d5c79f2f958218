#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// Triangles for static and kinematic geometry; `convex` uses the hull of the vertices
/// instead (required on dynamic bodies, which always use the hull).
class MeshCollider final : public Collider {
  public:
    const std::shared_ptr<const CollisionMesh>& sharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh);
    bool convex() const { return m_convex; }
    void SetConvex(bool convex);

    void AppendParts(const Vector3& scale, uint32_t owner, std::vector<ShapePart>& out) const override;

  private:
    std::shared_ptr<const CollisionMesh> m_mesh;
    bool m_convex = false;
};

}  // namespace engine
