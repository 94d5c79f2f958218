#pragma once
// Private to the physics module: the Bullet objects behind PhysicsWorld.
#include <array>
#include <memory>
#include <vector>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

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
};

class DebugDrawer;

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btOverlapFilterCallback> filter;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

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
    static void InstallCombineCallbacks();
};

}  // namespace engine
