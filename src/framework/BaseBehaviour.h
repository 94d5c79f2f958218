#pragma once
#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/routine/MonoBehaviour.h"

/// Base of most game behaviours: caches for the host's component lookups, so per-frame code
/// does not repeat the searches. Every cache keeps its first result, a null one included,
/// until cleared; a cached object that is destroyed later reads as null.
class BaseBehaviour : public engine::MonoBehaviour {
  public:
    BaseBehaviour() = default;
    /// A copy (Instantiate) starts with empty caches: the source's would point into the source.
    BaseBehaviour(const BaseBehaviour& other) : engine::MonoBehaviour(other) {}

    /// The shared find cache outlives scene loads; tests clear it.

  protected:
    /// The first active object of type T in the loaded scenes, cached for all behaviours.
    template <class T>
    static T* SingleFind() {
        auto& cache = FindDictionary();
        auto it = cache.find(typeid(T));
        if (it == cache.end()) it = cache.emplace(typeid(T), AsObject(engine::FindObjectOfType<T>())).first;
        return dynamic_cast<T*>(it->second.Get());
    }

    /// T on this behaviour's own object.
    template <class T>
    T* SingleGet() {
        return Cached<T>(m_GetDictionary, [this] { return gameObject().template GetComponent<T>(); });
    }

    /// The first T on this object or its descendants; the flag of the first call decides.
    template <class T>
    T* SingleGetChild(bool includeInactive) {
        return Cached<T>(m_GetChildDictionary, [this, includeInactive] {
            return gameObject().template GetComponentInChildren<T>(includeInactive);
        });
    }

    /// The value made by `createFunc` on the first call for the key (`customName`, or T's
    /// type name when empty); later calls return the stored value.
    template <class T>
    T& SingleCreateIfNotExist(const std::string& customName, const std::function<T()>& createFunc) {
        const std::string key = customName.empty() ? TypeName<T>() : customName;
        auto it = m_CreateIfNotExistDictionary.find(key);
        if (it == m_CreateIfNotExistDictionary.end())
            it = m_CreateIfNotExistDictionary.emplace(key, createFunc()).first;
        return std::any_cast<T&>(it->second);
    }
    template <class T>
    T& SingleCreateIfNotExist(const std::function<T()>& createFunc, const std::string& customName = "") {
        return SingleCreateIfNotExist<T>(customName, createFunc);
    }

    /// Forgets T in the create-once cache and in the shared find cache (not the get caches).
    template <class T>
    void SingleClear() {
        m_CreateIfNotExistDictionary.erase(TypeName<T>());
        FindDictionary().erase(typeid(T));
    }

  private:
    using RefCache = std::unordered_map<std::type_index, engine::Ref<engine::Object>>;

    struct SharedFinds {
        RefCache byType;
    };
    static RefCache& FindDictionary() { return engine::ContextState<SharedFinds>().byType; }
    template <class T>
    static engine::Object* AsObject(T* found) {
        return dynamic_cast<engine::Object*>(found);
    }
    template <class T>
    static std::string TypeName() {
        return typeid(T).name();
    }
    template <class T, class F>
    static T* Cached(RefCache& cache, F&& find) {
        auto it = cache.find(typeid(T));
        if (it == cache.end()) it = cache.emplace(typeid(T), AsObject(find())).first;
        return dynamic_cast<T*>(it->second.Get());
    }

    RefCache m_GetDictionary;
    RefCache m_GetChildDictionary;
    std::unordered_map<std::string, std::any> m_CreateIfNotExistDictionary;
};
