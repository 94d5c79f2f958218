#pragma once
#include "engine/core/GameObject.h"

namespace engine {

/// Deep-copies `source` (a template or a live object) with all its children and components.
/// References that pointed inside the copied hierarchy are re-pointed into the copy; those
/// pointing outside are kept. A template's copy starts with the template root's own active
/// flag; a live copy keeps the source's flags. The copy lives in `parent`'s scene, else the
/// active scene; callbacks run once it is placed.
GameObject* Instantiate(const GameObject& source, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

/// Copies the component's object and returns the copy's matching component.
template <class T>
T* Instantiate(const T& component, Transform* parent = nullptr, bool worldPositionStays = false);

namespace detail {
/// The copy of `component` inside `copyRoot` (same position among the components of the
/// object at the same path).
Component* MatchingComponent(const GameObject& sourceRoot, const Component& component, GameObject& copyRoot);
}  // namespace detail

template <class T>
T* Instantiate(const T& component, Transform* parent, bool worldPositionStays) {
    const GameObject& src = component.gameObject();
    GameObject* copy = Instantiate(src, parent, worldPositionStays);
    return copy ? static_cast<T*>(detail::MatchingComponent(src, component, *copy)) : nullptr;
}

}  // namespace engine
