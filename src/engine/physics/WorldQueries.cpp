/*
 * Answers ray and sphere queries against the Bullet world, writing results into a buffer the
 * caller owns and returning how many were written. Each query checks its input, then hands Bullet
 * a callback that filters objects through Accepts and maps each hit back to a body record and an
 * owner. Rays give the nearest hits in order of distance; overlaps give distinct owners in the
 * order they were met.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/internal/WorldImpl.h"

namespace engine {
namespace {

// Also stands in for an infinite distance, which would give the ray an end point that is not
// finite.
constexpr float LONGEST_RAY = 1e5f;

// The object's filter group must share a bit with the mask. An object with no broadphase proxy has
// no group to test and is turned down.
bool Accepts(const btCollisionObject* o, uint32_t layerMask, bool hitTriggers) {
    const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
    if (!proxy || !(uint32_t(proxy->m_collisionFilterGroup) & layerMask)) return false;
    return hitTriggers || !(o->getUserIndex2() & body_flags::TRIGGER);
}

/// Keeps the nearest `capacity` hits, sorted, in the caller's buffer; once it is full only
/// nearer hits are reported to us, so nothing is ever allocated.
struct BufferRayCallback final : btCollisionWorld::RayResultCallback {
    const std::vector<BodyRecord>& records;
    WorldRayHit* out;
    int capacity;
    int count = 0;
    uint32_t layerMask;
    bool hitTriggers;
    btVector3 from, to;
    // World length from `from` to `to`, used to turn Bullet's 0 to 1 hit fractions into distances
    // and back.
    float length;

    BufferRayCallback(const std::vector<BodyRecord>& r, WorldRayHit* o, int cap, uint32_t mask, bool triggers,
                      const btVector3& f, const btVector3& t, float len)
        : records(r),
          out(o),
          capacity(cap),
          layerMask(mask),
          hitTriggers(triggers),
          from(f),
          to(t),
          length(len) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask, hitTriggers);
    }

    // The returned fraction tells Bullet how far along the ray hits still matter. Until the buffer
    // is full it stays at its starting value, so hits farther than those already found still
    // arrive.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const btCollisionObject* o = r.m_collisionObject;
        const BodyRecord& rec = records[size_t(o->getUserIndex())];
        // Without shape info the child is -1, which OwnerOf answers with the body's main owner.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        WorldRayHit hit;
        hit.distance = r.m_hitFraction * length;
        hit.point = bt::FromBt(from.lerp(to, r.m_hitFraction));
        const btVector3 n =
            normalInWorldSpace ? r.m_hitNormalLocal : o->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A zero normal is passed on as it is, since normalizing it would divide by zero.
        hit.normal = bt::FromBt(n.length2() > 0 ? n.normalized() : n);
        hit.body = BodyId{uint32_t(o->getUserIndex()), rec.generation};
        hit.owner = rec.shape.OwnerOf(rec.shape.childOwner.empty() ? -1 : child);
        Insert(hit);
        m_collisionObject = o;
        // From here only hits nearer than the last kept one matter: a farthest kept distance of 12
        // on a ray of length 100 sets the fraction to 0.12.
        if (count == capacity) m_closestHitFraction = out[capacity - 1].distance / length;
        return m_closestHitFraction;
    }

    // One insertion sort step. With capacity 3 and distances 2, 5, 9, a hit at 4 lands at index 1,
    // 5 moves up and 9 drops out. Equal distances keep their order of arrival.
    void Insert(const WorldRayHit& hit) {
        int at = count;
        while (at > 0 && out[at - 1].distance > hit.distance) --at;
        // The buffer is full and the hit is no nearer than any kept one.
        if (at >= capacity) return;
        // The last slot that may be written: the next free one, or the final one when full, whose
        // hit is then overwritten.
        const int last = std::min(count, capacity - 1);
        for (int i = last; i > at; --i) out[i] = out[i - 1];
        out[at] = hit;
        count = std::min(count + 1, capacity);
    }
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    const std::vector<BodyRecord>& records;
    uint32_t* out;
    int capacity;
    int count = 0;
    uint32_t layerMask;
    bool hitTriggers;

    OverlapCallback(const std::vector<BodyRecord>& r, uint32_t* o, int cap, uint32_t mask, bool triggers)
        : records(r), out(o), capacity(cap), layerMask(mask), hitTriggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask, hitTriggers);
    }

    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports points that are still a little apart; those are no overlap.
        if (p.getDistance() > 0.f) return 0;
        // The probe sphere has no record; the other side is the body found.
        const bool probeIsFirst = w0->getCollisionObject()->getUserIndex() < 0;
        const btCollisionObject* o = probeIsFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        const BodyRecord& rec = records[size_t(o->getUserIndex())];
        const uint32_t owner = rec.shape.OwnerOf(probeIsFirst ? index1 : index0);
        // A body can give several points and several bodies can share an owner, so each owner is
        // looked up before it is added. Once the buffer is full, further owners are dropped.
        if (std::find(out, out + count, owner) == out + count && count < capacity) out[count++] = owner;
        return 0;
    }
};

}  // namespace

// The direction need not be unit length, as only its heading is used; the reach comes from
// maxDistance alone.
int PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                          uint32_t layerMask, bool hitTriggers, WorldRayHit* out, int capacity) const {
    const float len = glm::length(direction);
    // Written as a negated comparison so that a NaN distance is turned down too.
    if (!out || capacity <= 0 || len <= 1e-12f || !(maxDistance > 0.f)) return 0;
    const float reach = std::isfinite(maxDistance) ? std::min(maxDistance, LONGEST_RAY) : LONGEST_RAY;
    const btVector3 from = bt::ToBt(origin);
    // A direction of (0, 0, 2) with a reach of 50 ends 50 units along z, not 100.
    const btVector3 to = bt::ToBt(origin + direction / len * reach);
    BufferRayCallback cb(m_impl->records, out, capacity, layerMask, hitTriggers, from, to, reach);
    m_impl->world.rayTest(from, to, cb);
    return cb.count;
}

// The probe is never added to the world, so it has no proxy and disturbs no contacts. It and its
// shape live on the stack, for this call only.
int PhysicsWorld::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask, bool hitTriggers,
                                uint32_t* owners, int capacity) const {
    if (!owners || capacity <= 0 || !(radius > 0.f)) return 0;
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt::ToBt(center)));
    // The callback tells the probe from real bodies by this negative index.
    probe.setUserIndex(-1);
    OverlapCallback cb(m_impl->records, owners, capacity, layerMask, hitTriggers);
    m_impl->world.contactTest(&probe, cb);
    return cb.count;
}

}  // namespace engine
