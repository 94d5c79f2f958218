/*
 * Reads and changes single bodies that are already in the world. Each call looks up the record
 * first; setters store the value in its description and then pass it to Bullet, so a later rebuild
 * from the description keeps it. Velocities and impulses act on the body at once and wake it,
 * while forces and torques are handed to a queue. Most reads of a missing body return zero or
 * false.
 */
#include <algorithm>

#include "engine/physics/internal/WorldImpl.h"

// Per-body settings and motion of PhysicsWorld; stale handles are ignored.
namespace engine {

void PhysicsWorld::SetMaterial(BodyId id, MaterialId material) {
    BodyRecord* r = m_impl->Find(id);
    // An unknown material leaves the current one in place, where AddBody would fall back to the
    // default.
    if (!r || material.index >= m_impl->materials.size()) return;
    r->desc.material = material;
    m_impl->ApplyMaterial(*r);
}

void PhysicsWorld::SetLayer(BodyId id, int layer) {
    BodyRecord* r = m_impl->Find(id);
    if (!r || r->desc.layer == layer) return;
    r->desc.layer = std::clamp(layer, 0, 31);
    // Group and mask both depend on the layer and must be written before the refresh, which copies
    // them into a new proxy. Without a proxy the stored layer is enough, as InsertBody reads it.
    if (btBroadphaseProxy* proxy = r->body->getBroadphaseHandle()) {
        proxy->m_collisionFilterGroup = int(1u << r->desc.layer);
        proxy->m_collisionFilterMask = int(m_impl->layerMask[size_t(r->desc.layer)]);
        m_impl->world.refreshBroadphaseProxy(r->body.get());
    }
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
    BodyRecord* r = m_impl->Find(id);
    if (!r) return;
    r->desc.mass = mass;
    // Inertia depends on mass, so the whole set is worked out again. The description keeps the
    // mass as given; the lower limit is applied only on the way to Bullet.
    m_impl->ApplyMassAndFactors(*r);
}

void PhysicsWorld::SetFactors(BodyId id, const Vector3& linear, const Vector3& angular) {
    BodyRecord* r = m_impl->Find(id);
    if (!r) return;
    r->desc.linearFactor = linear;
    r->desc.angularFactor = angular;
    m_impl->ApplyMassAndFactors(*r);
}

void PhysicsWorld::SetDamping(BodyId id, float linear, float angular) {
    BodyRecord* r = m_impl->Find(id);
    if (!r) return;
    r->desc.linearDamping = linear;
    r->desc.angularDamping = angular;
    r->body->setDamping(std::clamp(linear, 0.f, 1.f), std::clamp(angular, 0.f, 1.f));
}

void PhysicsWorld::SetUseGravity(BodyId id, bool use) {
    BodyRecord* r = m_impl->Find(id);
    if (!r || r->desc.useGravity == use) return;
    r->desc.useGravity = use;
    m_impl->ApplyMassAndFactors(*r);
    // A sleeping body is not moved by gravity, so without this it would hang where it is after
    // gravity is turned on.
    r->body->activate();
}

void PhysicsWorld::SetContinuous(BodyId id, bool continuous) {
    BodyRecord* r = m_impl->Find(id);
    if (!r) return;
    r->desc.continuous = continuous;
    m_impl->ApplyCcd(*r);
}

void PhysicsWorld::SetReportContacts(BodyId id, bool report) {
    BodyRecord* r = m_impl->Find(id);
    if (!r || r->desc.reportContacts == report) return;
    r->desc.reportContacts = report;
    // The report flag shares user index 2 with the material's combine modes, and ApplyMaterial is
    // what rewrites that index.
    m_impl->ApplyMaterial(*r);
}

void PhysicsWorld::Teleport(BodyId id, const Vector3& position, const Quaternion& rotation) {
    BodyRecord* r = m_impl->Find(id);
    if (!r) return;
    const btTransform pose = bt::ToBt(position, glm::normalize(rotation));
    r->body->setWorldTransform(pose);
    // Bullet works out a kinematic body's velocity from the change since this transform. Leaving
    // it behind would turn the jump into a very fast move that hits what lies near.
    r->body->setInterpolationWorldTransform(pose);
    // The next step reads the pose from the motion state, so an old value there would pull the
    // body back.
    if (r->motion) r->motion->pose = pose;
    if (r->desc.kind != BodyKind::Static) r->body->activate(true);
    // The world does not refresh the bounds of bodies that are not awake, so a moved static body
    // would still be found at its old place without this.
    m_impl->world.updateSingleAabb(r->body.get());
}

void PhysicsWorld::MoveKinematic(BodyId id, const Vector3& position, const Quaternion& rotation) {
    BodyRecord* r = m_impl->Find(id);
    if (!r) return;
    // Only bodies added as kinematic have a motion state; the others jump to the pose instead of
    // being carried there over a step.
    if (!r->motion) {
        Teleport(id, position, rotation);
        return;
    }
    r->motion->pose = bt::ToBt(position, glm::normalize(rotation));
    // A sleeping kinematic body ignores its motion state until woken.
    r->body->activate(true);
}

void PhysicsWorld::GetPose(BodyId id, Vector3& position, Quaternion& rotation) const {
    const BodyRecord* r = m_impl->Find(id);
    // The outputs stay untouched for a missing body, so the caller has to give them a starting
    // value if that can happen.
    if (!r) return;
    const btTransform& t = r->body->getWorldTransform();
    position = bt::FromBt(t.getOrigin());
    rotation = bt::FromBt(t.getRotation());
}

Vector3 PhysicsWorld::LinearVelocity(BodyId id) const {
    const BodyRecord* r = m_impl->Find(id);
    return r ? bt::FromBt(r->body->getLinearVelocity()) : Vector3(0.f);
}

Vector3 PhysicsWorld::AngularVelocity(BodyId id) const {
    const BodyRecord* r = m_impl->Find(id);
    return r ? bt::FromBt(r->body->getAngularVelocity()) : Vector3(0.f);
}

void PhysicsWorld::SetLinearVelocity(BodyId id, const Vector3& v) {
    BodyRecord* r = m_impl->Find(id);
    if (!r || r->desc.kind != BodyKind::Dynamic) return;
    // The factor removes motion along frozen axes: with (1, 0, 1) a velocity of (3, 4, 5) becomes
    // (3, 0, 5).
    r->body->setLinearVelocity(bt::ToBt(v) * r->body->getLinearFactor());
    r->body->activate();
}

void PhysicsWorld::SetAngularVelocity(BodyId id, const Vector3& w) {
    BodyRecord* r = m_impl->Find(id);
    if (!r || r->desc.kind != BodyKind::Dynamic) return;
    r->body->setAngularVelocity(bt::ToBt(w) * r->body->getAngularFactor());
    r->body->activate();
}

void PhysicsWorld::AddForce(BodyId id, const Vector3& force) {
    BodyRecord* r = m_impl->Find(id);
    if (!r || r->desc.kind != BodyKind::Dynamic) return;
    m_impl->QueueForce(id, *r, force, Vector3(0.f));
}

void PhysicsWorld::AddTorque(BodyId id, const Vector3& torque) {
    BodyRecord* r = m_impl->Find(id);
    if (!r || r->desc.kind != BodyKind::Dynamic) return;
    m_impl->QueueForce(id, *r, Vector3(0.f), torque);
}

void PhysicsWorld::AddImpulse(BodyId id, const Vector3& impulse) {
    BodyRecord* r = m_impl->Find(id);
    if (!r || r->desc.kind != BodyKind::Dynamic) return;
    // Applied at the centre of mass, so it adds no spin. Bullet divides by the mass: an impulse of
    // 6 on mass 2 adds a speed of 3 along free axes.
    r->body->applyCentralImpulse(bt::ToBt(impulse));
    r->body->activate();
}

void PhysicsWorld::AddTorqueImpulse(BodyId id, const Vector3& impulse) {
    BodyRecord* r = m_impl->Find(id);
    if (!r || r->desc.kind != BodyKind::Dynamic) return;
    r->body->applyTorqueImpulse(bt::ToBt(impulse));
    r->body->activate();
}

float PhysicsWorld::Mass(BodyId id) const {
    const BodyRecord* r = m_impl->Find(id);
    if (!r || r->desc.kind != BodyKind::Dynamic) return 0.f;
    const float inv = r->body->getInvMass();
    // Gives the mass in use, with the lower limit applied. A dynamic trigger passes the kind test
    // but has an inverse mass of 0, so it reports 0 instead of dividing by it.
    return inv > 0.f ? 1.f / inv : 0.f;
}

bool PhysicsWorld::IsSleeping(BodyId id) const {
    const BodyRecord* r = m_impl->Find(id);
    return r && r->body->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::Sleep(BodyId id) {
    BodyRecord* r = m_impl->Find(id);
    // Triggers have to stay awake to go on testing the bodies inside them.
    if (!r || r->desc.trigger) return;
    // Clearing the motion first keeps the body from resuming its old speed when it is woken.
    r->body->setLinearVelocity(btVector3(0, 0, 0));
    r->body->setAngularVelocity(btVector3(0, 0, 0));
    r->body->forceActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::WakeUp(BodyId id) {
    BodyRecord* r = m_impl->Find(id);
    // The forced form is needed for kinematic bodies, which Bullet otherwise skips. Static bodies
    // are left in the sleeping state InsertBody gave them.
    if (r && r->desc.kind != BodyKind::Static) r->body->activate(true);
}

bool PhysicsWorld::IsActive(BodyId id) const {
    const BodyRecord* r = m_impl->Find(id);
    // Can be true together with IsSleeping, because awakeBeforeStep counts even when the body's
    // own state is already asleep.
    return r && r->desc.kind != BodyKind::Static && (r->body->isActive() || r->awakeBeforeStep);
}

}  // namespace engine
