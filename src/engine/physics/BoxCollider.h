/*
 * Holds a box's edge lengths and centre, both changed through setters, and offers its shape
 * through a const override that takes a scale, an owner number and an output list.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
  public:
    /// Full edge lengths in the object's frame.
    Vector3 size() const { return m_size; }
    void SetSize(const Vector3& size);
    Vector3 center() const { return m_center; }
    void SetCenter(const Vector3& center);

    void AppendParts(const Vector3& scale, uint32_t owner, std::vector<ShapePart>& out) const override;

  private:
    Vector3 m_size{1.f};
    Vector3 m_center{0.f};
};

}  // namespace engine
