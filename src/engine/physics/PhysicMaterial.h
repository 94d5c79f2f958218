#pragma once
#include <memory>
#include <string>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

/// Surface settings shared by every collider that points to it (hold it by shared_ptr).
/// Fields may be changed at any time; the change applies to every collider using the
/// material at the next physics step.
class PhysicMaterial {
  public:
    explicit PhysicMaterial(std::string name = "PhysicMaterial") : name(std::move(name)) {}

    static std::shared_ptr<PhysicMaterial> Create(std::string name = "PhysicMaterial") {
        return std::make_shared<PhysicMaterial>(std::move(name));
    }

    std::string name;
    /// The sliding friction the solver uses. Bullet has one coefficient per surface, so
    /// `staticFriction` is kept with the material but does not change the simulation.
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.f;
    CombineMode frictionCombine = CombineMode::Average;
    CombineMode bounceCombine = CombineMode::Average;
    /// Resistance to rolling and to spinning about the contact normal; spheres only come
    /// to rest with some rolling friction.
    float rollingFriction = 0.f;
    float spinningFriction = 0.f;
    /// Bodies slower than these (units/s, rad/s) for two seconds fall asleep.
    float linearSleepThreshold = 0.8f;
    float angularSleepThreshold = 1.0f;

    MaterialDesc ToDesc() const {
        MaterialDesc d;
        d.friction = dynamicFriction;
        d.rollingFriction = rollingFriction;
        d.spinningFriction = spinningFriction;
        d.restitution = bounciness;
        d.frictionCombine = frictionCombine;
        d.bounceCombine = bounceCombine;
        d.linearSleepThreshold = linearSleepThreshold;
        d.angularSleepThreshold = angularSleepThreshold;
        return d;
    }
};

}  // namespace engine
