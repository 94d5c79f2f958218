/*
 * Turns queued slots into world bodies in two passes. Resolve decides for each queued collider
 * whether it joins the part list of a dynamic body or gets a static or kinematic body of its own
 * from BuildOwn. RebuildBody then makes one world body from the parts of all colliders on a
 * dynamic body's list, or only reapplies its settings. Slot number 0 stands for no body
 * throughout, and the scale, version and layer recorded here are what the sync code later compares
 * against.
 */
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/internal/PhysicsSystem.h"

// Turning registered components into world bodies: which body a collider belongs to, the
// shapes of dynamic bodies, their settings and materials.
namespace engine {

void PhysicsSystem::Flush() {
    // Resolving a collider may queue its body; bodies are built after all colliders.
    for (size_t i = 0; i < m_colliderQueue.size(); ++i) {
        const uint32_t slot = m_colliderQueue[i];
        m_colliders[slot].queued = false;
        // A slot can be released while its number still waits in the queue; its ref is then empty
        // and it is skipped.
        if (m_colliders[slot].ref) Resolve(slot);
    }
    m_colliderQueue.clear();
    for (size_t i = 0; i < m_bodyQueue.size(); ++i) RebuildBody(m_bodyQueue[i]);
    m_bodyQueue.clear();
}

void PhysicsSystem::Resolve(uint32_t slot) {
    ColliderSlot& s = m_colliders[slot];
    Collider& c = *s.ref.Get();
    Rigidbody* rb = AttachedBody(c);
    const uint32_t bodySlot = rb ? rb->m_slot : 0;
    // Only solid colliders under a dynamic body are merged into it. Triggers and colliders under a
    // kinematic body keep their own world body, but still remember the body in attached.
    const bool joins = rb && !rb->isKinematic() && !c.isTrigger();
    // LeaveBody reads the old attached value, so it has to run before the next line overwrites it.
    if (s.attached != bodySlot || !joins) LeaveBody(slot);
    s.attached = bodySlot;
    if (joins) {
        DropOwn(s);
        auto& list = m_bodies[bodySlot].colliders;
        if (std::find(list.begin(), list.end(), slot) == list.end()) list.push_back(slot);
        // Queued even if the collider was already listed, since its shape may be what changed.
        QueueBody(bodySlot, true);
        return;
    }
    BuildOwn(slot, rb, bodySlot);
}

void PhysicsSystem::LeaveBody(uint32_t colliderSlot) {
    const uint32_t bodySlot = m_colliders[colliderSlot].attached;
    if (!bodySlot) return;
    auto& list = m_bodies[bodySlot].colliders;
    auto it = std::find(list.begin(), list.end(), colliderSlot);
    // Triggers and kinematic colliders have attached set without being on the list, so a miss is
    // normal and the body needs no rebuild.
    if (it == list.end()) return;
    list.erase(it);
    QueueBody(bodySlot, true);
}

void PhysicsSystem::DropOwn(ColliderSlot& s) {
    if (m_world && !s.own.IsNull()) m_world->RemoveBody(s.own);
    s.own = {};
}

void PhysicsSystem::BuildOwn(uint32_t slot, Rigidbody* rb, uint32_t bodySlot) {
    ColliderSlot& s = m_colliders[slot];
    Collider& c = *s.ref.Get();
    const Transform& t = c.transform();
    BodyDesc d;
    // A trigger below a dynamic body also becomes Kinematic here, so SyncColliders can carry it
    // along with its transform.
    d.kind = rb ? BodyKind::Kinematic : BodyKind::Static;
    d.position = t.position();
    d.rotation = t.rotation();
    d.trigger = c.isTrigger();
    d.material = MaterialFor(c.sharedMaterial());
    d.layer = c.gameObject().layer;
    // A dynamic body uses its own slot as its group, so this trigger and the body above it share a
    // number. Colliders without a body get 0.
    d.group = bodySlot;
    d.reportContacts = WantsContacts(c.gameObject(), rb ? &rb->gameObject() : nullptr);
    s.components = c.gameObject().components().size();
    s.scale = t.lossyScale();
    c.AppendParts(s.scale, slot, d.parts);
    DropOwn(s);
    if (d.parts.empty()) return;  // e.g. a compound with no boxes yet
    s.own = World().AddBody(d);
    s.kinematic = rb != nullptr;
    // Recording the version keeps the next SyncColliders from moving a body that was just placed.
    s.version = t.WorldVersion();
    s.layer = d.layer;
}

void PhysicsSystem::CollectParts(const BodySlot& s, const Rigidbody& rb, std::vector<ShapePart>& out) const {
    const Transform& bt = rb.transform();
    const Quaternion inv = glm::inverse(bt.rotation());
    const Vector3 origin = bt.position();
    for (uint32_t slot : s.colliders) {
        const Collider* c = m_colliders[slot].ref.Get();
        if (!c) continue;
        const Transform& ct = c->transform();
        const size_t first = out.size();
        c->AppendParts(ct.lossyScale(), slot, out);
        // Parts on the body's own object are already in the body's frame.
        if (&ct == &bt) continue;
        // A collider on a child object sits in the body's frame where the child is now.
        const Quaternion rel = inv * ct.rotation();
        // With both objects unrotated, a body at (10, 0, 0) and a child at (12, 1, 0) give an
        // offset of (2, 1, 0), so a part centred at (0, 0.5, 0) ends up at (2, 1.5, 0).
        const Vector3 at = inv * (ct.position() - origin);
        // Starts at first so that parts of colliders handled earlier are not transformed twice.
        for (size_t i = first; i < out.size(); ++i) {
            out[i].center = at + rel * out[i].center;
            out[i].rotation = rel * out[i].rotation;
        }
    }
}

void PhysicsSystem::RebuildBody(uint32_t slot) {
    BodySlot& s = m_bodies[slot];
    const bool shape = s.shapeQueued;
    // Clearing both flags lets QueueBody put this slot in the queue again; the shape flag is read
    // beforehand because it picks the path below.
    s.shapeQueued = s.settingsQueued = false;
    Rigidbody* rb = s.ref.Get();
    if (!rb) return;
    // A kinematic Rigidbody has no world body itself; its colliders carry their own.
    if (rb->isKinematic()) {
        if (m_world && !s.id.IsNull()) m_world->RemoveBody(s.id);
        s.id = {};
        return;
    }
    if (!shape && !s.id.IsNull()) {
        ApplySettings(s, *rb);
        return;
    }
    m_partsScratch.clear();
    CollectParts(s, *rb, m_partsScratch);
    // Without solid parts there is no world body, so such a Rigidbody is not simulated until a
    // collider joins it.
    if (m_partsScratch.empty()) {
        if (m_world && !s.id.IsNull()) m_world->RemoveBody(s.id);
        s.id = {};
        return;
    }
    const Transform& t = rb->transform();
    if (!s.id.IsNull()) {
        // The parts are swapped in place, which keeps the body's id; the pending motion below is
        // only for a new body.
        m_world->SetParts(s.id, m_partsScratch);
        ApplySettings(s, *rb);
    } else {
        BodyDesc d;
        d.kind = BodyKind::Dynamic;
        d.position = t.position();
        d.rotation = t.rotation();
        d.parts = m_partsScratch;
        d.group = slot;  // never touches triggers hanging below it
        s.id = World().AddBody(d);
        // Settings go in before the motion, so mass and frozen axes are in place when the pending
        // forces arrive.
        ApplySettings(s, *rb);
        // Motion asked for before the body existed.
        m_world->SetLinearVelocity(s.id, rb->m_velocity + rb->m_pendingVelocityChange);
        m_world->SetAngularVelocity(s.id, rb->m_angularVelocity + rb->m_pendingSpinChange);
        if (rb->m_pendingForce != Vector3(0.f)) m_world->AddForce(s.id, rb->m_pendingForce);
        if (rb->m_pendingTorque != Vector3(0.f)) m_world->AddTorque(s.id, rb->m_pendingTorque);
        // Cleared so that a later rebuild does not apply the same push twice.
        rb->m_pendingForce = rb->m_pendingTorque = rb->m_pendingVelocityChange = rb->m_pendingSpinChange =
            Vector3(0.f);
    }
    s.scale = t.lossyScale();
    RecordPose(s, t);
}

void PhysicsSystem::ApplySettings(BodySlot& s, Rigidbody& rb) {
    PhysicsWorld& w = World();
    const uint32_t c = rb.constraints();
    // A frozen axis gets factor 0 and a free one 1: freezing only Y gives (1, 0, 1).
    const Vector3 linear(c & RB_FREEZE_POSITION_X ? 0.f : 1.f, c & RB_FREEZE_POSITION_Y ? 0.f : 1.f,
                         c & RB_FREEZE_POSITION_Z ? 0.f : 1.f);
    const Vector3 angular(c & RB_FREEZE_ROTATION_X ? 0.f : 1.f, c & RB_FREEZE_ROTATION_Y ? 0.f : 1.f,
                          c & RB_FREEZE_ROTATION_Z ? 0.f : 1.f);
    w.SetMass(s.id, rb.mass());
    w.SetFactors(s.id, linear, angular);
    w.SetDamping(s.id, rb.drag(), rb.angularDrag());
    w.SetUseGravity(s.id, rb.useGravity());
    w.SetContinuous(s.id, rb.collisionDetectionMode() != CollisionDetectionMode::Discrete);
    // A dynamic body has one material, taken from the first collider on its list; the materials of
    // the others are not used.
    const Collider* first = s.colliders.empty() ? nullptr : m_colliders[s.colliders.front()].ref.Get();
    w.SetMaterial(s.id, MaterialFor(first ? first->sharedMaterial() : nullptr));
    s.layer = rb.gameObject().layer;
    w.SetLayer(s.id, s.layer);
    bool report = WantsContacts(rb.gameObject(), nullptr);
    for (uint32_t slot : s.colliders) {
        if (const Collider* col = m_colliders[slot].ref.Get())
            report = report || WantsContacts(col->gameObject(), nullptr);
    }
    s.components = rb.gameObject().components().size();
    w.SetReportContacts(s.id, report);
}

// Only the callback mask counts here; whether a handler is enabled is checked at delivery. b may
// be null, for a collider without a body.
bool PhysicsSystem::WantsContacts(const GameObject& a, const GameObject* b) {
    for (const GameObject* go : {&a, b}) {
        if (!go) continue;
        for (const auto& c : go->components()) {
            if (c->CallbackMask() & CB_COLLISION) return true;
        }
    }
    return false;
}

// The local pose and parent are kept beside the world version so that SyncBodies can tell a move
// of the object itself from a move of its parent.
void PhysicsSystem::RecordPose(BodySlot& s, const Transform& t) {
    s.version = t.WorldVersion();
    s.localPosition = t.localPosition();
    s.localRotation = t.localRotation();
    s.parent = t.parent();
}

MaterialId PhysicsSystem::MaterialFor(const std::shared_ptr<PhysicMaterial>& m) {
    if (!m) return MaterialId{};
    for (MaterialEntry& e : m_materials) {
        // The address alone is not enough: a new material may be allocated where a dead one was.
        // The expired entry then fails this test and the new material gets its own.
        if (e.ptr == m.get() && !e.weak.expired()) return e.id;
    }
    MaterialEntry e;
    e.weak = m;
    e.ptr = m.get();
    e.applied = m->ToDesc();
    e.id = World().CreateMaterial(e.applied);
    m_materials.push_back(e);
    return e.id;
}

}  // namespace engine
