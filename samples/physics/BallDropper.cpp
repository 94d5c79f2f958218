/*
 * Fills the tube ball by ball on the physics clock. Each fixed step decides whether a drop is due,
 * asks the check line whether the tube is full, and otherwise creates one ball with body, collider
 * and look. The list of dropped balls drives the rest: its length picks the next size and tells
 * when the count is reached. Restart empties that list and the check line together.
 */
#include "BallDropper.h"

#include <cstdio>

#include "CheckLine.h"
#include "TubeFill.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SphereImpostorRenderer.h"
#include "engine/time/Time.h"

using namespace engine;

namespace tubefill {
namespace {

/// One colour per size, so the sizes read apart in the pile.
const std::array<Color, RADII.size()> SIZE_COLORS = {Color(1.f, 0.47f, 0.42f), Color(1.f, 0.8f, 0.3f),
                                                     Color(0.35f, 0.8f, 0.58f), Color(0.42f, 0.6f, 1.f)};

MaterialPtr BallLook(size_t size) {
    auto m = std::make_shared<Material>(ShaderKind::Lit, "Ball" + std::to_string(size));
    m->SetColor(SIZE_COLORS[size]);
    m->SetFloat("_Glossiness", 0.65f);
    m->SetColor("_SpecColor", Color(0.5f, 0.5f, 0.5f));
    return m;
}

}  // namespace

std::shared_ptr<PhysicMaterial> BallDropper::BallPhysics() {
    return PhysicMaterial::CreateSettling("Ball");  // the tube wears it too
}

BallDropper::BallDropper() : m_physic(BallPhysics()) {
    for (size_t i = 0; i < m_looks.size(); ++i) m_looks[i] = BallLook(i);
}

void BallDropper::FixedUpdate() {
    if (paused || done() || Time::fixedTime() < m_next) return;
    // The line is consulted only when a drop is due. Once full, done() holds and no more balls
    // come until Restart; without a line only the count ends the fill.
    if (line && line->Full()) {
        std::printf("a ball stays at the check line: the tube is full (%d balls)\n", dropped());
        m_full = true;
        return;
    }
    // Counted from now and not from the missed time, so a long pause is followed by one ball at
    // once and not by a burst.
    m_next = Time::fixedTime() + interval;
    Drop();
}

void BallDropper::Drop() {
    GameObject* ball = GameObject::Create("Ball");
    ball->tag = "Ball";
    ball->transform().SetPosition(Vector3(Random::Range(-0.1f, 0.1f), DROP_HEIGHT, 0.f));
    // Taken before the ball joins the list: the first ball gets index 0 (radius 0.5), the sixth 5
    // % 4 = 1 (radius 0.4).
    const size_t size = m_balls.size() % RADII.size();
    auto* rb = ball->AddComponent<Rigidbody>();
    rb->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    auto* sphere = ball->AddComponent<SphereCollider>();
    sphere->SetRadius(RADII[size]);
    sphere->SetSharedMaterial(m_physic);
    auto* look = ball->AddComponent<SphereImpostorRenderer>();
    look->radius = RADII[size];
    look->SetSharedMaterial(m_looks[size]);
    // The game's push: one step of strong acceleration so balls enter the tube fast.
    rb->AddForce(Physics::gravity() * 50.f, ForceMode::Acceleration);
    m_balls.emplace_back(ball);
}

void BallDropper::Restart() {
    for (const Ref<GameObject>& b : m_balls) Destroy(b);
    m_balls.clear();
    if (line) line->Clear();
    m_full = false;
    paused = false;
    m_next = Time::fixedTime();
    Random::InitState(seed);
}

std::vector<GameObject*> BallDropper::Balls() const {
    std::vector<GameObject*> out;
    for (const Ref<GameObject>& b : m_balls) {
        // Skips balls that are gone or about to go, so this list can be shorter than dropped().
        if (GameObject* g = b.Get(); g && !g->IsDestroying()) out.push_back(g);
    }
    return out;
}

}  // namespace tubefill
