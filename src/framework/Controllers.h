#pragma once
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/TypeKey.h"

/// One controller per controller type, registered by the controllers themselves. Entries are
/// weak: a destroyed controller reads as absent. Lookups use the exact registered type.
class Controllers {
  public:
    /// Stores `controller` under T, replacing an earlier entry. A null controller is logged
    /// ("add null controller") and leaves T's entry empty.
    template <class T>
    static void Add(T* controller) {
        static_assert(std::is_base_of_v<engine::Object, T>, "Controllers hold scene behaviours");
        Store(KeyOf<T>(), controller, controller);
    }

    /// The controller registered under exactly T, or null. T may be only forward-declared.
    template <class T>
    static T* Get() {
        return static_cast<T*>(Lookup(KeyOf<T>()));
    }

    /// The first live registered controller (in registration order) that implements I.
    template <class I>
    static I* FindImplementing() {
        for (const Entry& e : Entries()) {
            if (auto* i = dynamic_cast<I*>(e.object.Get())) return i;
        }
        return nullptr;
    }

  private:
    struct Entry {
        TypeKey key;
        engine::Ref<engine::Object> object;
        void* typed;
    };
    static std::vector<Entry>& Entries();
    static void Store(TypeKey key, engine::Object* object, void* typed);
    static void* Lookup(TypeKey key);
};
