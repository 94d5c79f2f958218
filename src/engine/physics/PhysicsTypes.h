#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

// Plain data exchanged with the physics world. No Bullet type appears here: the world keeps
// its engine behind a pimpl so game code and other modules never see it.
namespace engine {

/// How two materials' values combine; when the two differ, the later one in this list wins
/// (the phone engine's priority).
enum class CombineMode : uint8_t { Average, Minimum, Multiply, Maximum };

/// Surface properties of a body, shared by every body that uses the same material id.
struct MaterialDesc {
    float friction = 0.6f;
    float rollingFriction = 0.f;
    float spinningFriction = 0.f;
    float restitution = 0.f;
    CombineMode frictionCombine = CombineMode::Average;
    CombineMode bounceCombine = CombineMode::Average;
    /// Below these speeds (units/s, rad/s) for the sleep delay a body falls asleep.
    float linearSleepThreshold = 0.8f;
    float angularSleepThreshold = 1.0f;
    bool operator==(const MaterialDesc&) const = default;
};

/// Triangle data for mesh colliders; shared, never copied per body.
struct CollisionMesh {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;  ///< three per triangle
};

enum class ShapeKind : uint8_t { Sphere, Box, Capsule, ConvexHull, TriangleMesh };

/// One convex piece (or a mesh) of a body, already in world size, placed relative to the
/// body's frame. `owner` is the caller's id of the collider it belongs to.
struct ShapePart {
    ShapeKind kind = ShapeKind::Sphere;
    Vector3 center{0.f};
    Quaternion rotation{1.f, 0.f, 0.f, 0.f};
    float radius = 0.5f;                        ///< sphere, capsule
    Vector3 halfExtents{0.5f};                  ///< box
    float height = 2.f;                         ///< capsule, end to end (caps included)
    int axis = 1;                               ///< capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<const CollisionMesh> mesh;  ///< convex hull points or triangles
    Vector3 meshScale{1.f};
    uint32_t owner = 0;
};

enum class BodyKind : uint8_t { Static, Kinematic, Dynamic };

/// A generational handle: stale handles are refused instead of reaching a newer body.
struct BodyId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool IsNull() const { return generation == 0; }
    bool operator==(const BodyId&) const = default;
};

struct MaterialId {
    uint32_t index = 0;  ///< 0 is the default material
    bool operator==(const MaterialId&) const = default;
};

struct BodyDesc {
    BodyKind kind = BodyKind::Dynamic;
    Vector3 position{0.f};
    Quaternion rotation{1.f, 0.f, 0.f, 0.f};
    std::vector<ShapePart> parts;
    float mass = 1.f;
    /// Reports overlaps, never pushes.
    bool trigger = false;
    /// Swept collision against fast motion (dynamic bodies).
    bool continuous = false;
    Vector3 linearFactor{1.f};   ///< 0 on an axis freezes motion along it
    Vector3 angularFactor{1.f};  ///< 0 on an axis freezes rotation about it
    float linearDamping = 0.f;
    float angularDamping = 0.05f;
    bool useGravity = true;
    MaterialId material;
    int layer = 0;
    /// Bodies of one group never touch each other (0: no group).
    uint32_t group = 0;
    /// Track this body's contacts for collision-enter reports.
    bool reportContacts = false;
};

struct WorldRayHit {
    Vector3 point{0.f};
    Vector3 normal{0.f};
    float distance = 0.f;
    BodyId body;
    uint32_t owner = 0;
};

enum class TriggerPhase : uint8_t { Enter, Stay, Exit };

/// A trigger's owner and the owner of what overlaps it, after one step.
struct TriggerEvent {
    TriggerPhase phase;
    uint32_t trigger;
    uint32_t other;
};

/// Two solid owners that started touching in the last step.
struct ContactEvent {
    uint32_t ownerA;
    uint32_t ownerB;
    Vector3 point{0.f};
    Vector3 normalOnB{0.f};         ///< from B towards A
    Vector3 relativeVelocity{0.f};  ///< A's velocity minus B's at the point
};

/// How the world steps and solves contacts. The defaults are Bullet's, one step at a time;
/// Resting() cuts each step into substeps and settles piles as they fall asleep, so a pile
/// at rest presses in under 2 % of a small ball's radius (the levels' ball amounts were
/// fitted under the defaults, so a game switches only with amounts fitted anew).
struct SolverSettings {
    int substeps = 1;             ///< per step, 1..8
    int iterations = 10;          ///< per substep
    float contactErp = 0.2f;      ///< Baumgarte factor of contacts
    float warmStart = 0.85f;      ///< share of the last impulses a substep starts from
    bool lowestFirst = false;     ///< solve each island's contacts from the ground up
    bool settleSleepers = false;  ///< push bodies falling asleep out of each other
    bool operator==(const SolverSettings&) const = default;

    static SolverSettings Resting() {
        // Measured on 16 piles of 300 mixed balls: the deepest resting contact 0.0009-0.0023
        // instead of 0.046-0.065; asleep 3.2-7.2 s after the last drop (13 within 5 s) instead
        // of 3.2-19 s, 3 never. Four substeps keep gravity's sink per substep (g*dt^2) at 1/16
        // of a step's; 15 iterations (10: deepest up to 0.004); erp 0.3 pushes out sooner
        // (from 0.5 piles stop sleeping); warm start 0.95 (1.0 lets a shaken tube push balls
        // half into its walls).
        return {4, 15, 0.3f, 0.95f, true, true};
    }
};

/// A contact point where two solid owners press into each other, measured from the bodies'
/// poses now (not from when the point was found).
struct ContactDepth {
    uint32_t ownerA;
    uint32_t ownerB;
    float depth;  ///< > 0
    Vector3 point{0.f};
};

}  // namespace engine
