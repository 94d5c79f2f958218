#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "framework/BaseBehaviour.h"

/// One of several confetti emitters (its direct children) played at a time.
class ConfettiDirection : public BaseBehaviour {
  public:
    ConfettiDirection() = default;
    /// A copy collects its own children's emitters when it wakes.
    ConfettiDirection(const ConfettiDirection& other)
        : BaseBehaviour(other), maxPosition(other.maxPosition) {}

    engine::Vector2 maxPosition{0.f};
    std::vector<engine::Ref<engine::ParticleSystem>> confettiList;

    /// Plays one emitter, picked at random, from the start at `position`.
    void StartEffect(const engine::Vector3& position);
    void StartEffect() { StartEffect(engine::Vector3(0.f)); }
    void StartEffectTest() { StartEffect(engine::Vector3(0.f)); }
    void StopEffect();
    void StopEffectNormally() { StopEffect(); }

    void Awake() override;
    void VisitRefs(engine::RefVisitor& visitor) override;
};
