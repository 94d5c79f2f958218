/*
 * Sets up a tube from the engine's own components, drops balls into it, steps the physics and
 * measures how the pile came to rest. Fill alternates drops with simulation steps, Settle keeps
 * stepping until the balls sleep, and Escaped and Penetration inspect the state reached. The
 * scene, solver settings and random state are global, so use one instance at a time. The ball
 * pointers are valid only until the scene is reset, which the destructor does.
 */
#include "TubeScene.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace bench {

TubeScene::TubeScene(uint32_t seed, const engine::SolverSettings& solver)
    : m_ballMaterial(engine::PhysicMaterial::CreateSettling("Ball")),
      m_tubeMaterial(engine::PhysicMaterial::CreateSettling("Tube")) {
    engine::SceneManager::ResetAll();
    engine::Physics::SetSolverSettings(solver);
    // Seeding before any drop makes the sideways offsets repeat from run to run.
    engine::Random::InitState(seed);
    engine::GameObject* tube = engine::GameObject::Create("Tube");
    auto* walls = tube->AddComponent<engine::CompoundCollider>();
    walls->AddWalls(engine::CompoundCollider::RegularCrossSection(12, INNER_RADIUS), 0.f, HEIGHT, WALL);
    const float outer = 2.f * (INNER_RADIUS + WALL);
    walls->AddBox(engine::Vector3(0.f, -0.25f, 0.f), engine::Vector3(outer, 0.5f, outer));
    walls->SetSharedMaterial(m_tubeMaterial);
}

TubeScene::~TubeScene() {
    engine::SceneManager::ResetAll();
}

engine::GameObject* TubeScene::Drop() {
    // Sizes cycle through 0.5, 0.4, 0.3 and 0.2, so the fifth ball is 0.5 again.
    const float r = RADII[m_dropped++ % 4];
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->tag = "Ball";
    ball->transform().SetPosition(engine::Vector3(engine::Random::Range(-0.1f, 0.1f), DROP_HEIGHT, 0.f));
    auto* rb = ball->AddComponent<engine::Rigidbody>();
    rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    auto* sphere = ball->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(r);
    sphere->SetSharedMaterial(m_ballMaterial);
    // Added once per ball: 50 times gravity over one 0.02 s step gives the speed of one second of
    // free fall.
    rb->AddForce(engine::Physics::gravity() * 50.f, engine::ForceMode::Acceleration);
    m_balls.push_back(ball);
    return ball;
}

void TubeScene::Fill(int count) {
    for (int i = 0; i < count; ++i) {
        Drop();
        // Five steps of 0.02 s leave 0.1 s between drops.
        for (int s = 0; s < STEPS_PER_DROP; ++s) engine::Physics::Simulate(STEP);
    }
}

// True when no ball has been dropped, so Settle then returns 0.
bool TubeScene::AllAsleep() const {
    for (engine::GameObject* b : m_balls) {
        if (!b->GetComponent<engine::Rigidbody>()->IsSleeping()) return false;
    }
    return true;
}

float TubeScene::Settle(float maxSeconds) {
    // Adding 0.5 rounds to the nearest step, so a quotient just under 50 does not lose a step.
    const int maxSteps = int(maxSeconds / STEP + 0.5f);
    for (int i = 0; i < maxSteps; ++i) {
        if (AllAsleep()) return float(i) * STEP;
        engine::Physics::Simulate(STEP);
    }
    // The loop checks before each step, so the result of the last step is still unchecked here.
    return AllAsleep() ? maxSeconds : -1.f;
}

int TubeScene::Escaped() const {
    int n = 0;
    for (engine::GameObject* b : m_balls) {
        const engine::Vector3 p = b->transform().position();
        // Tests the centre, not the surface. Even a 0.2 ball tucked into a corner has its centre
        // at 1.8 / cos(15°) = 1.86, inside the limit of 2. Balls above the rim are not counted.
        if (p.x * p.x + p.z * p.z > INNER_RADIUS * INNER_RADIUS || p.y < 0.f) ++n;
    }
    return n;
}

}  // namespace bench

namespace bench {

TubeScene::Depths TubeScene::Penetration() const {
    std::vector<engine::PenetratingContact> contacts;
    engine::Physics::Penetrations(contacts);
    std::vector<float> depths;
    for (const auto& c : contacts) depths.push_back(c.depth);
    Depths d;
    if (!depths.empty()) {
        // Only the middle element needs its sorted place. With an even count it is the upper
        // middle: index 2 of four depths. With no contacts the median stays 0.
        std::nth_element(depths.begin(), depths.begin() + long(depths.size() / 2), depths.end());
        d.median = depths[depths.size() / 2];
    }
    d.deepest = engine::Physics::MaxPenetration();
    // Balls by their centres as well: a pair pushed together without a contact point counts.
    for (size_t i = 0; i < m_balls.size(); ++i) {
        const float ri = m_balls[i]->GetComponent<engine::SphereCollider>()->radius();
        const engine::Vector3 pi = m_balls[i]->transform().position();
        for (size_t j = i + 1; j < m_balls.size(); ++j) {
            const float rj = m_balls[j]->GetComponent<engine::SphereCollider>()->radius();
            // Radii 0.5 and 0.4 with centres 0.85 apart overlap by 0.05; a gap gives a negative
            // value.
            d.deepest = std::max(d.deepest, ri + rj - glm::length(pi - m_balls[j]->transform().position()));
        }
    }
    return d;
}

}  // namespace bench
