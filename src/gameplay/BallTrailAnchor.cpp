/*
 * Places the trail's anchor at the ball's centre, or one disc radius behind it along the view
 * while the sphere renderer is enabled and a main camera exists.
 */
#include "gameplay/BallTrailAnchor.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SphereImpostorRenderer.h"
#include "gameplay/Ball.h"

void BallTrailAnchor::Follow() {
    const Ball* owner = ball.Get();
    if (!owner) return;
    const engine::Vector3 centre = owner->transform().position();
    const engine::SphereImpostorRenderer* disc = owner->ballRenderer.Get();
    const engine::Camera* camera = engine::Camera::main();
    if (!disc || !disc->enabled() || !camera) {
        transform().SetPosition(centre);
        return;
    }
    // Along the line of sight, so the trail still starts where the ball's centre is seen.
    const engine::Transform& eye = camera->transform();
    const engine::Vector3 away = camera->orthographic ? eye.forward() : centre - eye.position();
    const float length = glm::length(away);
    // A camera exactly at the centre gives no direction to divide by; the anchor keeps its last
    // place.
    if (length <= 0.f) return;
    // Dividing by the length makes the step one radius: length 10 and radius 0.5 scale by 0.05.
    transform().SetPosition(centre + away * (disc->worldRadius() / length));
}

void BallTrailAnchor::VisitRefs(engine::RefVisitor& visitor) {
    engine::Behaviour::VisitRefs(visitor);
    visitor(ball);
}
