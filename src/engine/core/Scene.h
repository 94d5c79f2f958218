#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

/// Owns game objects. Loaded scenes run callbacks; the template library is a scene that
/// never does.
class Scene {
  public:
    Scene(std::string name, bool isTemplateLibrary);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    bool isTemplateLibrary() const { return m_isTemplates; }

    GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
    /// Root objects in order.
    const std::vector<GameObject*>& roots() const { return m_roots; }
    /// Every object, roots first then depth-first in child order.
    void CollectAll(std::vector<GameObject*>& out) const;
    size_t objectCount() const { return m_objects.size(); }
    /// A root object by name (first match), or null.
    GameObject* FindRoot(const std::string& name) const;
    /// Every object destroyed now (scene unload).
    void Clear();

  private:
    friend class GameObject;
    friend class Transform;
    friend class Lifecycle;
    friend class Instantiator;
    GameObject* Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);
    void AddRoot(GameObject* object, int index = -1);
    void RemoveRoot(GameObject* object);

    std::string m_name;
    bool m_isTemplates;
    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<GameObject*> m_roots;
};

/// The loaded scene, the survivors of scene loads and the template library.
class SceneManager {
  public:
    static Scene& ActiveScene();
    static Scene& DontDestroyScene();
    static Scene& Templates();

    /// Registers how a scene is built.
    static void Register(const std::string& name, std::function<void(Scene&)> builder);
    /// Unloads the active scene (every object not kept) and builds `name` at the end of this
    /// frame; `LoadSceneNow` does it immediately (start-up, tests).
    static void LoadScene(const std::string& name);
    static void LoadSceneNow(const std::string& name);
    static bool HasPendingLoad();
    static void ProcessPendingLoad();

    /// Keeps `object`'s root across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    /// Destroys every scene and template (test teardown).
    static void ResetAll();
};

/// Scene-wide lookups over every loaded scene (active first, then the kept objects), in
/// hierarchy order.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    std::vector<GameObject*> all;
    SceneManager::ActiveScene().CollectAll(all);
    SceneManager::DontDestroyScene().CollectAll(all);
    for (GameObject* go : all) {
        if (go->IsDestroying() || (!includeInactive && !go->activeInHierarchy())) continue;
        if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<GameObject*> all;
    SceneManager::ActiveScene().CollectAll(all);
    SceneManager::DontDestroyScene().CollectAll(all);
    std::vector<T*> out;
    for (GameObject* go : all) {
        if (go->IsDestroying() || (!includeInactive && !go->activeInHierarchy())) continue;
        go->GetComponents(out);
    }
    return out;
}

}  // namespace engine
