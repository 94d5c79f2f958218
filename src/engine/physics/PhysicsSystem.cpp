/*
 * Keeps the slot tables that tie colliders and rigidbodies to world bodies, and owns the world's
 * lifetime. Registering claims a slot, writes its number into the component and queues it; the
 * actual building waits for Flush, so several changes before then cost one rebuild. The world is
 * created on first use by World() and thrown away when the last component leaves or on ResetWorld.
 * A slot number of 0 means not registered.
 */
#include "engine/physics/internal/PhysicsSystem.h"

#include <algorithm>

#include "engine/context/Context.h"
#include "engine/core/GameObject.h"

namespace engine {

PhysicsSystem& PhysicsSystem::Get() {
    return ContextState<PhysicsSystem>();
}

PhysicsWorld& PhysicsSystem::World() {
    // Settings made before the world existed live only in this object, so they are all applied at
    // creation.
    if (!m_world) {
        m_world = std::make_unique<PhysicsWorld>();
        m_world->SetGravity(gravity);
        m_world->SetSolverSettings(solver);
        for (int a = 0; a < 32; ++a) {
            // Starting at a visits each pair once, which is enough because the table is symmetric:
            // (3, 5) also covers (5, 3).
            for (int b = a; b < 32; ++b) {
                if ((ignoreLayers[size_t(a)] >> b) & 1u) m_world->SetLayerCollision(a, b, false);
            }
        }
        m_world->SetDebugDraw(debugDraw);
    }
    return *m_world;
}

// With slots 7, 2 and 5 free, the next claims return 2, 5 and 7, and only then does the table
// grow. Growth may move the table, so references to slots must not be held across a call.
template <class Slot>
uint32_t PhysicsSystem::Claim(std::vector<Slot>& slots, std::vector<uint32_t>& free) {
    if (!free.empty()) {
        // Lowest free slot first keeps a rebuilt scene in the same order.
        auto it = std::min_element(free.begin(), free.end());
        const uint32_t s = *it;
        free.erase(it);
        return s;
    }
    slots.emplace_back();
    return uint32_t(slots.size() - 1);
}

void PhysicsSystem::QueueCollider(uint32_t slot) {
    ColliderSlot& s = m_colliders[slot];
    if (s.queued) return;
    s.queued = true;
    m_colliderQueue.push_back(slot);
}

void PhysicsSystem::QueueBody(uint32_t slot, bool shape) {
    BodySlot& s = m_bodies[slot];
    // A body enters the queue once even if both flags get set; a shape rebuild applies the
    // settings as well.
    if (!s.shapeQueued && !s.settingsQueued) m_bodyQueue.push_back(slot);
    (shape ? s.shapeQueued : s.settingsQueued) = true;
}

// ---- registration ------------------------------------------------------------------------

void PhysicsSystem::Register(Collider& c) {
    if (c.m_slot) return;
    const uint32_t slot = Claim(m_colliders, m_freeColliders);
    m_colliders[slot] = ColliderSlot{};
    m_colliders[slot].ref.Reset(&c);
    c.m_slot = slot;
    ++m_liveColliders;
    QueueCollider(slot);
}

void PhysicsSystem::Unregister(Collider& c) {
    const uint32_t slot = c.m_slot;
    if (!slot) return;
    // Runs while the slot still holds its attached body, which the reset below wipes.
    LeaveBody(slot);
    DropOwn(m_colliders[slot]);
    m_colliders[slot] = ColliderSlot{};
    m_freeColliders.push_back(slot);
    c.m_slot = 0;
    --m_liveColliders;
    DropWorldIfEmpty();
}

void PhysicsSystem::ShapeChanged(Collider& c) {
    if (c.m_slot) QueueCollider(c.m_slot);
}

void PhysicsSystem::Register(Rigidbody& rb) {
    if (rb.m_slot) return;
    const uint32_t slot = Claim(m_bodies, m_freeBodies);
    m_bodies[slot] = BodySlot{};
    m_bodies[slot].ref.Reset(&rb);
    // Remembered so that SettingsChanged can notice a switch between kinematic and dynamic.
    m_bodies[slot].kinematic = rb.isKinematic();
    rb.m_slot = slot;
    ++m_liveBodies;
    // Colliders below may now belong to this body.
    for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>()) {
        if (c->m_slot) QueueCollider(c->m_slot);
    }
}

void PhysicsSystem::Unregister(Rigidbody& rb) {
    const uint32_t slot = rb.m_slot;
    if (!slot) return;
    // The whole table is searched because triggers and kinematic colliders are attached without
    // being on the body's list.
    for (uint32_t i = 1; i < m_colliders.size(); ++i) {
        if (m_colliders[i].attached == slot) QueueCollider(i);
    }
    BodySlot& s = m_bodies[slot];
    for (uint32_t c : s.colliders) m_colliders[c].attached = 0;
    if (m_world && !s.id.IsNull()) m_world->RemoveBody(s.id);
    m_bodies[slot] = BodySlot{};
    m_freeBodies.push_back(slot);
    // With the slot at 0, AttachedBody passes over this component, so at the next Flush its
    // colliders find a body further up or become static.
    rb.m_slot = 0;
    --m_liveBodies;
    DropWorldIfEmpty();
}

void PhysicsSystem::SettingsChanged(Rigidbody& rb) {
    const uint32_t slot = rb.m_slot;
    if (!slot) return;
    BodySlot& s = m_bodies[slot];
    if (s.kinematic != rb.isKinematic()) {
        // Switching kind moves its colliders between the body and their own objects.
        s.kinematic = rb.isKinematic();
        for (uint32_t i = 1; i < m_colliders.size(); ++i) {
            if (m_colliders[i].attached == slot) QueueCollider(i);
        }
        // Colliders are resolved before bodies in Flush, so the list is up to date when this
        // rebuild adds or removes the world body.
        QueueBody(slot, true);
        return;
    }
    QueueBody(slot, false);
}

// The nearest registered body wins, starting at the collider's own object and going up through the
// parents.
Rigidbody* PhysicsSystem::AttachedBody(const Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->m_slot) return rb;
    }
    return nullptr;
}

// Also null for a registered body that is still queued, kinematic or without solid parts.
BodyId PhysicsSystem::BodyOf(const Rigidbody& rb) const {
    return rb.m_slot ? m_bodies[rb.m_slot].id : BodyId{};
}

Collider* PhysicsSystem::ColliderAt(uint32_t owner) const {
    return owner < m_colliders.size() ? m_colliders[owner].ref.Get() : nullptr;
}

void PhysicsSystem::DropWorldIfEmpty() {
    if (m_liveColliders > 0 || m_liveBodies > 0) return;
    // An empty world is rebuilt from scratch, so the next scene runs as it did the first time.
    m_world.reset();
    m_materials.clear();
    // Shrinking leaves only slot 0, so the queues must be emptied too; numbers left in them would
    // point past the end.
    m_colliders.resize(1);
    m_bodies.resize(1);
    m_freeColliders.clear();
    m_freeBodies.clear();
    m_colliderQueue.clear();
    m_bodyQueue.clear();
}

void PhysicsSystem::ResetWorld() {
    m_world.reset();
    // Material ids belong to the world that was just dropped.
    m_materials.clear();
    for (uint32_t i = 1; i < m_colliders.size(); ++i) {
        // The ids are only forgotten, not removed one by one, because their bodies went with the
        // world.
        m_colliders[i].own = {};
        m_colliders[i].attached = 0;
        if (m_colliders[i].ref) QueueCollider(i);
    }
    for (uint32_t i = 1; i < m_bodies.size(); ++i) {
        m_bodies[i].id = {};
        // Resolve fills the lists again during the Flush below and queues each dynamic body that
        // gets a collider.
        m_bodies[i].colliders.clear();
    }
    // Notices from the old world are discarded undelivered.
    m_notices.clear();
    Flush();
}

}  // namespace engine
