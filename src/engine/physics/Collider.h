#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Rigidbody;

/// A shape on a game object. Without a Rigidbody on itself or a parent it is static; on a
/// dynamic body it is part of that body; on a kinematic body it follows its own
/// transform. Sizes follow the object's world (lossy) scale.
class Collider : public Component {
  public:
    Collider() = default;
    /// Copies the settings; the copy joins the world on its own when enabled.
    Collider(const Collider& other);
    ~Collider() override;

    /// A trigger reports what enters, stays in and leaves it, and pushes nothing.
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);
    const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return m_material; }
    void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material);
    /// The body this collider belongs to, or null for a static collider.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

    /// The collider's shape in its object's frame, scaled by `scale` (world scale).
    virtual void AppendParts(const Vector3& scale, uint32_t owner, std::vector<ShapePart>& out) const = 0;

  protected:
    /// Size or shape settings changed: rebuilt before the next step or query.
    void ShapeChanged();

  private:
    friend class PhysicsSystem;
    uint32_t m_slot = 0;  ///< registration while live (0: none)
    bool m_isTrigger = false;
    std::shared_ptr<PhysicMaterial> m_material;
};

}  // namespace engine
