/*
 * Keeps spare copies of a template under one inactive holder per template and hands them out
 * again. Prepare and Take make copies through NewInstance, which notes each copy's template id in
 * `origin`; Recycle looks that id up to find the pool the copy goes back to. The pools hold only
 * weak references, so a spare destroyed elsewhere reads as null and is passed over.
 */
#include "engine/core/ObjectPool.h"

#include <map>

#include "engine/context/Context.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

struct PoolEntry {
    Ref<GameObject> templ;
    Ref<GameObject> holder;
    std::vector<Ref<GameObject>> free;
};

struct Pools {
    std::map<int, PoolEntry> byTemplate;  // template instance id
    std::map<int, int> origin;            // instance id -> template instance id
};

Pools& P() {
    return ContextState<Pools>();
}

PoolEntry& EntryFor(const GameObject& templ) {
    PoolEntry& e = P().byTemplate[templ.GetInstanceID()];
    e.templ = const_cast<GameObject*>(&templ);
    // A holder that has been destroyed reads as null, so the next use of the pool makes a new one.
    if (!e.holder) {
        GameObject* holder = GameObject::Create("[Pool] " + templ.name);
        holder->SetActive(false);
        e.holder = holder;
    }
    return e;
}

GameObject* NewInstance(const GameObject& templ, Transform* parent) {
    const Transform& t = templ.transform();
    GameObject* go = Instantiate(templ, t.position(), t.rotation(), parent);
    P().origin[go->GetInstanceID()] = templ.GetInstanceID();
    return go;
}

}  // namespace

void ObjectPool::Prepare(const GameObject& templ, int count) {
    PoolEntry& e = EntryFor(templ);
    for (int i = 0; i < count; ++i) {
        GameObject* go = NewInstance(templ, &e.holder->transform());
        go->SetActive(false);
        e.free.emplace_back(go);
    }
}

GameObject* ObjectPool::Take(const GameObject& templ, Transform* parent) {
    PoolEntry& e = EntryFor(templ);
    while (!e.free.empty()) {
        GameObject* go = e.free.back().Get();
        e.free.pop_back();
        // Spares that died while waiting are dropped for good, and the search goes on from the
        // back of the list.
        if (!go || go->IsDestroying()) continue;
        go->transform().SetParent(parent, false);
        // Parent and placement are set before SetActive, so code that runs on activation already
        // finds the instance where it belongs.
        go->transform().SetPositionAndRotation(templ.transform().position(), templ.transform().rotation());
        go->SetActive(true);
        return go;
    }
    // Made where a kept one would go, never under the inactive holder: there it would stay
    // hidden and could run no routine.
    GameObject* go = NewInstance(templ, parent);
    go->SetActive(true);
    return go;
}

void ObjectPool::Recycle(GameObject* instance) {
    if (!instance) return;
    auto it = P().origin.find(instance->GetInstanceID());
    auto entry = it == P().origin.end() ? P().byTemplate.end() : P().byTemplate.find(it->second);
    // After Clear the origin map is empty, so instances handed out earlier are destroyed here too.
    if (entry == P().byTemplate.end() || !entry->second.holder) {
        Destroy(instance);
        return;
    }
    // Switched off itself, not just hidden by the holder; otherwise the SetParent in Take would
    // already wake it before it is placed.
    instance->SetActive(false);
    instance->transform().SetParent(&entry->second.holder->transform(), false);
    entry->second.free.emplace_back(instance);
}

int ObjectPool::FreeCount(const GameObject& templ) {
    auto it = P().byTemplate.find(templ.GetInstanceID());
    if (it == P().byTemplate.end()) return 0;
    int n = 0;
    for (auto& r : it->second.free) n += r ? 1 : 0;
    return n;
}

void ObjectPool::Clear() {
    // Forgets the bookkeeping only: the holders and spares belong to their scenes and live on
    // there.
    P() = Pools{};
}

}  // namespace engine
