#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/PenetratingContact.h"
#include "engine/physics/PhysicsDebugLines.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class FrameLoop;

/// Whether a query sees triggers.
enum class QueryTriggerInteraction : uint8_t { UseGlobal, Ignore, Collide };

/// The physics scene as the game uses it: settings, stepping and queries.
class Physics {
  public:
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    /// Adds the fixed-step hooks to the frame loop: one step in PhysicsStep (when
    /// autoSimulation is on) and the trigger and collision notices in PhysicsNotices.
    static void Install(FrameLoop& loop);

    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
    /// Off: only Simulate advances the world (the level generator steps by hand).
    static bool autoSimulation();
    static void SetAutoSimulation(bool on);
    /// One step of `step` seconds now, notices included.
    static void Simulate(float step);
    /// Pushes moved transforms of static and kinematic colliders into the world now
    /// (steps do this themselves; queries use the poses of the last step).
    static void SyncTransforms();
    /// How steps are cut and contacts solved (see SolverSettings; Bullet's defaults until set).
    static const SolverSettings& solverSettings();
    static void SetSolverSettings(const SolverSettings& settings);
    /// Whether queries see triggers by default (off).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    /// Hits along the ray into `buffer`, nearest first; returns how many. Never allocates.
    static int Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                       RaycastHit* buffer, int size,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The nearest hit.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = INFINITE_DISTANCE, uint32_t layerMask = Layers::EVERYTHING,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = INFINITE_DISTANCE, uint32_t layerMask = Layers::EVERYTHING,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The collider a pointer ray lands on (triggers included), for OnMouseDown; null if none.
    static Collider* PointerTarget(const Vector3& origin, const Vector3& direction,
                                   float maxDistance = INFINITE_DISTANCE,
                                   uint32_t layerMask = Layers::EVERYTHING);
    /// Colliders overlapping the sphere into `buffer`; returns how many.
    static int OverlapSphere(const Vector3& center, float radius, Collider** buffer, int size,
                             uint32_t layerMask = Layers::EVERYTHING,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// The debug view: coloured lines of every shape and contact, refreshed each step.
    static void SetDebugDraw(bool on);
    static bool DebugDraw();
    static const PhysicsDebugLines& DebugLines();

    /// Rebuilds the world from the live colliders in their order (a scene load does this
    /// by emptying it), so a repeated run starts from the same state.
    static void ResetWorld();

    /// Bodies in the world and contacts' deepest penetration (measurements, tests).
    static int BodyCount();
    static float MaxPenetration();
    /// Every point where two solid colliders press into each other now, into `out`.
    static void Penetrations(std::vector<PenetratingContact>& out);
};

}  // namespace engine
