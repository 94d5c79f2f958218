/*
 * Runs one simulation step and keeps transforms and world bodies in agreement around it. Before
 * the step, queued components are built and changed transforms, layers and materials are pushed
 * into the world; afterwards the poses of dynamic bodies are written back and the world's events
 * become notices for Deliver. Each slot remembers the transform version it last saw, which lets
 * unchanged objects be skipped and keeps poses written back from being mistaken for moves by the
 * game. Loops start at 1 because slot 0 means none.
 */
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/internal/PhysicsSystem.h"

namespace engine {

void PhysicsSystem::Step(float dt) {
    // Has to come first: it may create the world, and the syncs below only look at bodies that
    // already exist.
    Flush();
    SyncTransforms();
    SyncMaterials();
    if (!m_world) return;  // nothing has ever joined
    m_world->Step(dt);
    // Transforms are updated before any notice goes out, so handlers see positions from after the
    // step.
    WriteBack();
    QueueNotices();
}

void PhysicsSystem::SyncTransforms() {
    if (!m_world) return;
    SyncBodies();
    SyncColliders();
}

void PhysicsSystem::SyncBodies() {
    for (uint32_t i = 1; i < m_bodies.size(); ++i) {
        BodySlot& s = m_bodies[i];
        if (s.id.IsNull()) continue;
        Rigidbody* rb = s.ref.Get();
        if (!rb) continue;
        const Transform& t = rb->transform();
        // Layer and component count are compared before the version test because changing them
        // does not involve the transform.
        if (rb->gameObject().layer != s.layer) {
            s.layer = rb->gameObject().layer;
            m_world->SetLayer(s.id, s.layer);
        }
        if (rb->gameObject().components().size() != s.components)
            ApplySettings(s, *rb);  // a handler came or went
        if (t.WorldVersion() == s.version) continue;
        // A parent moving does not move a dynamic body; only a change of its own pose does.
        if (t.localPosition() != s.localPosition || t.localRotation() != s.localRotation ||
            t.parent() != s.parent)
            m_world->Teleport(s.id, t.position(), t.rotation());
        // The body is rebuilt here directly, not through the queue; setting shapeQueued makes
        // RebuildBody take the shape path, and it clears the flag again.
        if (t.lossyScale() != s.scale) {
            s.shapeQueued = true;
            RebuildBody(i);
        }
        // Also recorded when only a parent moved, so the same version is not examined again on the
        // next step.
        RecordPose(s, t);
    }
}

void PhysicsSystem::SyncColliders() {
    for (uint32_t i = 1; i < m_colliders.size(); ++i) {
        ColliderSlot& s = m_colliders[i];
        // Solid colliders on a dynamic body have no body of their own and move with it in
        // SyncBodies.
        if (s.own.IsNull()) continue;
        Collider* c = s.ref.Get();
        if (!c) continue;
        const Transform& t = c->transform();
        if (c->gameObject().layer != s.layer) {
            s.layer = c->gameObject().layer;
            m_world->SetLayer(s.own, s.layer);
        }
        if (c->gameObject().components().size() != s.components) {
            s.components = c->gameObject().components().size();
            // The attached body's object is asked too, because its handlers also hear about this
            // collider's contacts.
            Rigidbody* rb = s.attached ? m_bodies[s.attached].ref.Get() : nullptr;
            m_world->SetReportContacts(s.own,
                                       WantsContacts(c->gameObject(), rb ? &rb->gameObject() : nullptr));
        }
        if (t.WorldVersion() == s.version) continue;
        s.version = t.WorldVersion();
        if (t.lossyScale() != s.scale) {
            s.scale = t.lossyScale();
            m_partsScratch.clear();
            c->AppendParts(s.scale, i, m_partsScratch);
            // These parts stay in the collider's own frame, so the conversion CollectParts does
            // for child objects is not needed.
            m_world->SetParts(s.own, m_partsScratch);
        }
        // Kinematic here covers every collider with a body above it, including triggers below
        // dynamic ones; the rest are static and are simply placed anew.
        if (s.kinematic)
            m_world->MoveKinematic(s.own, t.position(), t.rotation());
        else
            m_world->Teleport(s.own, t.position(), t.rotation());
    }
}

// Materials are compared by value on each step, so editing a shared PhysicMaterial needs no call.
// Step runs this before its world check, which works because MaterialFor creates the world before
// adding an entry, and the list is cleared whenever the world is dropped.
void PhysicsSystem::SyncMaterials() {
    for (MaterialEntry& e : m_materials) {
        std::shared_ptr<PhysicMaterial> m = e.weak.lock();
        if (!m) continue;
        const MaterialDesc now = m->ToDesc();
        if (now == e.applied) continue;
        e.applied = now;
        m_world->UpdateMaterial(e.id, now);
    }
}

void PhysicsSystem::WriteBack() {
    for (uint32_t i = 1; i < m_bodies.size(); ++i) {
        BodySlot& s = m_bodies[i];
        if (s.id.IsNull()) continue;
        Rigidbody* rb = s.ref.Get();
        if (!rb) continue;
        Transform& t = rb->transform();
        // A sleeping body is skipped unless its transform changed since it was recorded, for
        // example because an ancestor was written earlier in this loop; it is then put back at its
        // own pose.
        if (!m_world->IsActive(s.id) && t.WorldVersion() == s.version) continue;
        Vector3 p;
        Quaternion q;
        m_world->GetPose(s.id, p, q);
        t.SetPositionAndRotation(p, q);
        // Without this, the next SyncBodies would take the written pose for a move by the game and
        // teleport the body.
        RecordPose(s, t);
    }
}

void PhysicsSystem::QueueNotices() {
    // Stores a Ref, not the slot number, since slots may be reused before the notice is delivered.
    auto bodyRef = [this](uint32_t owner) {
        const uint32_t b = m_colliders[owner].attached;
        return b ? m_bodies[b].ref : Ref<Rigidbody>();
    };
    for (const TriggerEvent& e : m_world->TriggerEvents()) {
        Collider* t = ColliderAt(e.trigger);
        Collider* o = ColliderAt(e.other);
        // Also protects bodyRef, which indexes the collider table without a range check.
        if (!t || !o) continue;
        // An Enter event, a Stay event and an Exit event on successive steps queue four notices:
        // Enter and Stay, then Stay, then Exit.
        Notice n{Notice::TriggerStay, t, o, bodyRef(e.trigger), bodyRef(e.other), {}};
        if (e.phase == TriggerPhase::Enter) {
            // Entering counts as staying too: a trigger hears about what is inside on
            // every step it is inside.
            n.kind = Notice::TriggerEnter;
            m_notices.push_back(n);
            n.kind = Notice::TriggerStay;
        } else if (e.phase == TriggerPhase::Exit) {
            n.kind = Notice::TriggerExit;
        }
        m_notices.push_back(n);
    }
    for (const ContactEvent& e : m_world->ContactEvents()) {
        Collider* a = ColliderAt(e.ownerA);
        Collider* b = ColliderAt(e.ownerB);
        if (!a || !b) continue;
        m_notices.push_back({Notice::CollisionEnter, a, b, bodyRef(e.ownerA), bodyRef(e.ownerB), e});
    }
}

}  // namespace engine
