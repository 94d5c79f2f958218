#pragma once
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

/// Which host callbacks a component implements; the host walks a callback only over the
/// components that have it (found from the overrides when the component is added).
enum Callback : uint32_t {
    CB_NONE = 0,
    CB_START = 1u << 0,
    CB_UPDATE = 1u << 1,
    CB_FIXED_UPDATE = 1u << 2,
    CB_LATE_UPDATE = 1u << 3,
    CB_PAUSE = 1u << 4,
    CB_QUIT = 1u << 5,
    CB_TRIGGER = 1u << 6,
    CB_COLLISION = 1u << 7,
    CB_MOUSE = 1u << 8,
};

/// Something attached to a game object. Awake/OnEnable/OnDisable/OnDestroy are called on
/// every component (engine components such as bodies and renderers use them to join and
/// leave their systems); the per-frame callbacks live on Behaviour.
class Component : public Object {
  public:
    Component() = default;
    Component(const Component& other);
    ~Component() override = default;

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    /// The component's own switch (Transform ignores it).
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy: the component takes part.
    bool isActiveAndEnabled() const { return m_live; }

    template <class T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    uint32_t CallbackMask() const { return m_callbacks; }

  protected:
    /// Components that cannot be switched off (Transform) answer false.
    virtual bool CanDisable() const { return true; }
    /// Host-internal: the object left the active hierarchy or is being destroyed (routines
    /// end here; switching only the component off does not call it).
    virtual void OnHierarchyDeactivated() {}

  private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Instantiator;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* m_gameObject = nullptr;
    Cloner m_cloner = nullptr;
    uint32_t m_callbacks = CB_NONE;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_live = false;  // OnEnable has run and OnDisable has not
    bool m_started = false;
    bool m_destroyed = false;  // OnDestroy has run or is queued
};

}  // namespace engine
