#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;

struct ContactPoint {
    Vector3 point{0.f};
    /// From the other collider towards the one receiving the notice.
    Vector3 normal{0.f};
};

/// What OnCollisionEnter receives: the other side of the contact. Valid during the call.
struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;  ///< the other side's body, if any
    Vector3 relativeVelocity{0.f};   ///< the receiver's velocity minus the other's
    ContactPoint contact;

    Transform* transform() const { return gameObject ? &gameObject->transform() : nullptr; }
    const std::string& tag() const { return gameObject->tag; }
    bool CompareTag(const std::string& t) const { return gameObject && gameObject->tag == t; }
};

}  // namespace engine
