/*
 * Exercises the host without the game: a spawner coroutine creates balls, each ball moves itself
 * in Update, and the main loop runs one second at a time and prints counts. The host must exist
 * before any object is created and outlive the loop.
 */
#include "app/HostDemo.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/host/Host.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/time/Time.h"

using namespace engine;

namespace app {
namespace {

/// Falls until it reaches the floor, then rests.
struct Faller : Behaviour {
    float velocity = 0;
    void Update() override {
        Vector3 p = transform().position();
        if (p.y <= 0) return;
        velocity -= 9.81f * Time::deltaTime();
        // Clamping to exactly 0 makes the `p.y <= 0` test above stop the ball, and lets
        // RunHostDemo count it as resting.
        p.y = std::max(0.f, p.y + velocity * Time::deltaTime());
        transform().SetPosition(p);
    }
};

struct Spawner : MonoBehaviour {
    int spawned = 0;
    void Start() override { StartCoroutine(IE_Drop()); }
    Routine IE_Drop() {
        while (spawned < 20) {
            GameObject* ball = GameObject::Create("Ball");
            ball->transform().SetPosition({Random::Range(-0.5f, 0.5f), 6.f, 0.f});
            ball->AddComponent<Faller>();
            ++spawned;
            // The first ball drops at once, so the 20th follows after 19 waits, about 4.75 s.
            co_await WaitForSeconds(0.25f);
        }
    }
};

}  // namespace

int RunHostDemo(double seconds, unsigned seed) {
    Host host({.virtualClock = true, .seed = seed});
    auto* spawner = GameObject::Create("Spawner")->AddComponent<Spawner>();
    // Fractions are cut off: 2.9 runs two seconds, and less than 1 runs none.
    for (int s = 1; s <= int(seconds); ++s) {
        host.Run(1.0);
        int resting = 0;
        for (Faller* f : FindObjectsOfType<Faller>()) resting += f->transform().position().y <= 0 ? 1 : 0;
        std::printf("t=%2ds  dropped %2d  resting %2d  frames %d\n", s, spawner->spawned, resting, Time::frameCount());
    }
    return 0;
}

}  // namespace app
