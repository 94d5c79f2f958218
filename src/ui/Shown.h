#pragma once
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// Shows or hides the object behind a reference (a game object or a component's object);
/// nothing when the reference is empty, as optional authored widgets may be.
template <class T>
void SetShown(const engine::Ref<T>& ref, bool shown) {
    T* target = ref.Get();
    if (!target) return;
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        target->SetActive(shown);
    } else {
        target->gameObject().SetActive(shown);
    }
}

/// The local scale set on all three axes, when the reference is set.
template <class T>
void SetScale(const engine::Ref<T>& ref, float scale) {
    if (T* target = ref.Get()) target->transform().SetLocalScale(engine::Vector3(scale));
}
