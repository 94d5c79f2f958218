/*
 * Carries pointer presses into the 3D scene. Install routes the EventSystem's unclaimed presses to
 * Handle, which uses Pick on a press and remembers the object found. The release goes to that
 * remembered object without picking again, so both calls reach the same target.
 */
#include "engine/ui/ScenePointer.h"

#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

struct PressState {
    Ref<GameObject> pressed;
};
Ref<GameObject>& Pressed() {
    return ContextState<PressState>().pressed;
}

template <class F>
void ForEachBehaviour(GameObject& go, F f) {
    // Copied: a handler may add or remove components.
    std::vector<Ref<Behaviour>> targets;
    for (const auto& c : go.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && (b->CallbackMask() & CB_MOUSE))
            targets.push_back(b);
    // Tested again on each turn, since an earlier handler may have removed or disabled a later
    // target.
    for (const Ref<Behaviour>& b : targets)
        if (b && b->isActiveAndEnabled()) f(*b.Get());
}

}  // namespace

void ScenePointer::Install() {
    EventSystem::SetScenePointerHandler([](PointerPhase p, Vector2 s) { Handle(p, s); });
}

GameObject* ScenePointer::Pick(Vector2 screen) {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const Ray ray = cam->ScreenPointToRay(screen);
    uint32_t mask = cam->cullingMask;
    // A negative index means the layer does not exist, and the camera's mask is then used as it
    // is.
    if (const int ignore = Layers::NameToLayer("Ignore Raycast"); ignore >= 0) mask &= ~Layers::Bit(ignore);
    Collider* hit = Physics::PointerTarget(ray.origin, ray.direction, cam->farClipPlane, mask);
    if (!hit) return nullptr;
    if (Rigidbody* body = hit->attachedRigidbody()) return &body->gameObject();
    return &hit->gameObject();
}

void ScenePointer::Handle(PointerPhase phase, Vector2 screen) {
    if (phase == PointerPhase::Down) {
        GameObject* go = Pick(screen);
        // Stored even when null, so a press that misses clears the previous target, and stored
        // before handlers run.
        Pressed() = go;
        if (go) ForEachBehaviour(*go, [](Behaviour& b) { b.OnMouseDown(); });
    } else if (phase == PointerPhase::Up) {
        GameObject* go = Pressed().Get();
        // Cleared before the handlers run, so the press is over even when the object is gone or
        // inactive and hears nothing.
        Pressed() = nullptr;
        if (go && go->activeInHierarchy()) ForEachBehaviour(*go, [](Behaviour& b) { b.OnMouseUp(); });
    }
}

}  // namespace engine
