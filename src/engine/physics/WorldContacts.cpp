/*
 * Turns Bullet's contact manifolds into trigger and contact events, and supplies the rules that
 * combine the friction and restitution of two touching bodies. ScanContacts reduces the manifolds
 * to sorted, unique owner pairs, compares them with the pairs kept from the scan before, and has
 * MakeEvent describe each new contact. ForgetPairs edits those kept pairs, so it changes what the
 * following scan reports. The last functions read contact depths and feed the debug drawer.
 */
#include <algorithm>

#include "engine/physics/internal/DebugDrawer.h"
#include "engine/physics/internal/WorldImpl.h"
#include "engine/time/Log.h"

namespace engine {
namespace {

// Points this close count as touching for collision reports (Bullet keeps points a little
// apart as well as in contact).
constexpr float TOUCH_DISTANCE = 0.001f;

// Reads a two-bit mode starting at bit `shift`. Objects without the OURS bit may use index 2 for
// something else, so they count as Average.
CombineMode ModeOf(const btCollisionObject* o, int shift) {
    const int f = o->getUserIndex2();
    return (f & body_flags::OURS) ? CombineMode((f >> shift) & 3) : CombineMode::Average;
}

// For 0.2 and 0.6, Average gives 0.4, Multiply 0.12, Minimum 0.2 and Maximum 0.6.
float Combine(float a, float b, CombineMode m) {
    switch (m) {
        case CombineMode::Minimum:
            return std::min(a, b);
        case CombineMode::Multiply:
            return a * b;
        case CombineMode::Maximum:
            return std::max(a, b);
        case CombineMode::Average:
            break;
    }
    return 0.5f * (a + b);
}

// The larger enumerator wins, so the numeric order of CombineMode is a priority order. Taking the
// maximum also makes the result independent of which body comes first.
CombineMode Winner(const btCollisionObject* a, const btCollisionObject* b, int shift) {
    return std::max(ModeOf(a, shift), ModeOf(b, shift));
}

// Bullet multiplies by default (0.1 x 0.1 = 0.01, and rolling friction all but vanishes),
// so piles never sleep; combine as the materials ask, averaging by default.
btScalar Friction(const btCollisionObject* a, const btCollisionObject* b) {
    return Combine(a->getFriction(), b->getFriction(), Winner(a, b, body_flags::FRICTION_SHIFT));
}
btScalar Rolling(const btCollisionObject* a, const btCollisionObject* b) {
    return Combine(a->getRollingFriction(), b->getRollingFriction(),
                   Winner(a, b, body_flags::FRICTION_SHIFT));
}
btScalar Spinning(const btCollisionObject* a, const btCollisionObject* b) {
    return Combine(a->getSpinningFriction(), b->getSpinningFriction(),
                   Winner(a, b, body_flags::FRICTION_SHIFT));
}
btScalar Bounce(const btCollisionObject* a, const btCollisionObject* b) {
    return Combine(a->getRestitution(), b->getRestitution(), Winner(a, b, body_flags::BOUNCE_SHIFT));
}

// The first owner fills the high half, so sorting keys orders by first owner, then second: Key(2,
// 5) is 0x0000000200000005. The widening must come before the shift, as shifting a 32-bit value by
// 32 is undefined.
uint64_t Key(uint32_t a, uint32_t b) {
    return (uint64_t(a) << 32) | b;
}

// The user index is the slot in `records` and is not range-checked here, so callers must first
// know that the object belongs to this world.
const BodyRecord& RecordOf(const std::vector<BodyRecord>& records, const btCollisionObject* o) {
    return records[size_t(o->getUserIndex())];
}

// Bullet wants the point as an offset from the centre of mass in world axes, and adds the spin's
// share to the linear velocity. An object that is no rigid body counts as still.
Vector3 PointVelocity(const btCollisionObject* o, const btVector3& worldPoint) {
    const btRigidBody* b = btRigidBody::upcast(o);
    if (!b) return Vector3(0.f);
    return bt::FromBt(b->getVelocityInLocalPoint(worldPoint - b->getCenterOfMassPosition()));
}

}  // namespace

// Bullet keeps these callbacks in process-wide globals, so they serve every Bullet world in the
// program, not just this one.
void PhysicsWorld::Impl::InstallCombineCallbacks() {
    gCalculateCombinedFrictionCallback = &Friction;
    gCalculateCombinedRollingFrictionCallback = &Rolling;
    gCalculateCombinedSpinningFrictionCallback = &Spinning;
    gCalculateCombinedRestitutionCallback = &Bounce;
}

// Rebuilds both event lists from the current manifolds. It relies on triggerPrev and contactPrev
// being sorted, and leaves them sorted for the next scan.
void PhysicsWorld::Impl::ScanContacts() {
    triggerNow.clear();
    contactNow.clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        // A manifold can outlive its points while the bounding boxes still overlap.
        if (points == 0) continue;
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        const int fa = a->getUserIndex2(), fb = b->getUserIndex2();
        // This must precede RecordOf, which trusts the user index.
        if (!(fa & body_flags::OURS) || !(fb & body_flags::OURS)) continue;
        const BodyRecord& ra = RecordOf(records, a);
        const BodyRecord& rb = RecordOf(records, b);
        if ((fa | fb) & body_flags::TRIGGER) {
            const bool aIsTrigger = fa & body_flags::TRIGGER;
            // Every point is looked at, since points of one manifold can lie on different compound
            // children and so name different owners.
            for (int j = 0; j < points; ++j) {
                const btManifoldPoint& p = m->getContactPoint(j);
                if (p.getDistance() > 0.f) continue;
                const uint32_t oa = ra.shape.OwnerOf(p.m_index0), ob = rb.shape.OwnerOf(p.m_index1);
                // The trigger's owner goes first whatever its number: trigger 9 touching 4 gives
                // Key(9, 4). If both bodies are triggers, body A takes the trigger's place.
                triggerNow.push_back(aIsTrigger ? Key(oa, ob) : Key(ob, oa));
            }
            continue;
        }
        if (!((fa | fb) & body_flags::REPORT)) continue;
        // Distance is negative in penetration, so the deepest point has the smallest value: for
        // 0.002, -0.01 and -0.003 it is index 1.
        int deepest = 0;
        for (int j = 1; j < points; ++j) {
            if (m->getContactPoint(j).getDistance() < m->getContactPoint(deepest).getDistance()) deepest = j;
        }
        const btManifoldPoint& p = m->getContactPoint(deepest);
        if (p.getDistance() > TOUCH_DISTANCE) continue;
        const uint32_t oa = ra.shape.OwnerOf(p.m_index0), ob = rb.shape.OwnerOf(p.m_index1);
        // The smaller owner goes first, so owners 7 and 3 give Key(3, 7) in whichever order Bullet
        // holds the bodies.
        contactNow.push_back({oa < ob ? Key(oa, ob) : Key(ob, oa), i, deepest});
    }

    std::sort(triggerNow.begin(), triggerNow.end());
    triggerNow.erase(std::unique(triggerNow.begin(), triggerNow.end()), triggerNow.end());
    // Manifold order breaks ties, so the order never depends on the sort.
    std::sort(contactNow.begin(), contactNow.end(), [](const Touch& x, const Touch& y) {
        return x.key != y.key ? x.key < y.key : x.manifold < y.manifold;
    });
    // The first of equal keys survives, which after the sort is the touch with the lowest manifold
    // index.
    contactNow.erase(std::unique(contactNow.begin(), contactNow.end(),
                                 [](const Touch& x, const Touch& y) { return x.key == y.key; }),
                     contactNow.end());

    // Enter and stay in key order, exits after them.
    triggerEvents.clear();
    auto owners = [](uint64_t k) { return std::pair<uint32_t, uint32_t>(uint32_t(k >> 32), uint32_t(k)); };
    // With pairs P and Q before and Q and R now, this loop gives Stay for Q and Enter for R, and
    // the next gives Exit for P.
    for (uint64_t k : triggerNow) {
        const bool known = std::binary_search(triggerPrev.begin(), triggerPrev.end(), k);
        auto [t, o] = owners(k);
        triggerEvents.push_back({known ? TriggerPhase::Stay : TriggerPhase::Enter, t, o});
    }
    for (uint64_t k : triggerPrev) {
        if (std::binary_search(triggerNow.begin(), triggerNow.end(), k)) continue;
        auto [t, o] = owners(k);
        triggerEvents.push_back({TriggerPhase::Exit, t, o});
    }
    // Swapped only after both loops have compared the lists. The old keys left in triggerNow are
    // cleared by the next scan.
    triggerPrev.swap(triggerNow);

    contactEvents.clear();
    for (const Touch& t : contactNow) {
        // Contacts are reported only when they begin; a pair that stays in touch adds no further
        // event.
        if (!std::binary_search(contactPrev.begin(), contactPrev.end(), t.key))
            contactEvents.push_back(MakeEvent(t));
    }
    contactPrev.clear();
    // contactNow is sorted by key, so this copy is ready for the next binary search.
    for (const Touch& t : contactNow) contactPrev.push_back(t.key);
}

// The touch holds indices, not pointers, so it must be used before the dispatcher's manifolds
// change.
ContactEvent PhysicsWorld::Impl::MakeEvent(const Touch& t) const {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(t.manifold);
    const btManifoldPoint& p = m->getContactPoint(t.point);
    const btCollisionObject* a = m->getBody0();
    const btCollisionObject* b = m->getBody1();
    // The two surface points differ by the overlap or gap, so the event uses their midpoint.
    const btVector3 where = (p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f;
    ContactEvent e{RecordOf(records, a).shape.OwnerOf(p.m_index0),
                   RecordOf(records, b).shape.OwnerOf(p.m_index1), bt::FromBt(where),
                   bt::FromBt(p.m_normalWorldOnB), PointVelocity(a, where) - PointVelocity(b, where)};
    // Puts the owners in the same order as the key. The normal and velocity depend on which side
    // is A, so they flip too: (3, 0, 0) becomes (-3, 0, 0).
    if (e.ownerA > e.ownerB) {
        std::swap(e.ownerA, e.ownerB);
        e.normalOnB = -e.normalOnB;
        e.relativeVelocity = -e.relativeVelocity;
    }
    return e;
}

// Drops the body's owners from the remembered pairs, so they cause no Exit, and a pair still
// touching at the next scan counts as new. remove_if keeps the order of the rest, so the lists
// stay sorted.
void PhysicsWorld::Impl::ForgetPairs(const BodyRecord& r) {
    auto involves = [&r](uint64_t k) {
        const uint32_t a = uint32_t(k >> 32), b = uint32_t(k);
        if (r.shape.childOwner.empty()) return a == r.shape.owner || b == r.shape.owner;
        for (uint32_t o : r.shape.childOwner) {
            if (a == o || b == o) return true;
        }
        return false;
    };
    triggerPrev.erase(std::remove_if(triggerPrev.begin(), triggerPrev.end(), involves), triggerPrev.end());
    contactPrev.erase(std::remove_if(contactPrev.begin(), contactPrev.end(), involves), contactPrev.end());
}

float PhysicsWorld::MaxPenetration() const {
    float deepest = 0.f;
    m_impl->ForEachPress([&](const btPersistentManifold&, const btManifoldPoint&, float depth) {
        deepest = std::max(deepest, depth);
    });
    return deepest;
}

// Appends to `out` without clearing it.
void PhysicsWorld::ContactDepths(std::vector<ContactDepth>& out) const {
    m_impl->ForEachPress([&](const btPersistentManifold& m, const btManifoldPoint& p, float depth) {
        // Worked out from the local point and the body's present transform, so it follows a body
        // moved since the point was made.
        const btVector3 where = m.getBody1()->getWorldTransform() * p.m_localPointB;
        out.push_back({RecordOf(m_impl->records, m.getBody0()).shape.OwnerOf(p.m_index0),
                       RecordOf(m_impl->records, m.getBody1()).shape.OwnerOf(p.m_index1), depth,
                       bt::FromBt(where)});
    });
}

void DebugDrawer::reportErrorWarning(const char* warning) {
    Log::Warning(std::string("Physics: ") + warning);
}

// The drawer is made on first use and kept. Its lines are cleared each time, so they hold just the
// latest drawing.
void PhysicsWorld::Impl::DrawDebug() {
    if (!drawer) drawer = std::make_unique<DebugDrawer>();
    drawer->lines.Clear();
    world.setDebugDrawer(drawer.get());
    world.debugDrawWorld();
}

}  // namespace engine
