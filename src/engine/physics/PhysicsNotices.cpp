/*
 * Hands the trigger and collision notices queued by a step to the behaviours on both sides.
 * Deliver sends each notice to side A and then to side B, and each side reaches the collider's
 * object first and its body's object second. Handlers may destroy or disable anything, so liveness
 * is checked again between the sides and before every single call, and objects are held through
 * Ref instead of plain pointers.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScratchBuffer.h"
#include "engine/physics/internal/PhysicsSystem.h"

namespace engine {
namespace {

// Judged at delivery, not at the step, so a collider disabled in between gets no notice and causes
// none.
bool Takes(const Ref<Collider>& c) {
    return c && c->isActiveAndEnabled() && !c->gameObject().IsDestroying();
}

/// Calls `call` on every live behaviour of the object that has `callback`, re-checking the
/// object before each call: a handler may switch off, destroy or add anything.
template <class F>
void ForEachReceiver(GameObject& object, Callback callback, const Ref<Collider>& other, F&& call) {
    Ref<GameObject> go(&object);
    // Walks by index and reads the size again each time because a handler may grow the component
    // list; a component appended during the walk is still reached.
    for (size_t i = 0;; ++i) {
        GameObject* g = go.Get();
        if (!g || g->IsDestroying() || i >= g->components().size() || !other) return;
        Component* c = g->components()[i].get();
        // The cast below relies on callback bits being set only by components that are Behaviours.
        if (!(c->CallbackMask() & callback) || !c->isActiveAndEnabled()) continue;
        call(*static_cast<Behaviour*>(c));
    }
}

/// The collider's object, then its body's object when that is another one.
template <class F>
void ForBothObjects(const Ref<Collider>& self, const Ref<Rigidbody>& body, F&& f) {
    Collider* c = self.Get();
    if (!c) return;
    // Taken before the first call, as the handlers in it may destroy the collider. Comparing ids
    // afterwards keeps an object that holds both collider and body from being told twice.
    const int ownId = c->gameObject().GetInstanceID();
    f(c->gameObject());
    if (Rigidbody* rb = body.Get(); rb && rb->gameObject().GetInstanceID() != ownId) f(rb->gameObject());
}

}  // namespace

void PhysicsSystem::Deliver() {
    if (m_notices.empty()) return;
    ScratchBuffer<Notice> batch;
    // Swapping the queue out lets handlers that step the world add new notices without disturbing
    // this loop.
    batch->swap(m_notices);
    for (const Notice& n : *batch) {
        if (!Takes(n.a) || !Takes(n.b)) continue;
        if (n.kind == Notice::CollisionEnter) {
            // The two sides get mirrored data: a normalOnB of (0, 1, 0) reaches A unchanged and B
            // as (0, -1, 0), and the relative velocity is negated the same way.
            const ContactPoint onA{n.contact.point, n.contact.normalOnB};
            const ContactPoint onB{n.contact.point, -n.contact.normalOnB};
            SendCollision(n.a, n.bodyA, n.b, n.bodyB, onA, n.contact.relativeVelocity);
            if (Takes(n.a) && Takes(n.b))
                SendCollision(n.b, n.bodyB, n.a, n.bodyA, onB, -n.contact.relativeVelocity);
            continue;
        }
        SendTrigger(n.kind, n.a, n.bodyA, n.b);
        if (Takes(n.a) && Takes(n.b)) SendTrigger(n.kind, n.b, n.bodyB, n.a);
    }
}

void PhysicsSystem::SendTrigger(Notice::Kind kind, const Ref<Collider>& self, const Ref<Rigidbody>& selfBody,
                                const Ref<Collider>& other) {
    ForBothObjects(self, selfBody, [&](GameObject& receiver) {
        ForEachReceiver(receiver, CB_TRIGGER, other, [&](Behaviour& b) {
            // Cannot be null here: ForEachReceiver tests other just before each call.
            Collider& o = *other.Get();
            if (kind == Notice::TriggerEnter)
                b.OnTriggerEnter(o);
            else if (kind == Notice::TriggerStay)
                b.OnTriggerStay(o);
            else
                b.OnTriggerExit(o);
        });
    });
}

void PhysicsSystem::SendCollision(const Ref<Collider>& self, const Ref<Rigidbody>& selfBody,
                                  const Ref<Collider>& other, const Ref<Rigidbody>& otherBody,
                                  const ContactPoint& contact, const Vector3& relVel) {
    ForBothObjects(self, selfBody, [&](GameObject& receiver) {
        ForEachReceiver(receiver, CB_COLLISION, other, [&](Behaviour& b) {
            // Built anew for each receiver, so changes one handler makes do not reach the next.
            // The rigidbody is null when the other side has no body or its body is gone.
            Collision c;
            c.collider = other.Get();
            c.gameObject = &c.collider->gameObject();
            c.rigidbody = otherBody.Get();
            c.relativeVelocity = relVel;
            c.contact = contact;
            b.OnCollisionEnter(c);
        });
    });
}

}  // namespace engine
