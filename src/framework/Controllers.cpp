/*
 * Keeps one list of entries in the context's state, scanned linearly by type key; storing under a
 * known key overwrites its entry in place, so the registration order stays.
 */
#include "framework/Controllers.h"

#include "engine/context/Context.h"
#include "engine/time/Log.h"

namespace {
template <class E>
struct Registered {
    std::vector<E> entries;
};
}  // namespace

std::vector<Controllers::Entry>& Controllers::Entries() {
    return engine::ContextState<Registered<Entry>>().entries;
}

void Controllers::Store(TypeKey key, engine::Object* object, void* typed) {
    if (!object) engine::Log::Error("add null controller");
    for (Entry& e : Entries()) {
        if (e.key == key) {
            e.object = object;
            e.typed = typed;
            return;
        }
    }
    Entries().push_back({key, object, typed});
}

void* Controllers::Lookup(TypeKey key) {
    for (const Entry& e : Entries()) {
        // Tests the weak reference first, because the raw `typed` pointer would dangle after
        // destruction.
        if (e.key == key) return e.object ? e.typed : nullptr;
    }
    return nullptr;
}
