/*
 * Delivers scene presses to behaviours in two halves that share the list in Pressed(). Down casts
 * a ray from the main camera, records the objects it hit and calls OnMouseDown on them; Up calls
 * OnMouseUp on those same objects, wherever the pointer is by then. Install must run before any
 * press can arrive.
 */
#include "app/ScenePointer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace app::ScenePointer {
namespace {

std::vector<engine::Ref<engine::GameObject>>& Pressed() {
    static std::vector<engine::Ref<engine::GameObject>> s_pressed;
    return s_pressed;
}

template <class F>
void EachBehaviour(engine::GameObject& go, F&& call) {
    // The list is gathered first, but enabled and active are tested just before each call, so a
    // behaviour that an earlier handler switched off is skipped.
    std::vector<engine::Behaviour*> behaviours;
    go.GetComponents(behaviours);
    for (engine::Behaviour* b : behaviours) {
        if (b->enabled() && go.activeInHierarchy()) call(*b);
    }
}

void Down(engine::Vector2 screen) {
    // Cleared before the early returns, so a press that hits nothing leaves no old targets for the
    // next release.
    Pressed().clear();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    engine::Collider* hit = engine::Physics::PointerTarget(ray.origin, ray.direction);
    if (!hit) return;
    Pressed().push_back(engine::AsRef(&hit->gameObject()));
    if (engine::Rigidbody* body = hit->attachedRigidbody(); body && &body->gameObject() != &hit->gameObject())
        Pressed().push_back(engine::AsRef(&body->gameObject()));
    // Copied: a handler may destroy the object or start another press.
    const auto targets = Pressed();
    for (const auto& ref : targets) {
        if (engine::GameObject* go = ref.Get()) EachBehaviour(*go, [](engine::Behaviour& b) { b.OnMouseDown(); });
    }
}

void Up() {
    // The list is emptied before any handler runs, so a press started inside OnMouseUp keeps its
    // own targets.
    const auto targets = std::move(Pressed());
    Pressed().clear();
    for (const auto& ref : targets) {
        if (engine::GameObject* go = ref.Get()) EachBehaviour(*go, [](engine::Behaviour& b) { b.OnMouseUp(); });
    }
}

}  // namespace

void Install() {
    Pressed().clear();
    engine::EventSystem::SetScenePointerHandler([](engine::PointerPhase phase, engine::Vector2 screen) {
        if (phase == engine::PointerPhase::Down) Down(screen);
        if (phase == engine::PointerPhase::Up) Up();
    });
}

}  // namespace app::ScenePointer
