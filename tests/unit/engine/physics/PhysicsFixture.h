#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestHost.h"

namespace test {

/// A headless host with physics installed, and builders for the game's shapes: a tube of
/// box walls on a floor, balls, trigger lines.
class PhysicsFixture : public ::testing::Test {
  protected:
    static constexpr float STEP = 0.02f;

    TestHost host;

    PhysicsFixture() { engine::Physics::Install(host.loop); }
    ~PhysicsFixture() override { engine::SceneManager::ResetAll(); }

    /// Steps the physics by hand, notices included.
    void Simulate(int steps) {
        for (int i = 0; i < steps; ++i) engine::Physics::Simulate(STEP);
    }

    /// A 12-sided tube (inner radius `radius`, walls `wall` thick) standing on a floor at
    /// y = 0, under `parent` if given.
    engine::GameObject* MakeTube(float radius, float height, float wall, engine::Transform* parent = nullptr,
                                 int layer = 0) {
        engine::GameObject* tube = engine::GameObject::Create("Tube", parent);
        tube->layer = layer;
        auto* walls = tube->AddComponent<engine::CompoundCollider>();
        walls->AddWalls(engine::CompoundCollider::RegularCrossSection(12, radius), 0.f, height, wall);
        // A floor thick enough that a falling ball never reaches below it.
        walls->AddBox(engine::Vector3(0.f, -0.25f, 0.f),
                      engine::Vector3(2.f * (radius + wall), 0.5f, 2.f * (radius + wall)));
        return tube;
    }

    engine::GameObject* MakeBall(const engine::Vector3& at, float radius, engine::Transform* parent = nullptr,
                                 bool continuous = true) {
        engine::GameObject* ball = engine::GameObject::Create("Ball", parent);
        ball->tag = "Ball";
        ball->transform().SetPosition(at);
        auto* rb = ball->AddComponent<engine::Rigidbody>();
        if (continuous) rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        auto* sphere = ball->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetSharedMaterial(BallMaterial());
        return ball;
    }

    engine::GameObject* MakeBox(const engine::Vector3& at, const engine::Vector3& size, bool trigger,
                                const std::string& tag = "Untagged") {
        engine::GameObject* box = engine::GameObject::Create(tag);
        box->tag = tag;
        box->transform().SetPosition(at);
        auto* c = box->AddComponent<engine::BoxCollider>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        return box;
    }

    /// The game's ball material: low friction, averaged, enough rolling friction to rest.
    static std::shared_ptr<engine::PhysicMaterial> BallMaterial() {
        static std::shared_ptr<engine::PhysicMaterial> s_material =
            engine::PhysicMaterial::CreateSettling("Ball");
        return s_material;
    }

    /// Distance of a point from the tube's axis in x/z, relative to the tube's origin.
    static float Radial(const engine::Vector3& p, const engine::Vector3& axis) {
        return glm::length(engine::Vector2(p.x - axis.x, p.z - axis.z));
    }
};

}  // namespace test
