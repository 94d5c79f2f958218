/*
 * Scenes own their objects through m_objects, whose order means nothing, and list the top-level
 * ones in m_roots, whose order is the hierarchy's. SceneManager keeps three scenes per context:
 * the active one, the one that outlives loads and the templates. LoadScene only notes a name;
 * ProcessPendingLoad later passes it to LoadSceneNow, which empties the active scene, puts a fresh
 * one in its place and runs the registered builder on it.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <map>

#include "engine/context/Context.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/ObjectPool.h"
#include "engine/time/Log.h"

namespace engine {

Scene::Scene(std::string name, bool isTemplateLibrary)
    : m_name(std::move(name)), m_isTemplates(isTemplateLibrary) {}

// Frees what is left without going through Lifecycle; unloading with callbacks is the job of
// Clear, which has to run first.
Scene::~Scene() {
    m_roots.clear();
    m_objects.clear();
}

GameObject* Scene::CreateObject(const std::string& name, Transform* parent) {
    GameObject* go = Adopt(std::make_unique<GameObject>(name, this));
    if (parent) {
        go->transform().m_parent = parent;
        parent->m_children.push_back(&go->transform());
        // The parent was set without a setter, so the cached world matrix has to be dropped by
        // hand.
        go->transform().MarkDirty();
    } else {
        AddRoot(go);
    }
    return go;
}

// Takes ownership only: the caller still has to link the object to a parent or add it as a root.
GameObject* Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->m_scene = this;
    m_objects.push_back(std::move(object));
    return m_objects.back().get();
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    RemoveRoot(object);
    auto it = std::find_if(m_objects.begin(), m_objects.end(), [&](auto& p) { return p.get() == object; });
    if (it == m_objects.end()) return nullptr;
    // The last object fills the gap, which avoids shifting the rest. `out` already holds the
    // released object, so this also works when that object is itself the last.
    std::unique_ptr<GameObject> out = std::move(*it);
    *it = std::move(m_objects.back());
    m_objects.pop_back();
    return out;
}

void Scene::AddRoot(GameObject* object, int index) {
    // An object already listed keeps its place, whatever the index; to move it, call RemoveRoot
    // first, as Transform::SetSiblingIndex does.
    if (std::find(m_roots.begin(), m_roots.end(), object) != m_roots.end()) return;
    if (index < 0 || index >= int(m_roots.size())) {
        m_roots.push_back(object);
    } else {
        m_roots.insert(m_roots.begin() + index, object);
    }
}

void Scene::RemoveRoot(GameObject* object) {
    m_roots.erase(std::remove(m_roots.begin(), m_roots.end(), object), m_roots.end());
}

void Scene::CollectAll(std::vector<GameObject*>& out) const {
    for (GameObject* r : m_roots) r->CollectSubtree(out);
}

GameObject* Scene::FindRoot(const std::string& name) const {
    for (GameObject* r : m_roots) {
        if (r->name == name) return r;
    }
    return nullptr;
}

void Scene::Clear() {
    // Deactivate everything first so OnDisable runs while the whole scene still exists.
    std::vector<GameObject*> roots = m_roots;
    // Walks a copy because callbacks may change m_roots during the loop.
    for (GameObject* r : roots) {
        if (r->activeInHierarchy()) Lifecycle::Deactivate(*r);
    }
    for (GameObject* r : roots) Lifecycle::DestroyNow(*r);
    // Also frees objects that callbacks created during the unload, which the copied list does not
    // hold.
    m_objects.clear();
    m_roots.clear();
}

// ---- SceneManager ----------------------------------------------------------------------

namespace {

struct Scenes {
    static constexpr Teardown TEARDOWN = Teardown::Objects;
    ~Scenes() { Clear(); }
    void Clear();

    std::unique_ptr<Scene> active = std::make_unique<Scene>("Main", false);
    std::unique_ptr<Scene> kept = std::make_unique<Scene>("DontDestroyOnLoad", false);
    std::unique_ptr<Scene> templates = std::make_unique<Scene>("Templates", true);
    std::map<std::string, std::function<void(Scene&)>> builders;
    std::string pending;
    bool hasPending = false;
};

Scenes& S() {
    return ContextState<Scenes>();
}

// Objects go while every system they reach is still there.
void Scenes::Clear() {
    ObjectPool::Clear();
    // The destroy queue is emptied while the scenes that own its objects are still whole.
    Lifecycle::FlushDestroyed();
    active->Clear();
    kept->Clear();
    templates->Clear();
}

}  // namespace

Scene& SceneManager::ActiveScene() {
    return *S().active;
}
Scene& SceneManager::DontDestroyScene() {
    return *S().kept;
}
Scene& SceneManager::Templates() {
    return *S().templates;
}

void SceneManager::Register(const std::string& name, std::function<void(Scene&)> builder) {
    S().builders[name] = std::move(builder);
}

void SceneManager::LoadScene(const std::string& name) {
    // A second request before the load happens replaces the first.
    S().pending = name;
    S().hasPending = true;
}

void SceneManager::LoadSceneNow(const std::string& name) {
    auto it = S().builders.find(name);
    // Checked before anything is torn down, so an unknown name leaves the current scene as it was.
    if (it == S().builders.end()) {
        Log::Error("LoadScene: no scene called '" + name + "' is registered");
        return;
    }
    Lifecycle::FlushDestroyed();
    S().active->Clear();
    // The new scene is in place before the builder runs, so ActiveScene() called from the builder
    // returns the scene being built.
    S().active = std::make_unique<Scene>(name, false);
    it->second(*S().active);
}

bool SceneManager::HasPendingLoad() {
    return S().hasPending;
}

void SceneManager::ProcessPendingLoad() {
    if (!S().hasPending) return;
    // Reset before loading, so a LoadScene call made by the builder stays pending for the next
    // round.
    S().hasPending = false;
    LoadSceneNow(S().pending);
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->IsTemplate()) return;
    // The whole tree moves, since a child has to be in the same scene as its parent.
    GameObject& root = object->transform().root().gameObject();
    if (root.scene() == S().kept.get()) return;
    GameObject::MoveToScene(root, *S().kept);
}

void SceneManager::ResetAll() {
    S().Clear();
    // The kept and template scenes are emptied and reused, and the builders stay registered; only
    // the active scene is replaced, which gives it back its first name.
    S().active = std::make_unique<Scene>("Main", false);
}

}  // namespace engine
