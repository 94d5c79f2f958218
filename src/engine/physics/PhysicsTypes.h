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

}  // namespace engine
