#pragma once
// Small templates built in code for the game-flow and spawn-button tests: ball templates of
// the four sizes, spawn-button templates and a level template (a tube with a spawn point, a
// camera and a check line), all in the host's template library.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "game/GameEnums.h"
#include "game/config/LevelConfig.h"
#include "gameplay/Ball.h"
#include "gameplay/Checker.h"
#include "gameplay/Level.h"
#include "gameplay/buttons/ButtonSpawnBall.h"

namespace flowtest {

struct BallSpec {
    const char* name;
    BallSize size;
    float scale;  ///< local scale of the template; the sphere has radius 0.5 before it
};
/// One ball template per size, largest first.
inline const BallSpec BALLS[] = {
    {"Ball XL", BallSize::XL, 0.8f},
    {"Ball L", BallSize::L, 0.6f},
    {"Ball M", BallSize::M, 0.45f},
    {"Ball S", BallSize::S, 0.3f},
};
inline const char* BallName(BallSize size) {
    return BALLS[int(size)].name;
}

constexpr int TUBE_LAYER = 8;
constexpr float TUBE_RADIUS = 1.f;
constexpr float TUBE_HEIGHT = 6.f;
constexpr float CHECK_LINE_Y = 5.f;
constexpr float SPAWN_Y = 7.5f;

inline engine::GameObject* TemplateObject(const std::string& name, engine::Transform* parent = nullptr) {
    return engine::SceneManager::Templates().CreateObject(name, parent);
}

/// The balls' shared surface: low friction, enough rolling friction to come to rest.
inline std::shared_ptr<engine::PhysicMaterial> BallMaterial() {
    static std::shared_ptr<engine::PhysicMaterial> s_Material = [] {
        auto m = engine::PhysicMaterial::Create("Ball");
        m->dynamicFriction = m->staticFriction = 0.1f;
        m->rollingFriction = 0.01f;
        m->linearSleepThreshold = 1.2f;
        m->angularSleepThreshold = 1.5f;
        return m;
    }();
    return s_Material;
}

/// A ball template: a dynamic sphere tagged "Ball" with a mesh renderer.
inline engine::GameObject* MakeBallTemplate(const BallSpec& desc) {
    engine::GameObject* go = TemplateObject(desc.name);
    go->tag = "Ball";
    go->transform().SetLocalScale(engine::Vector3(desc.scale));
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    go->AddComponent<engine::SphereCollider>()->SetSharedMaterial(BallMaterial());
    go->AddComponent<engine::MeshFilter>();
    go->AddComponent<engine::MeshRenderer>();
    auto* ball = go->AddComponent<Ball>();
    ball->ballSize = desc.size;
    ball->tubeLayer = 1u << TUBE_LAYER;
    return go;
}

inline void MakeBallTemplates() {
    for (const BallSpec& desc : BALLS) MakeBallTemplate(desc);
}

/// A spawn-button template: the trigger bound to Press / Release, a count label and a
/// display ball (no body) as a child.
inline engine::GameObject* MakeButtonTemplate(const std::string& name) {
    engine::GameObject* root = TemplateObject(name);
    auto* button = root->AddComponent<ButtonSpawnBall>();
    auto* trigger = root->AddComponent<engine::EventTrigger>();
    trigger->onPointerDown.AddListener(button, &ButtonSpawnBall::Press);
    trigger->onPointerUp.AddListener(button, &ButtonSpawnBall::Release);
    button->btn = trigger;
    engine::GameObject* label = TemplateObject("Count", &root->transform());
    button->ballCountTxt = label->AddComponent<engine::Text>();
    engine::GameObject* display = TemplateObject("DisplayBall", &root->transform());
    display->AddComponent<engine::MeshFilter>();
    display->AddComponent<engine::MeshRenderer>();
    button->ball = display->AddComponent<Ball>();
    return root;
}

/// A level template: a 12-sided tube of box walls standing on its floor at y = 0, the spawn
/// point above it, the level camera and a check line across the tube near its top.
inline engine::GameObject* MakeLevelTemplate(const std::string& name) {
    engine::GameObject* root = TemplateObject(name);
    auto* level = root->AddComponent<Level>();

    engine::GameObject* tube = TemplateObject("Tube", &root->transform());
    tube->layer = TUBE_LAYER;
    auto* walls = tube->AddComponent<engine::CompoundCollider>();
    walls->AddWalls(engine::CompoundCollider::RegularCrossSection(12, TUBE_RADIUS), 0.f, TUBE_HEIGHT, 0.4f);
    walls->AddBox(engine::Vector3(0.f, -0.5f, 0.f), engine::Vector3(4.f, 1.f, 4.f));

    engine::GameObject* spawn = TemplateObject("Spawn", &root->transform());
    spawn->transform().SetLocalPosition(engine::Vector3(0.f, SPAWN_Y, 0.f));
    level->spawn = &spawn->transform();

    engine::GameObject* cam = TemplateObject("LevelCam", &root->transform());
    cam->transform().SetLocalPosition(engine::Vector3(0.f, 4.f, -12.f));
    level->levelCam = cam->AddComponent<engine::Camera>();

    engine::GameObject* line = TemplateObject("Checker", &root->transform());
    line->tag = "Checker";
    line->transform().SetLocalPosition(engine::Vector3(0.f, CHECK_LINE_Y, 0.f));
    auto* trigger = line->AddComponent<engine::BoxCollider>();
    trigger->SetSize(engine::Vector3(2.f * TUBE_RADIUS, 0.05f, 2.f * TUBE_RADIUS));
    trigger->SetIsTrigger(true);
    line->AddComponent<Checker>();
    return root;
}

inline BallConfig Balls(int amount, BallSize size) {
    return BallConfig{amount, TemplateRef{BallName(size)}};
}

inline LevelConfig LevelOf(const std::string& levelTemplate, std::vector<BallConfig> balls) {
    LevelConfig config;
    config.levelPrefab = TemplateRef{levelTemplate};
    config.ballConfigs = std::move(balls);
    return config;
}

}  // namespace flowtest
