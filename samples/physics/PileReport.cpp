/*
 * Measures the current pile in one pass over the living balls and prints the figures as a single
 * line, together with the physics world's deepest penetration and the check line's count.
 */
#include "PileReport.h"

#include <algorithm>
#include <cstdio>

#include "BallDropper.h"
#include "CheckLine.h"
#include "TubeFill.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace tubefill {

void PrintPile(float time, const TubeFill& fill) {
    const std::vector<GameObject*> balls = fill.dropper->Balls();
    int asleep = 0, outside = 0;
    float top = 0.f, speed = 0.f;
    for (GameObject* b : balls) {
        auto* rb = b->GetComponent<Rigidbody>();
        const Vector3 p = b->transform().position();
        asleep += rb->IsSleeping() ? 1 : 0;
        // Judged by the ball's centre: too far from the tube's axis, compared as squares to spare
        // the root, or below the floor's top at y = 0.
        outside += (p.x * p.x + p.z * p.z > INNER_RADIUS * INNER_RADIUS || p.y < 0.f) ? 1 : 0;
        // The upper edge of the highest ball, not its centre; without balls it stays 0.
        top = std::max(top, p.y + b->GetComponent<SphereCollider>()->radius());
        speed = std::max(speed, glm::length(rb->velocity()));
    }
    std::printf(
        "t=%5.1fs balls=%3zu asleep=%3d top=%5.2f fastest=%5.2f u/s deepest=%.4f outside=%d at-line=%d",
        double(time), balls.size(), asleep, double(top), double(speed), double(Physics::MaxPenetration()),
        outside, fill.line->Touching());
    if (Physics::DebugDraw()) std::printf(" debug-lines=%zu", Physics::DebugLines().segments.size());
    std::printf("\n");
}

}  // namespace tubefill
