#pragma once
#include <type_traits>

#include "engine/core/Component.h"

namespace engine {

/// A scripted component. Override the callbacks you need (public, `override`); only those
/// are walked. Start runs before the behaviour's first Update or FixedUpdate.
class Behaviour : public Component {
  public:
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    /// A pointer press no UI took, ray-cast onto this object's collider.
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
};

namespace detail {
template <class T, class M>
constexpr bool Overrides(M T::*) {
    return !std::is_same_v<T, Behaviour>;
}

/// Finds the callbacks T overrides: `&T::Update` names Behaviour's member unless T (or a
/// base between) overrides it.
template <class T>
constexpr uint32_t CallbackMaskOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return CB_NONE;
    } else {
        uint32_t m = CB_NONE;
        if (Overrides(&T::Start)) m |= CB_START;
        if (Overrides(&T::Update)) m |= CB_UPDATE;
        if (Overrides(&T::FixedUpdate)) m |= CB_FIXED_UPDATE;
        if (Overrides(&T::LateUpdate)) m |= CB_LATE_UPDATE;
        if (Overrides(&T::OnApplicationPause)) m |= CB_PAUSE;
        if (Overrides(&T::OnApplicationQuit)) m |= CB_QUIT;
        if (Overrides(&T::OnTriggerEnter) || Overrides(&T::OnTriggerStay) || Overrides(&T::OnTriggerExit))
            m |= CB_TRIGGER;
        if (Overrides(&T::OnCollisionEnter)) m |= CB_COLLISION;
        if (Overrides(&T::OnMouseDown) || Overrides(&T::OnMouseUp)) m |= CB_MOUSE;
        return m;
    }
}
}  // namespace detail

}  // namespace engine
