/*
 * Gives a game object's component access to its body in the physics world. Settings are kept in
 * members and reported through SettingsChanged, while velocity, pose and sleep state are taken
 * from the world once BodyOf returns a valid id. Until then velocities, forces and torques collect
 * in members. Enabling registers the component and disabling unregisters it, so any call may come
 * with or without a body and has to handle both.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/internal/PhysicsSystem.h"

namespace engine {
namespace {

PhysicsSystem& Sys() {
    return PhysicsSystem::Get();
}

}  // namespace

// The slot is left at 0, so the copy is not registered until its own OnEnable and cannot reach the
// original's body.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      m_mass(other.m_mass),
      m_isKinematic(other.m_isKinematic),
      m_useGravity(other.m_useGravity),
      m_drag(other.m_drag),
      m_angularDrag(other.m_angularDrag),
      m_constraints(other.m_constraints),
      m_detection(other.m_detection) {}

Rigidbody::~Rigidbody() {
    // A component that was never enabled has slot 0 and leaves the physics system alone.
    if (m_slot) Sys().Unregister(*this);
}

void Rigidbody::OnEnable() {
    Sys().Register(*this);
}
void Rigidbody::OnDisable() {
    Sys().Unregister(*this);
}

void Rigidbody::SettingsChanged() {
    // Without a registration the new value simply waits in its member.
    if (m_slot) Sys().SettingsChanged(*this);
}

void Rigidbody::SetMass(float mass) {
    // Zero, negative and NaN masses all fail the comparison and become 0.0001, which keeps the
    // division by mass in AddForce finite.
    m_mass = mass > 0.f ? mass : 1e-4f;
    SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (m_isKinematic == kinematic) return;
    if (kinematic) {
        m_velocity = m_angularVelocity = Vector3(0.f);
    } else if (BodyId id = Sys().BodyOf(*this); !id.IsNull()) {
        m_velocity = Sys().World().LinearVelocity(id);
    }
    m_isKinematic = kinematic;
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool use) {
    m_useGravity = use;
    SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
    m_drag = drag;
    SettingsChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
    m_angularDrag = drag;
    SettingsChanged();
}

void Rigidbody::SetConstraints(uint32_t constraints) {
    m_constraints = constraints;
    SettingsChanged();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    m_detection = mode;
    SettingsChanged();
}

Vector3 Rigidbody::velocity() const {
    const BodyId id = Sys().BodyOf(*this);
    // Before the body exists this returns what SetVelocity stored, so a value set early can be
    // read back.
    return id.IsNull() ? m_velocity : Sys().World().LinearVelocity(id);
}

void Rigidbody::SetVelocity(const Vector3& v) {
    const BodyId id = Sys().BodyOf(*this);
    if (id.IsNull()) {
        m_velocity = v;
        return;
    }
    Sys().World().SetLinearVelocity(id, v);
}

Vector3 Rigidbody::angularVelocity() const {
    const BodyId id = Sys().BodyOf(*this);
    return id.IsNull() ? m_angularVelocity : Sys().World().AngularVelocity(id);
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    const BodyId id = Sys().BodyOf(*this);
    if (id.IsNull()) {
        m_angularVelocity = w;
        return;
    }
    Sys().World().SetAngularVelocity(id, w);
}

// Reads the body, not the transform, so after MovePosition the two can differ until physics has
// taken over the move.
Vector3 Rigidbody::position() const {
    const BodyId id = Sys().BodyOf(*this);
    if (id.IsNull()) return transform().position();
    Vector3 p;
    Quaternion q;
    Sys().World().GetPose(id, p, q);
    return p;
}

Quaternion Rigidbody::rotation() const {
    const BodyId id = Sys().BodyOf(*this);
    if (id.IsNull()) return transform().rotation();
    Vector3 p;
    Quaternion q;
    Sys().World().GetPose(id, p, q);
    return q;
}

void Rigidbody::MovePosition(const Vector3& position) {
    transform().SetPosition(position);
}
void Rigidbody::MoveRotation(const Quaternion& rotation) {
    transform().SetRotation(rotation);
}

// The world takes forces and impulses, while the pending members hold forces and velocity changes,
// so each mode converts by mass where needed. With mass 2, an Impulse of 6 waits as a velocity
// change of 3, an Acceleration of 5 becomes a force of 10, and a VelocityChange of 3 on a live
// body becomes an impulse of 6. Conversions use the mass at the time of the call, so a later
// SetMass does not rescale an Impulse or Acceleration already pending.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (m_isKinematic) return;
    const BodyId id = Sys().BodyOf(*this);
    const bool live = !id.IsNull();
    switch (mode) {
        case ForceMode::Force:
            if (live)
                Sys().World().AddForce(id, force);
            else
                m_pendingForce += force;
            break;
        case ForceMode::Acceleration:
            if (live)
                Sys().World().AddForce(id, force * m_mass);
            else
                m_pendingForce += force * m_mass;
            break;
        case ForceMode::Impulse:
            if (live)
                Sys().World().AddImpulse(id, force);
            else
                m_pendingVelocityChange += force / m_mass;
            break;
        case ForceMode::VelocityChange:
            if (live)
                Sys().World().AddImpulse(id, force * m_mass);
            else
                m_pendingVelocityChange += force;
            break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (m_isKinematic) return;
    const BodyId id = Sys().BodyOf(*this);
    if (id.IsNull()) {
        // Before the body exists its inertia is unknown; a torque waits for the first step.
        if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
            m_pendingTorque += torque;
        else
            m_pendingSpinChange += torque;
        return;
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        Sys().World().AddTorque(id, torque);
    else
        Sys().World().AddTorqueImpulse(id, torque);
}

bool Rigidbody::IsSleeping() const {
    const BodyId id = Sys().BodyOf(*this);
    // Without a body this is false, so it does not by itself mean that the object is moving.
    return !id.IsNull() && Sys().World().IsSleeping(id);
}

void Rigidbody::Sleep() {
    const BodyId id = Sys().BodyOf(*this);
    // A request to sleep is dropped when there is no body, unlike velocities and forces, which are
    // kept for later.
    if (!id.IsNull()) Sys().World().Sleep(id);
}

void Rigidbody::WakeUp() {
    const BodyId id = Sys().BodyOf(*this);
    if (!id.IsNull()) Sys().World().WakeUp(id);
}

}  // namespace engine
