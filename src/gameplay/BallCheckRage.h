#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"
#include "game/_BaseBehaviour.h"
#include "gameplay/Ball.h"

/// The range remover: collects every ball touching a sphere for half a second, then removes
/// them one after another over two seconds, lowers the level's ball count and goes away.
class BallCheckRage : public _BaseBehaviour {
  public:
    static constexpr float COLLECT_TIME = 0.5f;
    static constexpr float REMOVE_TIME = 2.f;

    BallCheckRage() = default;
    BallCheckRage(const BallCheckRage& other) : _BaseBehaviour(other), colliderBall(other.colliderBall) {}

    engine::Ref<engine::SphereCollider> colliderBall;  ///< the collecting trigger, off in the template
    std::unordered_map<int, engine::Ref<Ball>> listBallInRange;
    std::vector<engine::Ref<engine::GameObject>> listBall;
    std::vector<int> listKeyBall;  ///< removal order: first contact first
    float timeDelay = 0.f;         ///< seconds between two removals

    /// Removes the balls around `position` within the radius configured for `radius`.
    void RemoveBallInRage(const engine::Vector3& position, BallSize radius);

    void OnTriggerStay(engine::Collider& other) override;
    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    engine::Routine IE_RemoveBalls();
    engine::TweenHandle m_Collect;
};
