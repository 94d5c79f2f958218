#pragma once
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/ComponentMap.h"
#include "framework/TypeKey.h"

/// One shared object per type: the groups (scene behaviours, held weakly) and plain records
/// such as the game state, the profile and the configuration (held by the pool). Plain
/// records are created with their defaults on first request. A replaced record is kept
/// alive, so a pointer taken earlier never dangles; it just is no longer the shared one.
class Pool {
  public:
    /// A scene object (a group); null is refused ("Cannot set null object to Pool").
    template <class T, std::enable_if_t<std::is_base_of_v<engine::Object, T>, int> = 0>
    static void Set(T* t) {
        if (!t) return RefuseNull();
        StoreObject(KeyOf<T>(), t, t);
    }
    /// A plain record; null is refused ("Cannot set null object to Pool").
    template <class T>
    static void Set(std::shared_ptr<T> t) {
        static_assert(!std::is_base_of_v<engine::Object, T>, "scene objects are set by pointer");
        if (!t) return RefuseNull();
        void* typed = t.get();
        StoreRecord(KeyOf<T>(), std::shared_ptr<void>(std::move(t)), typed);
    }

    /// The stored object. A plain record is created with its defaults when absent; a scene
    /// object that is absent or destroyed gives null.
    template <class T>
    static T* Get() {
        if (T* found = Find<T>()) return found;
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            return nullptr;
        } else {
            Set<T>(std::make_shared<T>());
            return Find<T>();
        }
    }
    /// The stored object without creating one; T may be only forward-declared.
    template <class T>
    static T* Find() {
        return static_cast<T*>(Lookup(KeyOf<T>()));
    }

    /// T's map, created on first request.
    template <class T>
    static ComponentMap<T>& GetMap() {
        if (auto* m = static_cast<ComponentMap<T>*>(LookupMap(KeyOf<T>()))) return *m;
        auto map = std::make_shared<ComponentMap<T>>();
        AddMap(KeyOf<T>(), map);
        return *map;
    }
    /// A fresh map that only the pool-wide Remove/RemoveAll reach (not returned by GetMap).
    template <class T>
    static ComponentMap<T>& NewMap() {
        auto map = std::make_shared<ComponentMap<T>>();
        AddMap(nullptr, map);
        return *map;
    }
    /// Remove(objID) on every map, in creation order.
    static void Remove(int objID);
    static void RemoveAll();

  private:
    static void RefuseNull();
    static void StoreObject(TypeKey key, engine::Object* object, void* typed);
    static void StoreRecord(TypeKey key, std::shared_ptr<void> record, void* typed);
    static void* Lookup(TypeKey key);
    static IComponentMap* LookupMap(TypeKey key);
    static void AddMap(TypeKey key, std::shared_ptr<IComponentMap> map);
};
