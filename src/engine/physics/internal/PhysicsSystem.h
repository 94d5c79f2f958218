#pragma once
// Private to the physics module: keeps the components and the world in step.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

class PhysicsSystem {
  public:
    static PhysicsSystem& Get();

    // Settings kept across worlds.
    Vector3 gravity{0.f, -9.81f, 0.f};
    bool autoSimulation = true;
    bool queriesHitTriggers = false;
    bool debugDraw = false;
    std::array<uint32_t, 32> ignoreLayers{};  ///< bit b of row a: layers a and b never touch
    SolverSettings solver;

    PhysicsWorld& World();
    bool HasWorld() const { return m_world != nullptr; }

    void Register(Collider& c);
    void Unregister(Collider& c);
    void ShapeChanged(Collider& c);
    void Register(Rigidbody& rb);
    void Unregister(Rigidbody& rb);
    void SettingsChanged(Rigidbody& rb);

    Rigidbody* AttachedBody(const Collider& c) const;
    /// The world body of a dynamic Rigidbody (null before it is built or without colliders).
    BodyId BodyOf(const Rigidbody& rb) const;
    Collider* ColliderAt(uint32_t owner) const;

    /// Builds what was added or changed.
    void Flush();
    /// Pushes moved transforms into the world.
    void SyncTransforms();
    /// Flush, sync, one world step, poses back to transforms, notices queued.
    void Step(float dt);
    /// Sends the queued notices to behaviours.
    void Deliver();

    void ResetWorld();

  private:
    struct ColliderSlot {
        Ref<Collider> ref;
        uint32_t attached = 0;  ///< body slot, 0: static
        BodyId own;             ///< its own world body, when not part of a dynamic body
        bool kinematic = false;
        uint64_t version = ~0ull;
        Vector3 scale{1.f};
        int layer = 0;
        size_t components = 0;  ///< component count when `report` was decided
        bool queued = false;
    };
    struct BodySlot {
        Ref<Rigidbody> ref;
        BodyId id;
        std::vector<uint32_t> colliders;  ///< solid colliders forming the body, in join order
        bool kinematic = false;
        uint64_t version = ~0ull;
        Vector3 localPosition{0.f};
        Quaternion localRotation{1.f, 0.f, 0.f, 0.f};
        Transform* parent = nullptr;
        Vector3 scale{1.f};
        int layer = 0;
        size_t components = 0;
        bool shapeQueued = false;
        bool settingsQueued = false;
    };
    struct MaterialEntry {
        std::weak_ptr<PhysicMaterial> weak;
        const PhysicMaterial* ptr = nullptr;
        MaterialId id;
        MaterialDesc applied;
    };
    struct Notice {
        enum Kind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter } kind;
        Ref<Collider> a, b;
        Ref<Rigidbody> bodyA, bodyB;
        ContactEvent contact{};
    };

    friend class Context;
    PhysicsSystem() = default;
    template <class Slot>
    static uint32_t Claim(std::vector<Slot>& slots, std::vector<uint32_t>& free);
    void QueueCollider(uint32_t slot);
    void QueueBody(uint32_t slot, bool shape);
    void Resolve(uint32_t slot);
    void BuildOwn(uint32_t slot, Rigidbody* rb, uint32_t bodySlot);
    void DropOwn(ColliderSlot& s);
    void LeaveBody(uint32_t colliderSlot);
    void RebuildBody(uint32_t slot);
    void ApplySettings(BodySlot& s, Rigidbody& rb);
    void RecordPose(BodySlot& s, const Transform& t);
    void CollectParts(const BodySlot& s, const Rigidbody& rb, std::vector<ShapePart>& out) const;
    MaterialId MaterialFor(const std::shared_ptr<PhysicMaterial>& m);
    void SyncMaterials();
    void SyncBodies();
    void SyncColliders();
    void WriteBack();
    void QueueNotices();
    void SendTrigger(Notice::Kind kind, const Ref<Collider>& self, const Ref<Rigidbody>& selfBody,
                     const Ref<Collider>& other);
    void SendCollision(const Ref<Collider>& self, const Ref<Rigidbody>& selfBody, const Ref<Collider>& other,
                       const Ref<Rigidbody>& otherBody, const ContactPoint& contact, const Vector3& relVel);
    void DropWorldIfEmpty();
    /// Contacts are tracked only for bodies whose objects have a collision handler.
    static bool WantsContacts(const GameObject& a, const GameObject* b);

    std::unique_ptr<PhysicsWorld> m_world;
    std::vector<ColliderSlot> m_colliders{ColliderSlot{}};
    std::vector<BodySlot> m_bodies{BodySlot{}};
    std::vector<uint32_t> m_freeColliders, m_freeBodies;
    std::vector<uint32_t> m_colliderQueue, m_bodyQueue;
    std::vector<MaterialEntry> m_materials;
    std::vector<Notice> m_notices;
    std::vector<ShapePart> m_partsScratch;
    int m_liveColliders = 0;
    int m_liveBodies = 0;
};

}  // namespace engine
