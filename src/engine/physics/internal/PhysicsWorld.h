#pragma once
#include <memory>
#include <vector>

#include "engine/physics/PhysicsDebugLines.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

/// The rigid-body world: bodies by handle, shared materials, one fixed step at a time,
/// trigger and contact reports after each step, and queries into caller-owned buffers.
/// Knows nothing of game objects; the component layer drives it.
class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ---- world --------------------------------------------------------------------------
    void SetGravity(const Vector3& g);
    Vector3 Gravity() const;
    /// Layer collision matrix: bodies on layers a and b never touch when ignored.
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    /// One step of `dt` seconds in the settings' substeps, then the contact scan (bodies
    /// that fell asleep in it pushed out of each other first, when the settings say so).
    void Step(float dt);
    int BodyCount() const;
    /// Substeps and contact solving (Bullet's defaults, one step at a time, until set).
    void SetSolverSettings(const SolverSettings& settings);
    const SolverSettings& solverSettings() const;

    // ---- materials ----------------------------------------------------------------------
    MaterialId CreateMaterial(const MaterialDesc& desc);
    /// Applies at once to every body using the material.
    void UpdateMaterial(MaterialId id, const MaterialDesc& desc);
    const MaterialDesc& Material(MaterialId id) const;

    // ---- bodies -------------------------------------------------------------------------
    /// Adds a body; a desc without parts is refused (null id) with a logged error.
    BodyId AddBody(const BodyDesc& desc);
    /// Removes the body; its trigger and contact pairs are forgotten without exit reports,
    /// so the same owners added again report enter again.
    void RemoveBody(BodyId id);
    bool IsValid(BodyId id) const;
    /// Replaces the shape (size or collider set changed); pairs of owners kept continue.
    void SetParts(BodyId id, const std::vector<ShapePart>& parts);
    void SetMaterial(BodyId id, MaterialId material);
    void SetLayer(BodyId id, int layer);
    void SetMass(BodyId id, float mass);
    void SetFactors(BodyId id, const Vector3& linear, const Vector3& angular);
    void SetDamping(BodyId id, float linear, float angular);
    void SetUseGravity(BodyId id, bool use);
    void SetContinuous(BodyId id, bool continuous);
    void SetReportContacts(BodyId id, bool report);

    /// Places a body at once (dynamic and static bodies; kinematic bodies too, without
    /// pushing what they touch).
    void Teleport(BodyId id, const Vector3& position, const Quaternion& rotation);
    /// Moves a kinematic body to this pose over the next step, pushing what it meets.
    void MoveKinematic(BodyId id, const Vector3& position, const Quaternion& rotation);
    void GetPose(BodyId id, Vector3& position, Quaternion& rotation) const;

    Vector3 LinearVelocity(BodyId id) const;
    Vector3 AngularVelocity(BodyId id) const;
    void SetLinearVelocity(BodyId id, const Vector3& v);
    void SetAngularVelocity(BodyId id, const Vector3& w);
    /// Force and torque for the next step (cleared after it).
    void AddForce(BodyId id, const Vector3& force);
    void AddTorque(BodyId id, const Vector3& torque);
    void AddImpulse(BodyId id, const Vector3& impulse);
    void AddTorqueImpulse(BodyId id, const Vector3& impulse);
    float Mass(BodyId id) const;

    bool IsSleeping(BodyId id) const;
    void Sleep(BodyId id);
    void WakeUp(BodyId id);
    /// Whether the body moved in the last step (awake dynamic or moving kinematic).
    bool IsActive(BodyId id) const;

    // ---- reports after each step ----------------------------------------------------------
    /// Enter, stay and exit per trigger/other owner pair (sorted by owners). A pair first
    /// seen reports Enter only; Stay follows on every later step while they overlap.
    const std::vector<TriggerEvent>& TriggerEvents() const;
    /// Solid pairs that began touching in the last step (bodies with reportContacts).
    const std::vector<ContactEvent>& ContactEvents() const;
    /// Deepest penetration among current contact points (0 when none); for tuning.
    float MaxPenetration() const;
    /// Every pressing contact point between solids, appended to `out`; for tuning.
    void ContactDepths(std::vector<ContactDepth>& out) const;

    // ---- queries ------------------------------------------------------------------------
    /// Hits along the ray (direction need not be unit) up to maxDistance on the layers in
    /// `layerMask`, nearest first, at most `capacity`; returns the count. Never allocates.
    int Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                bool hitTriggers, WorldRayHit* out, int capacity) const;
    /// Owners whose shapes overlap the sphere, at most `capacity`, in body order.
    int OverlapSphere(const Vector3& center, float radius, uint32_t layerMask, bool hitTriggers,
                      uint32_t* owners, int capacity) const;

    // ---- debug view ---------------------------------------------------------------------
    void SetDebugDraw(bool on);
    bool DebugDraw() const;
    /// Lines of the last step when the debug view is on.
    const PhysicsDebugLines& DebugLines() const;
    /// Redraws now (e.g. after bodies were added without a step).
    void RefreshDebugLines();

    struct Impl;

  private:
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
