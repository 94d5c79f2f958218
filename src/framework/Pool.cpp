/*
 * Stores the shared objects and component maps behind the header's templates, which turn each type
 * into a key and cast the result back. Objects and records share one dictionary, so a later store
 * under a key replaces the earlier entry whichever kind it was. Maps are owned by a list that the
 * pool-wide removals walk, while a second dictionary only points into it.
 */
#include "framework/Pool.h"

#include <unordered_map>

#include "engine/context/Context.h"
#include "engine/time/Log.h"

namespace {

struct Entry {
    engine::Ref<engine::Object> object;  // scene objects
    std::shared_ptr<void> record;        // plain records
    // The address as the stored type, taken before the type is erased; with several base classes
    // it can differ from the `object` address.
    void* typed = nullptr;
    bool isObject = false;
};

struct PoolState {
    std::unordered_map<TypeKey, Entry> dict;
    std::vector<std::shared_ptr<void>> retired;
    std::unordered_map<TypeKey, IComponentMap*> dictMap;
    std::vector<std::shared_ptr<IComponentMap>> listMap;
};

PoolState& S() {
    return engine::ContextState<PoolState>();
}

}  // namespace

void Pool::RefuseNull() {
    engine::Log::Error("Cannot set null object to Pool");
}

void Pool::StoreObject(TypeKey key, engine::Object* object, void* typed) {
    Entry& e = S().dict[key];
    // Moved out first, because the assignment below would otherwise release the pool's hold on the
    // old record.
    if (e.record) S().retired.push_back(std::move(e.record));
    e = Entry{object, nullptr, typed, true};
}

void Pool::StoreRecord(TypeKey key, std::shared_ptr<void> record, void* typed) {
    Entry& e = S().dict[key];
    if (e.record) S().retired.push_back(std::move(e.record));
    e = Entry{nullptr, std::move(record), typed, false};
}

void* Pool::Lookup(TypeKey key) {
    auto it = S().dict.find(key);
    if (it == S().dict.end()) return nullptr;
    const Entry& e = it->second;
    // The entry outlives a destroyed scene object and `typed` still holds its old address, so the
    // weak reference decides.
    if (e.isObject && !e.object) return nullptr;
    return e.typed;
}

IComponentMap* Pool::LookupMap(TypeKey key) {
    auto it = S().dictMap.find(key);
    return it == S().dictMap.end() ? nullptr : it->second;
}

void Pool::AddMap(TypeKey key, std::shared_ptr<IComponentMap> map) {
    // A null key, as NewMap passes, leaves the map in the list only, where lookups cannot find it.
    if (key) S().dictMap[key] = map.get();
    S().listMap.push_back(std::move(map));
}

void Pool::Remove(int objID) {
    for (auto& map : S().listMap) map->Remove(objID);
}

void Pool::RemoveAll() {
    for (auto& map : S().listMap) map->RemoveAll();
}
