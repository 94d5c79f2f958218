#pragma once
// Private to the physics module: the Bullet objects behind PhysicsWorld.
#include <array>
#include <memory>
#include <vector>

#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/HeightOrderedSolver.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/SubstepWorld.h"

namespace engine {

/// Bits kept in each Bullet object's user index 2, read by the filter and the combine
/// callbacks without touching our records.
namespace body_flags {
constexpr int TRIGGER = 1 << 0;
constexpr int DYNAMIC = 1 << 1;
constexpr int MOVABLE = 1 << 2;  ///< kinematic or dynamic: has a body
constexpr int REPORT = 1 << 3;
constexpr int FRICTION_SHIFT = 4;  ///< two bits of CombineMode
constexpr int BOUNCE_SHIFT = 6;
constexpr int OURS = 1 << 30;  ///< set on every object this world made
}  // namespace body_flags

/// A kinematic body's pose comes from here; Bullet turns the change between two steps
/// into a velocity, so what the body meets is pushed instead of passed through.
struct KinematicMotionState final : btMotionState {
    btTransform pose = btTransform::getIdentity();
    void getWorldTransform(btTransform& t) const override { t = pose; }
    void setWorldTransform(const btTransform&) override {}
};

/// The shapes of one body: a single leaf or a compound of leaves, and which owner each
/// compound child belongs to.
struct ShapeSet {
    btCollisionShape* root = nullptr;
    std::vector<std::unique_ptr<btCollisionShape>> owned;
    std::vector<std::unique_ptr<btStridingMeshInterface>> meshes;
    std::vector<std::shared_ptr<const CollisionMesh>> keep;
    std::vector<uint32_t> childOwner;  ///< per compound child; empty when one owner
    uint32_t owner = 0;
    float innerRadius = 0.f;  ///< smallest half thickness, for the swept sphere

    uint32_t OwnerOf(int childIndex) const {
        if (childOwner.empty() || childIndex < 0 || size_t(childIndex) >= childOwner.size()) return owner;
        return childOwner[size_t(childIndex)];
    }
    /// Builds from parts; a mesh on a dynamic body becomes its convex hull.
    static ShapeSet Build(const std::vector<ShapePart>& parts, bool dynamic);
};

struct BodyRecord {
    uint32_t generation = 0;
    bool used = false;
    BodyDesc desc;  ///< settings (parts cleared once built)
    ShapeSet shape;
    std::unique_ptr<KinematicMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    btVector3 force{0, 0, 0};  ///< for the next step, applied in each substep
    btVector3 torque{0, 0, 0};
    bool forceQueued = false;
    bool awakeBeforeStep = false;  ///< moved in the last step even if asleep now
    bool settling = false;         ///< fell asleep in the last step
};

class DebugDrawer;

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    HeightOrderedSolver solver;
    std::unique_ptr<btOverlapFilterCallback> filter;
    SubstepWorld world{&dispatcher, &broadphase, &solver, &config};

    std::vector<BodyRecord> records;
    std::vector<uint32_t> freeSlots;
    int liveBodies = 0;
    std::vector<MaterialDesc> materials{MaterialDesc{}};
    std::array<uint32_t, 32> layerMask;
    Vector3 gravity{0.f, -9.81f, 0.f};

    // Pairs of the previous and this step, sorted keys (owner << 32 | owner).
    std::vector<uint64_t> triggerPrev, triggerNow, contactPrev;
    struct Touch {
        uint64_t key;
        int manifold;  ///< index of the manifold this step, its deepest point
        int point;
    };
    std::vector<Touch> contactNow;
    std::vector<TriggerEvent> triggerEvents;
    std::vector<ContactEvent> contactEvents;

    std::vector<std::pair<float, int>> settleOrder;  ///< height, manifold index
    /// Kinematic bodies moving this step: the pose they start from and go to.
    struct KinematicPath {
        uint32_t record;
        btTransform from, to;
    };
    std::vector<KinematicPath> kinematicPaths;
    std::vector<BodyId> forced;  ///< bodies with a force for the next step

    std::unique_ptr<DebugDrawer> drawer;
    bool debugDraw = false;

    BodyRecord* Find(BodyId id);
    const BodyRecord* Find(BodyId id) const;
    static int Flags(const BodyRecord& r, const MaterialDesc& m);
    void ApplyMaterial(BodyRecord& r);
    void ApplyCcd(BodyRecord& r);
    void ApplyMassAndFactors(BodyRecord& r);
    void InsertBody(BodyRecord& r);
    void ForgetPairs(const BodyRecord& r);
    void ScanContacts();
    ContactEvent MakeEvent(const Touch& t) const;
    void DrawDebug();
    /// Remembers which bodies are awake before a step; says whether any solid one is.
    bool MarkAwake();
    /// Pushes apart the overlaps of bodies that fell asleep in this step.
    void SettleNewSleepers();
    bool FindNewSleepers();
    float SettleWeight(const btCollisionObject* o) const;
    /// Returns the largest push made.
    float PushApart(const btPersistentManifold& m);
    float Separate(btCollisionObject& a, btCollisionObject& b, const btVector3& normalOnB, float depth);
    static bool BothSpheres(const btCollisionObject* a, const btCollisionObject* b);
    /// Kinematic targets are reached over the whole step, a share in each substep.
    void PlanKinematicPaths();
    void PlaceKinematic(float t);
    void SetSolverUp();
    void QueueForce(BodyId id, BodyRecord& r, const Vector3& force, const Vector3& torque);
    /// Bullet clears forces after every substep; ours last the whole step.
    void ApplyForces();
    void ClearForces();
    static void Shift(btRigidBody& body, const btVector3& by);
    /// Calls f(manifold, point, depth) for each point where two solids press in now; the
    /// depth comes from the bodies' current poses, as the next step will find it.
    template <class F>
    void ForEachPress(F&& f) const;
    static void InstallCombineCallbacks();
};

template <class F>
void PhysicsWorld::Impl::ForEachPress(F&& f) const {
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* a = m.getBody0();
        const btCollisionObject* b = m.getBody1();
        if (!a->hasContactResponse() || !b->hasContactResponse()) continue;
        if (!(a->getUserIndex2() & body_flags::OURS) || !(b->getUserIndex2() & body_flags::OURS)) continue;
        for (int j = 0; j < m.getNumContacts(); ++j) {
            const btManifoldPoint& p = m.getContactPoint(j);
            const btVector3 onA = a->getWorldTransform() * p.m_localPointA;
            const btVector3 onB = b->getWorldTransform() * p.m_localPointB;
            const float depth = -(onA - onB).dot(p.m_normalWorldOnB);
            if (depth > 0.f) f(m, p, depth);
        }
    }
}

}  // namespace engine
