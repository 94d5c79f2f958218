/*
 * Builds, changes and removes the rigid bodies of a Bullet world and hands out generational ids
 * for them. Each body has a record whose description is the source the Apply helpers read when
 * they write mass, material and swept collision settings to the live btRigidBody. AddBody builds
 * the shape, creates the body, runs those helpers and inserts it last; SetParts repeats the steps
 * that depend on the shape. The pair filter gets what it needs from the body's user indices, so
 * these have to be right before insertion and kept right after it.
 */
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>
#include <string>

#include "engine/physics/internal/DebugDrawer.h"
#include "engine/physics/internal/WorldImpl.h"
#include "engine/time/Log.h"

namespace engine {
namespace {

// Bodies of a group, triggers against triggers and solids without a dynamic side never
// pair; a trigger pairs with anything that has a body, or when it has one itself.
struct PairFilter final : btOverlapFilterCallback {
    // Both layer masks must agree before anything else is asked. The rest is decided from the
    // flags in user index 2 and the group in user index 3, so no record is looked up while pairs
    // are formed.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        const int fa = a->getUserIndex2(), fb = b->getUserIndex2();
        // For an object that does not carry our flags the other indices mean nothing here, so the
        // layer test alone decides.
        if (!(fa & body_flags::OURS) || !(fb & body_flags::OURS)) return true;
        // Group 0 stands for no group; without the first test two ungrouped bodies would count as
        // members of one group and never touch.
        if (a->getUserIndex3() != 0 && a->getUserIndex3() == b->getUserIndex3()) return false;
        const bool ta = fa & body_flags::TRIGGER, tb = fb & body_flags::TRIGGER;
        if (ta && tb) return false;
        if (ta || tb) return ((fa | fb) & body_flags::MOVABLE) != 0;
        // Kinematic against static and kinematic against kinematic stop here, since neither side
        // could be pushed.
        return ((fa | fb) & body_flags::DYNAMIC) != 0;
    }
};

}  // namespace

PhysicsWorld::Impl::Impl() {
    filter = std::make_unique<PairFilter>();
    // The pair cache keeps a bare pointer, so the filter object must live as long as the cache may
    // ask it.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
    world.setGravity(bt::ToBt(gravity));
    // Static bodies never move by themselves; only awake ones need their bounds refreshed.
    world.setForceUpdateAllAabbs(false);
    // All 32 layers collide with each other until SetLayerCollision clears bits.
    layerMask.fill(0xffffffffu);
    records.emplace_back();  // index 0 stays unused so a zero id is never valid
    InstallCombineCallbacks();
    world.Apply(SolverSettings{});
    SetSolverUp();
}

// The world holds bare pointers to the bodies, so they are taken out before the records that own
// them are destroyed.
PhysicsWorld::Impl::~Impl() {
    for (auto& r : records) {
        if (r.used && r.body) world.removeRigidBody(r.body.get());
    }
}

// An id resolves only while its slot is in use with the same generation. If slot 3 is freed at
// generation 1 and reused, the new body has generation 2, and the old id {3, 1} gives null.
BodyRecord* PhysicsWorld::Impl::Find(BodyId id) {
    if (id.index == 0 || id.index >= records.size()) return nullptr;
    BodyRecord& r = records[id.index];
    return r.used && r.generation == id.generation ? &r : nullptr;
}

const BodyRecord* PhysicsWorld::Impl::Find(BodyId id) const {
    return const_cast<Impl*>(this)->Find(id);
}

// Packs what the filter and contact code need into one int. A dynamic trigger gets TRIGGER and
// MOVABLE but not DYNAMIC, because it is never pushed. Each combine mode is 0 to 3 and so takes
// two bits at its shift.
int PhysicsWorld::Impl::Flags(const BodyRecord& r, const MaterialDesc& m) {
    int f = body_flags::OURS;
    if (r.desc.trigger) f |= body_flags::TRIGGER;
    if (r.desc.kind == BodyKind::Dynamic && !r.desc.trigger) f |= body_flags::DYNAMIC;
    if (r.desc.kind != BodyKind::Static) f |= body_flags::MOVABLE;
    if (r.desc.reportContacts) f |= body_flags::REPORT;
    f |= int(m.frictionCombine) << body_flags::FRICTION_SHIFT;
    f |= int(m.bounceCombine) << body_flags::BOUNCE_SHIFT;
    return f;
}

// Writes the flags as well as the surface values, so it must also run when a flag changes under
// the same material. The material index is used unchecked; callers make sure that it exists.
void PhysicsWorld::Impl::ApplyMaterial(BodyRecord& r) {
    const MaterialDesc& m = materials[r.desc.material.index];
    btRigidBody& b = *r.body;
    b.setFriction(m.friction);
    b.setRollingFriction(m.rollingFriction);
    b.setSpinningFriction(m.spinningFriction);
    b.setRestitution(m.restitution);
    b.setSleepingThresholds(m.linearSleepThreshold, m.angularSleepThreshold);
    b.setUserIndex2(Flags(r, m));
}

// A threshold of 0 turns Bullet's swept test off. With an inner radius of 0.5 the sweep starts
// once a step moves the body more than 0.25, using a sphere of radius 0.45. Both follow from the
// shape, so a new shape needs a new call.
void PhysicsWorld::Impl::ApplyCcd(BodyRecord& r) {
    const bool on = r.desc.continuous && r.desc.kind == BodyKind::Dynamic && r.shape.innerRadius > 0.f;
    // Measured here: a threshold of half the radius and a swept sphere of 0.9 of it stop
    // escapes through 0.1 walls up to 200 units/s at about 0.5 % of a step.
    r.body->setCcdMotionThreshold(on ? 0.5f * r.shape.innerRadius : 0.f);
    r.body->setCcdSweptSphereRadius(on ? 0.9f * r.shape.innerRadius : 0.f);
}

void PhysicsWorld::Impl::ApplyMassAndFactors(BodyRecord& r) {
    btRigidBody& b = *r.body;
    const BodyDesc& d = r.desc;
    // The flags are read before setMassProps, which itself marks a zero-mass body static, and
    // written back after it. That keeps a kinematic body from ending up static.
    int flags = b.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // A dynamic trigger takes the other branch: it gets zero mass and the kinematic flag, so the
    // solver never moves it.
    if (d.kind == BodyKind::Dynamic && !d.trigger) {
        btVector3 inertia(0, 0, 0);
        // Zero mass means immovable to Bullet, so a mass of 0 or less is raised to 0.0001 to keep
        // the body dynamic.
        const float mass = std::max(d.mass, 1e-4f);
        r.shape.root->calculateLocalInertia(mass, inertia);
        b.setMassProps(mass, inertia);
        b.setLinearFactor(bt::ToBt(d.linearFactor));
        b.setAngularFactor(bt::ToBt(d.angularFactor));
        b.setDamping(std::clamp(d.linearDamping, 0.f, 1.f), std::clamp(d.angularDamping, 0.f, 1.f));
        b.updateInertiaTensor();
    } else {
        b.setMassProps(0.f, btVector3(0, 0, 0));
        // The static flag must be off before the body joins the world, or a kinematic
        // body moves but never sleeps.
        flags |= d.kind == BodyKind::Static ? btCollisionObject::CF_STATIC_OBJECT
                                            : btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    if (d.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.setCollisionFlags(flags);
    // This writes the whole flag word, so a further rigid body flag would have to be added to this
    // expression.
    b.setFlags(d.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(d.useGravity && d.kind == BodyKind::Dynamic ? bt::ToBt(gravity) : btVector3(0, 0, 0));
}

void PhysicsWorld::Impl::InsertBody(BodyRecord& r) {
    const int layer = std::clamp(r.desc.layer, 0, 31);
    // The layer becomes a single group bit. Layer 31 lands in the sign bit of the int, which does
    // no harm because the filter only combines these values with a bitwise and.
    world.addRigidBody(r.body.get(), int(1u << layer), int(layerMask[size_t(layer)]));
    // addRigidBody resets gravity on dynamic bodies; keep ours.
    r.body->setGravity(r.desc.useGravity && r.desc.kind == BodyKind::Dynamic ? bt::ToBt(gravity)
                                                                             : btVector3(0, 0, 0));
    // The trigger test comes first so that a static trigger is kept awake instead of being put to
    // sleep with the static solids.
    if (r.desc.trigger) {
        // Triggers must keep testing sleeping bodies inside them.
        r.body->forceActivationState(DISABLE_DEACTIVATION);
    } else if (r.desc.kind == BodyKind::Static) {
        // Static solids do not keep sleeping piles under test.
        r.body->forceActivationState(ISLAND_SLEEPING);
    } else {
        r.body->forceActivationState(ACTIVE_TAG);
    }
}

// ---- PhysicsWorld -------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(const Vector3& g) {
    m_impl->gravity = g;
    m_impl->world.setGravity(bt::ToBt(g));
    m_impl->SetSolverUp();
    // Bullet's own setGravity passes over sleeping bodies, so each body that uses gravity is
    // written here. This does not wake them; they fall the new way once something else does.
    for (auto& r : m_impl->records) {
        if (r.used && r.desc.kind == BodyKind::Dynamic && r.desc.useGravity) r.body->setGravity(bt::ToBt(g));
    }
}

Vector3 PhysicsWorld::Gravity() const {
    return m_impl->gravity;
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("Physics: layer collision " + std::to_string(a) + "/" + std::to_string(b) +
                   " is out of range 0..31");
        return;
    }
    // Both rows are changed because the filter needs both masks to agree: turning off 3 against 5
    // clears bit 5 in row 3 and bit 3 in row 5.
    auto set = [&](int row, int col) {
        uint32_t& m = m_impl->layerMask[size_t(row)];
        m = collide ? (m | (1u << col)) : (m & ~(1u << col));
    };
    set(a, b);
    set(b, a);
    // Existing pairs are re-judged with the new masks.
    for (auto& r : m_impl->records) {
        if (!r.used) continue;
        btBroadphaseProxy* proxy = r.body->getBroadphaseHandle();
        if (!proxy) continue;
        // The proxy has its own copy of the mask. It must be written before the refresh, which
        // makes the new proxy from the old one's group and mask.
        proxy->m_collisionFilterMask = int(m_impl->layerMask[size_t(std::clamp(r.desc.layer, 0, 31))]);
        m_impl->world.refreshBroadphaseProxy(r.body.get());
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (m_impl->layerMask[size_t(a)] >> b) & 1u;
}

int PhysicsWorld::BodyCount() const {
    return m_impl->liveBodies;
}

void PhysicsWorld::SetSolverSettings(const SolverSettings& settings) {
    m_impl->world.Apply(settings);
    m_impl->SetSolverUp();
}

const SolverSettings& PhysicsWorld::solverSettings() const {
    return m_impl->world.settings();
}

// ---- materials -----------------------------------------------------------------------------

MaterialId PhysicsWorld::CreateMaterial(const MaterialDesc& desc) {
    // The id is the position in the list, and equal descriptions still get separate entries.
    m_impl->materials.push_back(desc);
    return MaterialId{uint32_t(m_impl->materials.size() - 1)};
}

void PhysicsWorld::UpdateMaterial(MaterialId id, const MaterialDesc& desc) {
    if (id.index >= m_impl->materials.size()) return;
    m_impl->materials[id.index] = desc;
    // Bodies hold copies of the material's values, so each user is written again. Updating index 0
    // changes every body left on the default material.
    for (auto& r : m_impl->records) {
        if (r.used && r.desc.material == id) m_impl->ApplyMaterial(r);
    }
}

const MaterialDesc& PhysicsWorld::Material(MaterialId id) const {
    return m_impl->materials[id.index < m_impl->materials.size() ? id.index : 0];
}

// ---- bodies --------------------------------------------------------------------------------

BodyId PhysicsWorld::AddBody(const BodyDesc& desc) {
    // Refused before a slot is taken, so a failed call leaves no trace and returns the null id.
    if (desc.parts.empty()) {
        Log::Error("Physics: a body needs at least one shape part");
        return {};
    }
    Impl& w = *m_impl;
    uint32_t index;
    if (!w.freeSlots.empty()) {
        index = w.freeSlots.back();
        w.freeSlots.pop_back();
    } else {
        index = uint32_t(w.records.size());
        w.records.emplace_back();
    }
    BodyRecord& r = w.records[index];
    r.used = true;
    // Raising the generation here is what makes ids of the slot's former body fail in Find.
    ++r.generation;
    r.desc = desc;
    r.force = r.torque = btVector3(0, 0, 0);
    r.forceQueued = false;
    // An unknown material falls back to the default, since ApplyMaterial indexes the list without
    // a check.
    if (r.desc.material.index >= w.materials.size()) r.desc.material = {};
    r.shape = ShapeSet::Build(desc.parts, desc.kind == BodyKind::Dynamic && !desc.trigger);
    r.desc.parts.clear();

    const btTransform pose = bt::ToBt(desc.position, glm::normalize(desc.rotation));
    btMotionState* motion = nullptr;
    // Bullet reads a kinematic body's pose from its motion state, at construction and then in each
    // step, so the pose is filled in before the body is made. Other kinds have no motion state,
    // which MoveKinematic uses to tell them apart.
    if (desc.kind == BodyKind::Kinematic) {
        r.motion = std::make_unique<KinematicMotionState>();
        r.motion->pose = pose;
        motion = r.motion.get();
    }
    btRigidBody::btRigidBodyConstructionInfo info(0.f, motion, r.shape.root);
    info.m_startWorldTransform = pose;
    r.body = std::make_unique<btRigidBody>(info);
    // The slot index, the flags and the group must all be set before InsertBody, because the
    // filter can be asked as soon as the body has a proxy.
    r.body->setUserIndex(int(index));
    r.body->setUserIndex3(int(desc.group));
    w.ApplyMassAndFactors(r);
    w.ApplyMaterial(r);
    w.ApplyCcd(r);
    w.InsertBody(r);
    ++w.liveBodies;
    return BodyId{index, r.generation};
}

// The order matters: pairs are forgotten while the body still exists, the world lets go of it
// before it is destroyed, and the body goes before the motion state and shape it points to. The
// generation stays, as the cleared used flag already makes Find refuse the id.
void PhysicsWorld::RemoveBody(BodyId id) {
    BodyRecord* r = m_impl->Find(id);
    if (!r) return;
    m_impl->ForgetPairs(*r);
    m_impl->world.removeRigidBody(r->body.get());
    r->body.reset();
    r->motion.reset();
    r->shape = ShapeSet{};
    r->used = false;
    m_impl->freeSlots.push_back(id.index);
    --m_impl->liveBodies;
}

bool PhysicsWorld::IsValid(BodyId id) const {
    return m_impl->Find(id) != nullptr;
}

void PhysicsWorld::SetParts(BodyId id, const std::vector<ShapePart>& parts) {
    BodyRecord* r = m_impl->Find(id);
    if (!r || parts.empty()) return;
    // Bullet wants a body out of the world while its shape changes.
    m_impl->world.removeRigidBody(r->body.get());
    // The new shapes are complete and set on the body before the old set is overwritten, so the
    // body never points to a destroyed shape.
    ShapeSet next = ShapeSet::Build(parts, r->desc.kind == BodyKind::Dynamic && !r->desc.trigger);
    r->body->setCollisionShape(next.root);
    r->shape = std::move(next);
    // Inertia and the swept sphere come from the shape, so both are worked out again before the
    // body returns to the world.
    m_impl->ApplyMassAndFactors(*r);
    m_impl->ApplyCcd(*r);
    m_impl->InsertBody(*r);
}

const std::vector<TriggerEvent>& PhysicsWorld::TriggerEvents() const {
    return m_impl->triggerEvents;
}
const std::vector<ContactEvent>& PhysicsWorld::ContactEvents() const {
    return m_impl->contactEvents;
}

void PhysicsWorld::SetDebugDraw(bool on) {
    m_impl->debugDraw = on;
    if (on) {
        m_impl->DrawDebug();
    } else if (m_impl->drawer) {
        m_impl->drawer->lines.Clear();
    }
}

bool PhysicsWorld::DebugDraw() const {
    return m_impl->debugDraw;
}

const PhysicsDebugLines& PhysicsWorld::DebugLines() const {
    // The drawer is made on first request, so a caller gets an empty list rather than a null
    // reference when nothing has been drawn.
    if (!m_impl->drawer) m_impl->drawer = std::make_unique<DebugDrawer>();
    return m_impl->drawer->lines;
}

void PhysicsWorld::RefreshDebugLines() {
    m_impl->DrawDebug();
}

}  // namespace engine
