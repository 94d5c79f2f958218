/*
 * Drives Bullet through one step while keeping our body records alongside it. Queued forces wait
 * in `forced` and kinematic targets in the motion states; a callback feeds both to Bullet ahead of
 * each substep. Order matters in Step: awake flags are taken before Bullet can put bodies to
 * sleep, and paths are planned before the first substep overwrites the targets.
 */
#include "engine/physics/internal/WorldImpl.h"

// One step of the world: substeps with kinematic paths and forces spread over them, then
// the new sleepers settled and the contacts scanned.
namespace engine {

void PhysicsWorld::Step(float dt) {
    if (dt <= 0.f) return;
    Impl::InstallCombineCallbacks();
    const bool anyAwake = m_impl->MarkAwake();
    m_impl->PlanKinematicPaths();
    const bool still = !anyAwake && m_impl->kinematicPaths.empty() && m_impl->forced.empty();
    m_impl->world.Step(dt, still, [this](int i, int n) {
        m_impl->PlaceKinematic(float(i + 1) / float(n));
        m_impl->ApplyForces();
    });
    m_impl->ClearForces();
    m_impl->SettleNewSleepers();
    m_impl->ScanContacts();
    if (m_impl->debugDraw) m_impl->DrawDebug();
}

bool PhysicsWorld::Impl::MarkAwake() {
    bool any = false;
    for (int k = 0; k < world.getNumCollisionObjects(); ++k) {
        const btCollisionObject* o = world.getCollisionObjectArray()[k];
        if (!(o->getUserIndex2() & body_flags::OURS)) {
            // Objects without our flag have no record to update, yet an awake one must still keep
            // the world from counting as still.
            any |= o->isActive() && !o->isStaticObject();
            continue;
        }
        BodyRecord& r = records[size_t(o->getUserIndex())];
        r.awakeBeforeStep = o->isActive() && r.desc.kind != BodyKind::Static;
        r.settling = false;
        // An awake trigger pushes nothing; an awake kinematic solid wakes what it touches.
        any |= r.awakeBeforeStep && !r.desc.trigger;
    }
    return any;
}

void PhysicsWorld::Impl::SetSolverUp() {
    const btVector3 g = bt::ToBt(gravity);
    // Zero gravity has no direction to normalize, so sorting goes off and `up` keeps its old
    // value.
    solver.order = world.settings().lowestFirst && g.length2() > 0.f;
    if (solver.order) solver.up = -g.normalized();
}

void PhysicsWorld::Impl::QueueForce(BodyId id, BodyRecord& r, const Vector3& force, const Vector3& torque) {
    // The flag keeps a body in the list once; a second entry would apply the summed force twice
    // per substep.
    if (!r.forceQueued) forced.push_back(id);
    r.forceQueued = true;
    r.force += bt::ToBt(force);
    r.torque += bt::ToBt(torque);
    r.body->activate();
}

void PhysicsWorld::Impl::ApplyForces() {
    for (BodyId id : forced) {
        if (BodyRecord* r = Find(id)) {
            // The full force goes into each substep: 10 over four substeps of 0.005 s gives an
            // impulse of 0.2, as one step of 0.02 s would.
            r->body->applyCentralForce(r->force);
            r->body->applyTorque(r->torque);
        }
    }
}

void PhysicsWorld::Impl::ClearForces() {
    for (BodyId id : forced) {
        if (BodyRecord* r = Find(id)) {
            r->force = r->torque = btVector3(0, 0, 0);
            r->forceQueued = false;
        }
    }
    forced.clear();
}

void PhysicsWorld::Impl::PlanKinematicPaths() {
    kinematicPaths.clear();
    for (uint32_t i = 1; i < records.size(); ++i) {
        const BodyRecord& r = records[i];
        if (!r.used || !r.motion) continue;
        const btTransform& now = r.body->getWorldTransform();
        if (now.getOrigin() == r.motion->pose.getOrigin() &&
            now.getRotation() == r.motion->pose.getRotation())
            continue;
        // Both poses are copied because PlaceKinematic overwrites motion->pose, which holds the
        // target until then.
        kinematicPaths.push_back({i, now, r.motion->pose});
    }
}

void PhysicsWorld::Impl::PlaceKinematic(float t) {
    for (const KinematicPath& p : kinematicPaths) {
        btTransform& pose = records[p.record].motion->pose;
        if (t >= 1.f) {
            // The last substep takes the target itself, so rounding in the interpolation never
            // ends up in the final pose.
            pose = p.to;
            continue;
        }
        pose.setOrigin(p.from.getOrigin().lerp(p.to.getOrigin(), t));
        pose.setRotation(p.from.getRotation().slerp(p.to.getRotation(), t));
    }
}

}  // namespace engine
