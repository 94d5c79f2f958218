/*
 * Ties a collider's life and settings to the physics world. Enabling registers it with
 * PhysicsSystem and disabling takes it out; in between, a nonzero m_slot marks it as live. Setters
 * store the value first and then report the change, which is passed on only for a live collider.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/internal/PhysicsSystem.h"

namespace engine {

// m_slot is not copied and starts at 0, so the copy never passes for the original's registration.
Collider::Collider(const Collider& other)
    : Component(other), m_isTrigger(other.m_isTrigger), m_material(other.m_material) {}

Collider::~Collider() {
    // Destroyed without OnDisable (a scene torn down directly): leave the world anyway.
    if (m_slot) PhysicsSystem::Get().Unregister(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (m_isTrigger == trigger) return;
    m_isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) {
    // Compares the pointer, not the contents: editing fields of the same material does not come
    // through here.
    if (m_material == material) return;
    m_material = std::move(material);
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // Null while unregistered, even if the object has a Rigidbody.
    return m_slot ? PhysicsSystem::Get().AttachedBody(*this) : nullptr;
}

void Collider::OnEnable() {
    PhysicsSystem::Get().Register(*this);
}
void Collider::OnDisable() {
    PhysicsSystem::Get().Unregister(*this);
}

void Collider::ShapeChanged() {
    if (m_slot) PhysicsSystem::Get().ShapeChanged(*this);
}

Rigidbody* RaycastHit::rigidbody() const {
    // A hit without a collider gives null here and in transform().
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

}  // namespace engine
