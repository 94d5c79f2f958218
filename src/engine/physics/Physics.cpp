/*
 * Static entry points that forward to the single PhysicsSystem returned by Sys(). Setters store
 * their value there, and those the world needs also go to the world if one exists; otherwise
 * World() applies the stored values when it creates one. Queries first flush queued collider and
 * body changes, then ask the world, and turn the owner numbers it returns back into Collider
 * pointers. Stepping comes either from the two frame loop hooks or from Simulate, and both end in
 * the same Step and Deliver calls.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <vector>

#include "engine/physics/internal/PhysicsSystem.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

PhysicsSystem& Sys() {
    return PhysicsSystem::Get();
}

// Ignore reaches the second comparison and gives false there, so only UseGlobal depends on the
// stored flag.
bool HitTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::UseGlobal ? Sys().queriesHitTriggers
                                                   : q == QueryTriggerInteraction::Collide;
}

// Scratch for converting world hits; grows to the largest buffer asked for, then stays.
std::vector<WorldRayHit>& Scratch(int size) {
    // One buffer per thread, so a later query on the same thread overwrites these hits; use them
    // up before starting another.
    thread_local std::vector<WorldRayHit> s_hits;
    if (s_hits.size() < size_t(size)) s_hits.resize(size_t(size));
    return s_hits;
}

// Layer numbers become shift counts into 32-bit rows, and a negative or too large shift is
// undefined, so callers check here first.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < Layers::COUNT;
}

}  // namespace

void Physics::Install(FrameLoop& loop) {
    // Step only queues notices; they wait in the system until the PhysicsNotices phase. With
    // autoSimulation off that second hook still runs, and Deliver returns at once when the queue
    // is empty.
    loop.Add(FramePhase::PhysicsStep, [] {
        if (Sys().autoSimulation) Sys().Step(Time::fixedDeltaTime());
    });
    loop.Add(FramePhase::PhysicsNotices, [] { Sys().Deliver(); });
}

Vector3 Physics::gravity() {
    return Sys().gravity;
}

void Physics::SetGravity(const Vector3& g) {
    Sys().gravity = g;
    if (Sys().HasWorld()) Sys().World().SetGravity(g);
}

bool Physics::autoSimulation() {
    return Sys().autoSimulation;
}
void Physics::SetAutoSimulation(bool on) {
    Sys().autoSimulation = on;
}

void Physics::Simulate(float step) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative steps.
    if (!(step > 0.f)) {
        Log::Error("Physics::Simulate: the step must be positive, got " + std::to_string(step));
        return;
    }
    Sys().Step(step);
    // Handlers run before Simulate returns, and they also receive any notices still queued from an
    // earlier step.
    Sys().Deliver();
}

void Physics::SyncTransforms() {
    // Flush comes first because it may create the world, without which SyncTransforms returns
    // without doing anything.
    Sys().Flush();
    Sys().SyncTransforms();
}

const SolverSettings& Physics::solverSettings() {
    return Sys().solver;
}

void Physics::SetSolverSettings(const SolverSettings& settings) {
    Sys().solver = settings;
    if (Sys().HasWorld()) Sys().World().SetSolverSettings(settings);
}

bool Physics::queriesHitTriggers() {
    return Sys().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit) {
    Sys().queriesHitTriggers = hit;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("Physics::IgnoreLayerCollision: layers must be 0..31, got " + std::to_string(a) + " and " +
                   std::to_string(b));
        return;
    }
    auto& rows = Sys().ignoreLayers;
    // Both rows are written to keep the table symmetric. Ignoring layers 3 and 5 sets bit 5 (value
    // 32) in row 3 and bit 3 (value 8) in row 5.
    auto set = [&](int row, int col) {
        rows[size_t(row)] = ignore ? (rows[size_t(row)] | (1u << col)) : (rows[size_t(row)] & ~(1u << col));
    };
    set(a, b);
    set(b, a);
    // The world takes the opposite sense, true for layers that do collide, hence the negation.
    if (Sys().HasWorld()) Sys().World().SetLayerCollision(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (Sys().ignoreLayers[size_t(a)] >> b) & 1u;
}

int Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                     RaycastHit* buffer, int size, QueryTriggerInteraction triggers) {
    if (!buffer || size <= 0) return 0;
    // Makes colliders registered since the last step visible to the ray. Moved transforms are not
    // synced here, so those colliders are hit at their last synced pose.
    Sys().Flush();
    if (!Sys().HasWorld()) return 0;
    std::vector<WorldRayHit>& hits = Scratch(size);
    const int n = Sys().World().Raycast(origin, direction, maxDistance, layerMask, HitTriggers(triggers),
                                        hits.data(), size);
    int out = 0;
    // Hits whose owner no longer resolves to a collider are dropped and the rest close up in
    // order: three hits with the middle one gone fill buffer[0] and buffer[1] and return 2.
    for (int i = 0; i < n; ++i) {
        Collider* c = Sys().ColliderAt(hits[size_t(i)].owner);
        if (!c) continue;
        buffer[out++] =
            RaycastHit{hits[size_t(i)].point, hits[size_t(i)].normal, hits[size_t(i)].distance, c};
    }
    return out;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
    // The caller's hit serves as a buffer of one, so it stays untouched when nothing is hit.
    return Raycast(origin, direction, maxDistance, layerMask, &hit, 1, triggers) > 0;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, maxDistance, layerMask, &hit, 1, triggers) > 0;
}

Collider* Physics::PointerTarget(const Vector3& origin, const Vector3& direction, float maxDistance,
                                 uint32_t layerMask) {
    RaycastHit hit;
    // Collide is passed explicitly, so the global trigger flag has no say in pointer picking.
    return Raycast(origin, direction, maxDistance, layerMask, &hit, 1, QueryTriggerInteraction::Collide)
               ? hit.collider
               : nullptr;
}

int Physics::OverlapSphere(const Vector3& center, float radius, Collider** buffer, int size,
                           uint32_t layerMask, QueryTriggerInteraction triggers) {
    if (!buffer || size <= 0) return 0;
    Sys().Flush();
    if (!Sys().HasWorld()) return 0;
    // Same grow-only scratch as for rays, but it holds bare owner numbers, as an overlap has no
    // point or distance.
    thread_local std::vector<uint32_t> s_owners;
    if (s_owners.size() < size_t(size)) s_owners.resize(size_t(size));
    const int n =
        Sys().World().OverlapSphere(center, radius, layerMask, HitTriggers(triggers), s_owners.data(), size);
    int out = 0;
    for (int i = 0; i < n; ++i) {
        if (Collider* c = Sys().ColliderAt(s_owners[size_t(i)])) buffer[out++] = c;
    }
    return out;
}

void Physics::SetDebugDraw(bool on) {
    Sys().debugDraw = on;
    if (Sys().HasWorld()) Sys().World().SetDebugDraw(on);
}

bool Physics::DebugDraw() {
    return Sys().debugDraw;
}

const PhysicsDebugLines& Physics::DebugLines() {
    // Gives callers a valid empty reference while no world exists.
    static const PhysicsDebugLines s_none;
    return Sys().HasWorld() ? Sys().World().DebugLines() : s_none;
}

void Physics::ResetWorld() {
    Sys().ResetWorld();
}
int Physics::BodyCount() {
    return Sys().HasWorld() ? Sys().World().BodyCount() : 0;
}
float Physics::MaxPenetration() {
    return Sys().HasWorld() ? Sys().World().MaxPenetration() : 0.f;
}

// The result is cleared before the world check, so without a world the caller gets an empty list,
// not old contacts.
void Physics::Penetrations(std::vector<PenetratingContact>& out) {
    out.clear();
    if (!Sys().HasWorld()) return;
    thread_local std::vector<ContactDepth> s_depths;
    s_depths.clear();
    Sys().World().ContactDepths(s_depths);
    for (const ContactDepth& d : s_depths) {
        Collider* a = Sys().ColliderAt(d.ownerA);
        Collider* b = Sys().ColliderAt(d.ownerB);
        if (a && b) out.push_back({a, b, d.depth, d.point});
    }
}

}  // namespace engine
