/*
 * Ties a game object to its transform, its components and its scene. State changes are made here
 * first and then handed to Lifecycle, which runs the callbacks, so those callbacks already see the
 * new state. Destroy queues its target for later, while DestroyImmediate tears the object down at
 * once.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(const std::string& n, Scene* scene) : name(n), m_scene(scene) {
    // The transform takes slot 0 and bypasses Attach, so it has no cloner; Instantiator relies on
    // that slot and copies the transform's fields by hand.
    auto t = std::make_unique<Transform>();
    t->m_gameObject = this;
    m_transform = t.get();
    m_components.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    Scene& scene =
        parent && parent->gameObject().scene() ? *parent->gameObject().scene() : SceneManager::ActiveScene();
    return scene.CreateObject(name, parent);
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = m_transform; t; t = t->parent()) {
        if (!t->gameObject().m_activeSelf) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    // Under an inactive ancestor the subtree's effective state cannot change, so only the flag is
    // stored.
    const bool parentActive =
        !m_transform->parent() || m_transform->parent()->gameObject().activeInHierarchy();
    m_activeSelf = active;
    if (!active && parentActive) {
        // OnDisable already sees the object inactive, as in the phone engine.
        Lifecycle::Deactivate(*this);
        return;
    }
    if (active && parentActive) Lifecycle::Activate(*this);
}

bool GameObject::IsTemplate() const {
    return m_scene && m_scene->isTemplateLibrary();
}

Component* GameObject::Attach(std::unique_ptr<Component> c, Component::Cloner cloner, uint32_t callbacks) {
    c->m_gameObject = this;
    c->m_cloner = cloner;
    c->m_callbacks = callbacks;
    Component* raw = c.get();
    m_components.push_back(std::move(c));
    // Runs last because Awake may look this component up or read its owner.
    Lifecycle::ComponentAdded(*raw);
    return raw;
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out) const {
    out.push_back(const_cast<GameObject*>(this));
    for (Transform* child : m_transform->children()) child->gameObject().CollectSubtree(out);
}

void GameObject::MoveToScene(GameObject& root, Scene& target) {
    std::vector<GameObject*> subtree;
    root.CollectSubtree(subtree);
    Scene* from = root.m_scene;
    for (GameObject* go : subtree) {
        // With no source scene the raw pointer is taken over directly, so nothing else may own
        // these objects.
        std::unique_ptr<GameObject> owned = from ? from->Release(go) : std::unique_ptr<GameObject>(go);
        if (owned) target.Adopt(std::move(owned));
    }
    if (!root.m_transform->parent()) target.AddRoot(&root);
}

void GameObject::DestroyImmediate() {
    Lifecycle::DestroyNow(*this);
}

void GameObject::VisitRefs(RefVisitor&) {}

void Destroy(GameObject* object) {
    if (object) Lifecycle::QueueDestroy(*object);
}

void Destroy(Component* component) {
    if (component) Lifecycle::QueueDestroy(*component);
}

}  // namespace engine
