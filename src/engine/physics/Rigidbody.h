#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class ForceMode : uint8_t {
    Force,           ///< mass-dependent, over the next step
    Acceleration,    ///< mass-independent, over the next step
    Impulse,         ///< mass-dependent, at once
    VelocityChange,  ///< mass-independent, at once
};

enum class CollisionDetectionMode : uint8_t {
    Discrete,
    Continuous,
    ContinuousDynamic,
    ContinuousSpeculative
};

/// Axes a body may not move along or turn about (flags, combine with |).
enum RigidbodyConstraints : uint32_t {
    RB_NONE = 0,
    RB_FREEZE_POSITION_X = 1u << 1,
    RB_FREEZE_POSITION_Y = 1u << 2,
    RB_FREEZE_POSITION_Z = 1u << 3,
    RB_FREEZE_ROTATION_X = 1u << 4,
    RB_FREEZE_ROTATION_Y = 1u << 5,
    RB_FREEZE_ROTATION_Z = 1u << 6,
    RB_FREEZE_POSITION = RB_FREEZE_POSITION_X | RB_FREEZE_POSITION_Y | RB_FREEZE_POSITION_Z,
    RB_FREEZE_ROTATION = RB_FREEZE_ROTATION_X | RB_FREEZE_ROTATION_Y | RB_FREEZE_ROTATION_Z,
    RB_FREEZE_ALL = RB_FREEZE_POSITION | RB_FREEZE_ROTATION,
};

/// Puts its object (and the colliders on it and below it) under physics. A dynamic body
/// drives its transform after each step; a kinematic body follows its transform and
/// pushes what it moves into.
class Rigidbody final : public Component {
  public:
    Rigidbody() = default;
    /// Copies the settings, not the motion.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return m_mass; }
    void SetMass(float mass);
    bool isKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return m_useGravity; }
    void SetUseGravity(bool use);
    /// Linear and angular damping per second (Bullet's damping, 0..1).
    float drag() const { return m_drag; }
    void SetDrag(float drag);
    float angularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    uint32_t constraints() const { return m_constraints; }
    void SetConstraints(uint32_t constraints);
    CollisionDetectionMode collisionDetectionMode() const { return m_detection; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);
    /// The body's pose (the transform's until it has joined the world).
    Vector3 position() const;
    Quaternion rotation() const;
    /// Moves the transform; a kinematic body gets there over the next step, pushing.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsSystem;
    void SettingsChanged();

    uint32_t m_slot = 0;  ///< registration while live (0: none)
    float m_mass = 1.f;
    bool m_isKinematic = false;
    bool m_useGravity = true;
    float m_drag = 0.f;
    float m_angularDrag = 0.05f;
    uint32_t m_constraints = RB_NONE;
    CollisionDetectionMode m_detection = CollisionDetectionMode::Discrete;
    // Motion asked for before the body has joined the world.
    Vector3 m_velocity{0.f};
    Vector3 m_angularVelocity{0.f};
    Vector3 m_pendingForce{0.f};
    Vector3 m_pendingTorque{0.f};
    Vector3 m_pendingVelocityChange{0.f};
    Vector3 m_pendingSpinChange{0.f};
};

}  // namespace engine
