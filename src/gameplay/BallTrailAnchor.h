#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Ball;

/// Holds a ball's trail just behind the ball as the main camera sees it. A round ball is drawn
/// as a flat disc through its centre with the sphere's shading, so a trail starting at the
/// centre would fight it for the same depth; a mesh hides its trail's start behind its front.
class BallTrailAnchor : public engine::Behaviour {
  public:
    engine::Ref<Ball> ball;

    void LateUpdate() override { Follow(); }
    void Follow();
    void VisitRefs(engine::RefVisitor& visitor) override;
};
