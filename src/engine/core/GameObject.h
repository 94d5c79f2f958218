/*
 * A game object owns its components in a list whose first entry is its transform, and the
 * templates here fill and search that list. AddComponent builds the component, pairs it with a
 * cloner and a callback mask derived from its concrete type, and passes all three to Attach.
 * Searches match by dynamic_cast, so asking for a base class finds derived components, and they
 * pass over components marked destroyed. Destroy only marks and queues its target, which stays in
 * memory until the end-of-frame flush.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

/// A scene object: name, tag, layer, active flag, a Transform and components.
class GameObject final : public Object {
  public:
    /// Creates an object in the active scene (or under `parent`, in the parent's scene).
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    /// Activation runs Awake/OnEnable (first time) and OnEnable on the subtree that becomes
    /// active; deactivation runs OnDisable.
    void SetActive(bool active);
    bool CompareTag(const std::string& t) const { return tag == t; }

    Transform& transform() const { return *m_transform; }
    Scene* scene() const { return m_scene; }
    /// Template objects live outside every scene and never receive callbacks.
    bool IsTemplate() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Includes components already marked destroyed but not yet flushed, which the GetComponent
    // family leaves out.
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }
    /// Destroys now (templates, tests, editors); game code uses Destroy().
    void DestroyImmediate();
    // True from the moment Destroy queues the object, while it still exists.
    bool IsDestroying() const { return m_destroying; }

    void VisitRefs(RefVisitor& visitor) override;

    GameObject(const std::string& name, Scene* scene);
    ~GameObject() override;

  private:
    friend class Scene;
    friend class Lifecycle;
    friend class Transform;
    friend class Instantiator;
    friend class SceneManager;
    Component* Attach(std::unique_ptr<Component> c, Component::Cloner cloner, uint32_t callbacks);
    void CollectSubtree(std::vector<GameObject*>& out) const;
    /// Moves the subtree under `root` into `target` (ownership only; hierarchy unchanged).
    static void MoveToScene(GameObject& root, Scene& target);

    bool m_activeSelf = true;
    bool m_destroying = false;
    // Null while Instantiator builds a copy; Lifecycle runs no callbacks on such an object.
    Scene* m_scene = nullptr;
    // Not owning: points at the transform held in m_components[0].
    Transform* m_transform = nullptr;
    // Held by pointer so that a component's address stays valid when the list grows during a
    // callback.
    std::vector<std::unique_ptr<Component>> m_components;
};

/// Marks an object or a component for destruction at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
template <class T>
void Destroy(const Ref<T>& ref) {
    // A reference that no longer resolves is ignored.
    if (T* p = ref.Get()) Destroy(p);
}

// ---- templates -------------------------------------------------------------------------

template <class T>
std::unique_ptr<Component> CloneComponent(const Component& c) {
    // The branch is chosen at compile time, so a component that cannot be copied still compiles;
    // its null result makes Instantiate log an error and skip it.
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(c));
    } else {
        (void)c;
        return nullptr;
    }
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from engine::Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    // The cloner and the mask are fixed here, where T is known; later code holds only a Component
    // pointer and could not recover them.
    return static_cast<T*>(Attach(std::move(c), &CloneComponent<T>, detail::CallbackMaskOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : m_components) {
        // With several matches the one attached first wins.
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyed) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (auto& c : m_components) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyed) out.push_back(t);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // Each recursion repeats this test, so an inactive child hides its whole branch while its
    // siblings are still searched.
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    // The object itself comes before its children, and each child's branch is exhausted before the
    // next. With children A and B, a match on A's grandchild beats one on B.
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : m_transform->children()) {
        if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<GameObject*> subtree;
    CollectSubtree(subtree);
    std::vector<T*> out;
    for (GameObject* go : subtree) {
        // Needs the full hierarchy test, since the flat list also holds objects that are switched
        // on under an inactive parent.
        if (includeInactive || go->activeInHierarchy()) go->GetComponents(out);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // Starts at this object and ignores active flags, so a match on an inactive ancestor is
    // returned.
    for (Transform* t = m_transform; t; t = t->parent()) {
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}

}  // namespace engine
