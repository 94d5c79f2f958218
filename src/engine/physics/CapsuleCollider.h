#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
  public:
    float radius() const { return m_radius; }
    void SetRadius(float radius);
    /// End to end, caps included.
    float height() const { return m_height; }
    void SetHeight(float height);
    /// Axis of the capsule: 0 x, 1 y, 2 z.
    int direction() const { return m_direction; }
    void SetDirection(int axis);
    Vector3 center() const { return m_center; }
    void SetCenter(const Vector3& center);

    void AppendParts(const Vector3& scale, uint32_t owner, std::vector<ShapePart>& out) const override;

  private:
    float m_radius = 0.5f;
    float m_height = 2.f;
    int m_direction = 1;
    Vector3 m_center{0.f};
};

}  // namespace engine
