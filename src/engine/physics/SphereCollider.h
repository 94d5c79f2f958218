/*
 * Sphere-shaped collider holding a radius and a centre, which AppendParts adds to the caller's
 * list as shape parts for a given scale and owner.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
  public:
    float radius() const { return m_radius; }
    void SetRadius(float radius);
    Vector3 center() const { return m_center; }
    void SetCenter(const Vector3& center);

    void AppendParts(const Vector3& scale, uint32_t owner, std::vector<ShapePart>& out) const override;

  private:
    float m_radius = 0.5f;
    Vector3 m_center{0.f};
};

}  // namespace engine
