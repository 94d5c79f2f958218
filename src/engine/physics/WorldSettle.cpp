#include <algorithm>

#include "engine/physics/internal/WorldImpl.h"

// A pile that falls asleep keeps the overlap its last steps left: the solver never quite
// carries a deep pile's weight, so its lower contacts press in a little. Those bodies hold
// still from now on, so the overlap is pushed out once, by moving them alone, before they
// freeze: no velocity is added and nothing wakes.
namespace engine {
namespace {

// Overlap left alone, so resting contacts stay touching.
constexpr float SLOP = 0.0005f;
// Half of each overlap per visit: whole pushes overshoot into the neighbours of a body
// with many contacts, and the sweeps stop converging.
constexpr float SHARE = 0.5f;
constexpr int MAX_SWEEPS = 60;
// A sweep whose largest push is smaller than this ends the settling.
constexpr float DONE = 1e-5f;

}  // namespace

float PhysicsWorld::Impl::SettleWeight(const btCollisionObject* o) const {
    if (!(o->getUserIndex2() & body_flags::DYNAMIC)) return 0.f;
    const BodyRecord& r = records[size_t(o->getUserIndex())];
    // Equal shares, whatever the masses: nothing moves, so no momentum is owed, and a heavy
    // ball on a light one would otherwise push it into the floor sweep after sweep.
    return r.settling ? 1.f : 0.f;
}

bool PhysicsWorld::Impl::FindNewSleepers() {
    bool any = false;
    for (int k = 0; k < world.getNumCollisionObjects(); ++k) {
        const btCollisionObject* o = world.getCollisionObjectArray()[k];
        if (!(o->getUserIndex2() & body_flags::DYNAMIC)) continue;
        BodyRecord& r = records[size_t(o->getUserIndex())];
        r.settling = r.awakeBeforeStep && o->getActivationState() == ISLAND_SLEEPING;
        any |= r.settling;
    }
    return any;
}

void PhysicsWorld::Impl::SettleNewSleepers() {
    if (!world.settings().settleSleepers || !FindNewSleepers()) return;
    // Lowest first; a wall or floor contact goes with its body.
    const btVector3 up =
        bt::ToBt(gravity).length2() > 0.f ? -bt::ToBt(gravity).normalized() : btVector3(0, 1, 0);
    auto height = [&](const btCollisionObject* o) {
        return SettleWeight(o) > 0.f ? o->getWorldTransform().getOrigin().dot(up) : BT_LARGE_FLOAT;
    };
    settleOrder.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* a = m.getBody0();
        const btCollisionObject* b = m.getBody1();
        if (!a->hasContactResponse() || !b->hasContactResponse()) continue;
        if (SettleWeight(a) + SettleWeight(b) <= 0.f) continue;
        if (m.getNumContacts() == 0 && !BothSpheres(a, b)) continue;
        settleOrder.push_back({std::min(height(a), height(b)), i});
    }
    std::sort(settleOrder.begin(), settleOrder.end());
    // Up and down in turn: a push travels through the whole pile in one sweep either way.
    for (int sweep = 0; sweep < MAX_SWEEPS; ++sweep) {
        float largest = 0.f;
        const int n = int(settleOrder.size());
        for (int k = 0; k < n; ++k) {
            const int at = sweep % 2 == 0 ? k : n - 1 - k;
            largest = std::max(
                largest, PushApart(*dispatcher.getManifoldByIndexInternal(settleOrder[size_t(at)].second)));
        }
        if (largest < DONE) break;
    }
    for (int k = 0; k < world.getNumCollisionObjects(); ++k) {
        btCollisionObject* o = world.getCollisionObjectArray()[k];
        if (SettleWeight(o) > 0.f) world.updateSingleAabb(o);
    }
}

float PhysicsWorld::Impl::PushApart(const btPersistentManifold& m) {
    auto* a = const_cast<btCollisionObject*>(m.getBody0());
    auto* b = const_cast<btCollisionObject*>(m.getBody1());
    if (BothSpheres(a, b)) {
        // Exact for two balls, and it sees pairs that only meet once pushed.
        const btVector3 d = a->getWorldTransform().getOrigin() - b->getWorldTransform().getOrigin();
        const float len = d.length();
        const float reach = static_cast<const btSphereShape*>(a->getCollisionShape())->getRadius() +
                            static_cast<const btSphereShape*>(b->getCollisionShape())->getRadius();
        return len > 1e-6f ? Separate(*a, *b, d / len, reach - len) : 0.f;
    }
    float largest = 0.f;
    for (int j = 0; j < m.getNumContacts(); ++j) {
        const btManifoldPoint& p = m.getContactPoint(j);
        const btVector3 onA = a->getWorldTransform() * p.m_localPointA;
        const btVector3 onB = b->getWorldTransform() * p.m_localPointB;
        largest =
            std::max(largest, Separate(*a, *b, p.m_normalWorldOnB, -(onA - onB).dot(p.m_normalWorldOnB)));
    }
    return largest;
}

bool PhysicsWorld::Impl::BothSpheres(const btCollisionObject* a, const btCollisionObject* b) {
    return a->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE &&
           b->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
}

float PhysicsWorld::Impl::Separate(btCollisionObject& a, btCollisionObject& b, const btVector3& normalOnB,
                                   float depth) {
    depth -= SLOP;
    if (depth <= 0.f) return 0.f;
    const float wa = SettleWeight(&a), wb = SettleWeight(&b);
    const btVector3 push = normalOnB * (SHARE * depth / (wa + wb));
    if (wa > 0.f) Shift(*btRigidBody::upcast(&a), push * wa);
    if (wb > 0.f) Shift(*btRigidBody::upcast(&b), -push * wb);
    return SHARE * depth;
}

void PhysicsWorld::Impl::Shift(btRigidBody& body, const btVector3& by) {
    btTransform& t = body.getWorldTransform();
    t.setOrigin(t.getOrigin() + by * body.getLinearFactor());
    body.setInterpolationWorldTransform(t);
}

}  // namespace engine
