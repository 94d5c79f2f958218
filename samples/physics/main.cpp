// Fills a tube with balls the way the game does and prints the pile once a second: a
// spawner drops one ball every 0.1 s with the game's one-step push until a ball stays at
// the check line near the top (or the count is reached), then the pile settles.
//
//   sample_physics [--balls N] [--seconds S] [--seed N] [--debug-draw]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

constexpr float INNER_RADIUS = 1.2f;
constexpr float TUBE_HEIGHT = 7.f;
constexpr float LINE_HEIGHT = 6.f;
constexpr float RADII[4] = {0.5f, 0.4f, 0.3f, 0.2f};

/// The check line: remembers which balls touch it.
struct CheckLine final : Behaviour {
    std::map<int, Ref<Rigidbody>> staying;
    void OnTriggerStay(Collider& other) override {
        if (other.CompareTag("Ball")) staying[other.gameObject().GetInstanceID()] = other.attachedRigidbody();
    }
    void OnTriggerExit(Collider& other) override { staying.erase(other.gameObject().GetInstanceID()); }
    /// Full once a ball rests on the line (balls falling through it do not count).
    bool Full() const {
        for (const auto& [id, rb] : staying) {
            if (rb && glm::length(rb->velocity()) < 1.f) return true;
        }
        return false;
    }
};

struct Spawner final : Behaviour {
    int remaining = 0;
    float interval = 0.1f;
    float next = 0.f;
    CheckLine* line = nullptr;
    std::shared_ptr<PhysicMaterial> material;
    std::vector<GameObject*> balls;

    void FixedUpdate() override {
        if (remaining <= 0 || Time::fixedTime() < next) return;
        if (line->Full()) {
            std::printf("  a ball stays at the check line: the tube is full\n");
            remaining = 0;
            return;
        }
        next = Time::fixedTime() + interval;
        --remaining;
        GameObject* ball = GameObject::Create("Ball");
        ball->tag = "Ball";
        ball->transform().SetPosition(Vector3(Random::Range(-0.1f, 0.1f), TUBE_HEIGHT + 1.f, 0.f));
        auto* rb = ball->AddComponent<Rigidbody>();
        rb->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
        auto* sphere = ball->AddComponent<SphereCollider>();
        sphere->SetRadius(RADII[balls.size() % 4]);
        sphere->SetSharedMaterial(material);
        rb->AddForce(Physics::gravity() * 50.f, ForceMode::Acceleration);
        balls.push_back(ball);
    }
};

std::shared_ptr<PhysicMaterial> BallMaterial() {
    auto m = PhysicMaterial::Create("Ball");
    m->dynamicFriction = 0.1f;
    m->staticFriction = 0.2f;
    m->rollingFriction = 0.01f;
    m->spinningFriction = 0.01f;
    m->linearSleepThreshold = 1.2f;
    m->angularSleepThreshold = 1.5f;
    return m;
}

void BuildTube(const std::shared_ptr<PhysicMaterial>& material) {
    GameObject* tube = GameObject::Create("Tube");
    auto* walls = tube->AddComponent<CompoundCollider>();
    walls->AddWalls(CompoundCollider::RegularCrossSection(12, INNER_RADIUS), 0.f, TUBE_HEIGHT, 0.5f);
    const float outer = 2.f * (INNER_RADIUS + 0.5f);
    walls->AddBox(Vector3(0.f, -0.25f, 0.f), Vector3(outer, 0.5f, outer));
    walls->SetSharedMaterial(material);
}

void PrintPile(float t, const Spawner& s) {
    int asleep = 0, outside = 0;
    float top = 0.f, speed = 0.f;
    for (GameObject* b : s.balls) {
        auto* rb = b->GetComponent<Rigidbody>();
        const Vector3 p = b->transform().position();
        asleep += rb->IsSleeping() ? 1 : 0;
        outside += (p.x * p.x + p.z * p.z > INNER_RADIUS * INNER_RADIUS || p.y < 0.f) ? 1 : 0;
        top = std::max(top, p.y + b->GetComponent<SphereCollider>()->radius());
        speed = std::max(speed, glm::length(rb->velocity()));
    }
    std::printf("t=%5.1fs balls=%3zu asleep=%3d top=%5.2f fastest=%5.2f u/s outside=%d at-line=%zu",
                double(t), s.balls.size(), asleep, double(top), double(speed), outside,
                s.line->staying.size());
    if (Physics::DebugDraw()) std::printf(" debug-lines=%zu", Physics::DebugLines().segments.size());
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    int balls = 150;
    float seconds = 25.f;
    uint32_t seed = 1;
    bool debugDraw = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "sample_physics: %s needs a value\n", name);
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--balls")
            balls = std::atoi(next("--balls"));
        else if (a == "--seconds")
            seconds = float(std::atof(next("--seconds")));
        else if (a == "--seed")
            seed = uint32_t(std::strtoul(next("--seed"), nullptr, 10));
        else if (a == "--debug-draw")
            debugDraw = true;
        else {
            std::fprintf(stderr, "sample_physics: unknown option %s\n", a.c_str());
            return 2;
        }
    }

    VirtualClock clock;
    Clock::Install(&clock);
    FrameLoop loop;
    Lifecycle::Install(loop);
    Physics::Install(loop);
    Physics::SetDebugDraw(debugDraw);
    Random::InitState(seed);

    auto material = BallMaterial();
    BuildTube(material);
    GameObject* lineObject = GameObject::Create("CheckLine");
    lineObject->transform().SetPosition(Vector3(0.f, LINE_HEIGHT, 0.f));
    auto* lineBox = lineObject->AddComponent<BoxCollider>();
    lineBox->SetSize(Vector3(2.f * INNER_RADIUS, 0.02f, 2.f * INNER_RADIUS));
    lineBox->SetIsTrigger(true);
    auto* line = lineObject->AddComponent<CheckLine>();

    GameObject* spawnerObject = GameObject::Create("Spawner");
    auto* spawner = spawnerObject->AddComponent<Spawner>();
    spawner->remaining = balls;
    spawner->line = line;
    spawner->material = material;

    std::printf("filling a tube (inner radius %.1f, line at %.1f) with up to %d balls\n",
                double(INNER_RADIUS), double(LINE_HEIGHT), balls);
    const int frames = int(seconds * 60.f);
    for (int f = 1; f <= frames; ++f) {
        clock.Advance(1.0 / 60.0);
        loop.RunFrame();
        if (f % 60 == 0) PrintPile(Time::time(), *spawner);
    }
    SceneManager::ResetAll();
    Clock::Install(nullptr);
    return 0;
}
