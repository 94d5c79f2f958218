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

    /// Low sliding friction with the rolling friction and sleep thresholds that let a pile
    /// of a few hundred spheres come to rest (without rolling friction they roll forever).
    /// Frictions combine by average, so a tube wearing it too settles its balls.
    static std::shared_ptr<PhysicMaterial> CreateSettling(std::string name) {
        auto m = Create(std::move(name));
        m->dynamicFriction = 0.1f;
        m->staticFriction = 0.2f;
        m->rollingFriction = 0.01f;
        m->spinningFriction = 0.01f;
        m->linearSleepThreshold = 1.2f;
        m->angularSleepThreshold = 1.5f;
        return m;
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
