/*
 * Takes components through Awake, OnEnable, Start, the frame callbacks, OnDisable and OnDestroy.
 * Enabling a behaviour puts it on the walk lists for the callbacks it overrides and, until it has
 * started, on the pending-start list. The fixed and normal update phases run pending starts before
 * they walk their lists, and the end of the frame carries out queued destruction. Flags on each
 * component record how far it has come; they are set before the matching callback, so a re-entrant
 * call does not repeat a step. Lists and queues belong to the current engine context.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <array>

#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/ScratchBuffer.h"
#include "engine/time/Application.h"
#include "engine/time/FrameLoop.h"

namespace engine {
namespace {

// One walk list per callback; removals leave a null that is swept after the walk, so
// behaviours may add and remove others while a walk runs.
struct WalkList {
    std::vector<Behaviour*> items;
    bool dirty = false;
    // A depth count, not a flag, so a nested walk cannot sweep entries the outer one is still
    // indexing.
    int walking = 0;

    void Add(Behaviour* b) { items.push_back(b); }
    void Remove(Behaviour* b) {
        auto it = std::find(items.begin(), items.end(), b);
        if (it == items.end()) return;
        *it = nullptr;
        dirty = true;
        Sweep();
    }
    void Sweep() {
        if (!dirty || walking > 0) return;
        items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
        dirty = false;
    }
    template <class F>
    void Walk(F&& f) {
        ++walking;
        const size_t n = items.size();  // behaviours enabled during the walk wait for the next one
        // Uses an index because f may add behaviours and reallocate items; entries are never
        // erased during a walk, so n stays within bounds.
        for (size_t i = 0; i < n; ++i) {
            if (Behaviour* b = items[i]) f(*b);
        }
        --walking;
        Sweep();
    }
};

// Every entry needs a list in ListFor, since Enable and Disable use its result without a null
// check.
constexpr std::array<Callback, 5> kWalked = {CB_UPDATE, CB_FIXED_UPDATE, CB_LATE_UPDATE, CB_PAUSE, CB_QUIT};

struct State {
    WalkList update, fixedUpdate, lateUpdate, pause, quit;
    // Held as references, not plain pointers, because a target may be destroyed before its turn.
    std::vector<Ref<Behaviour>> pendingStart;
    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;

    WalkList* ListFor(Callback c) {
        switch (c) {
            case CB_UPDATE:
                return &update;
            case CB_FIXED_UPDATE:
                return &fixedUpdate;
            case CB_LATE_UPDATE:
                return &lateUpdate;
            case CB_PAUSE:
                return &pause;
            case CB_QUIT:
                return &quit;
            default:
                return nullptr;
        }
    }
};

State& S() {
    return ContextState<State>();
}

bool Runs(const GameObject& go) {
    return !go.IsTemplate() && go.scene() != nullptr;
}

void Preorder(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) Preorder(child->gameObject(), out);
}

}  // namespace

void Lifecycle::Enable(Component& c) {
    if (c.m_live || c.m_destroyed) return;
    c.m_live = true;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        // Joins the lists before OnEnable runs, so an OnEnable that switches the component off
        // again finds entries to remove.
        for (Callback cb : kWalked) {
            if (c.m_callbacks & cb) S().ListFor(cb)->Add(b);
        }
        // Switching off and on before Start can queue a behaviour twice; RunStarts drops the extra
        // entry by checking m_started.
        if (!c.m_started) S().pendingStart.emplace_back(b);
    }
    c.OnEnable();
}

void Lifecycle::Disable(Component& c) {
    // Does not test m_destroyed, because a component marked for destruction still has to leave its
    // lists and get OnDisable.
    if (!c.m_live) return;
    c.m_live = false;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        for (Callback cb : kWalked) {
            if (c.m_callbacks & cb) S().ListFor(cb)->Remove(b);
        }
    }
    c.OnDisable();
}

void Lifecycle::Activate(GameObject& root) {
    if (!Runs(root) || !root.activeInHierarchy()) return;
    std::vector<GameObject*> objects;
    // The snapshot lists parents before children, so a parent's Awake runs before those below it,
    // and callbacks may change the hierarchy during the loop.
    Preorder(root, objects);
    for (GameObject* go : objects) {
        // A callback above may have switched this one off or queued it; check again.
        if (!go->activeInHierarchy() || go->IsDestroying()) continue;
        // Size is read again each time because Awake may add components. Those were already
        // handled by ComponentAdded, so their flags make this pass skip them.
        for (size_t i = 0; i < go->m_components.size(); ++i) {
            Component& c = *go->m_components[i];
            if (c.m_destroyed) continue;
            if (!c.m_awoken) {
                c.m_awoken = true;
                c.Awake();
            }
            // Awake may have switched the component or its object off, so both are checked after
            // it.
            if (c.m_enabled && go->activeInHierarchy()) Enable(c);
        }
    }
}

void Lifecycle::Deactivate(GameObject& root) {
    if (!Runs(root)) return;
    std::vector<GameObject*> objects;
    Preorder(root, objects);
    for (GameObject* go : objects) {
        for (size_t i = 0; i < go->m_components.size(); ++i) {
            Component& c = *go->m_components[i];
            Disable(c);
            // Called for components that were switched off too, unlike OnDisable, which needs
            // m_live.
            c.OnHierarchyDeactivated();
        }
    }
}

void Lifecycle::ComponentAdded(Component& c) {
    GameObject& go = c.gameObject();
    // On an inactive object Awake is put off until Activate reaches the component.
    if (!Runs(go) || !go.activeInHierarchy()) return;
    c.m_awoken = true;
    c.Awake();
    if (c.m_enabled && go.activeInHierarchy()) Enable(c);
}

void Lifecycle::ComponentEnabledChanged(Component& c) {
    GameObject& go = c.gameObject();
    if (!Runs(go) || !go.activeInHierarchy()) return;
    if (c.m_enabled) {
        // Can happen when an earlier component's Awake switches this one on before Activate has
        // reached it.
        if (!c.m_awoken) {
            c.m_awoken = true;
            c.Awake();
        }
        Enable(c);
    } else {
        Disable(c);
    }
}

void Lifecycle::RunStarts() {
    auto& pending = S().pendingStart;
    if (pending.empty()) return;
    ScratchBuffer<Ref<Behaviour>> batch;
    // Behaviours enabled by a Start land in the emptied pending list and wait for the next
    // RunStarts.
    batch->swap(pending);
    for (auto& ref : *batch) {
        Behaviour* b = ref.Get();
        if (!b || b->m_started) continue;
        if (!b->isActiveAndEnabled()) {
            pending.push_back(ref);  // starts when it is switched on again
            continue;
        }
        b->m_started = true;
        b->Start();
    }
}

void Lifecycle::RunFixedUpdate() {
    RunStarts();
    S().fixedUpdate.Walk([](Behaviour& b) {
        if (b.m_started) b.FixedUpdate();
    });
}

void Lifecycle::RunUpdate() {
    RunStarts();
    S().update.Walk([](Behaviour& b) {
        if (b.m_started) b.Update();
    });
}

void Lifecycle::RunLateUpdate() {
    // Starts are not run here: a behaviour enabled during Update is already on this list but is
    // skipped until its Start has run.
    S().lateUpdate.Walk([](Behaviour& b) {
        if (b.m_started) b.LateUpdate();
    });
}

void Lifecycle::SendPause(bool paused) {
    S().pause.Walk([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Lifecycle::SendQuit() {
    S().quit.Walk([](Behaviour& b) { b.OnApplicationQuit(); });
}

void Lifecycle::QueueDestroy(GameObject& object) {
    if (object.m_destroying) return;
    // Marked at once, so a second Destroy in the same frame queues nothing.
    object.m_destroying = true;
    S().destroyObjects.emplace_back(&object);
}

void Lifecycle::QueueDestroy(Component& component) {
    // A transform goes only with its object, which keeps a plain pointer to it.
    if (component.m_destroyed || dynamic_cast<Transform*>(&component)) return;
    component.m_destroyed = true;
    S().destroyComponents.emplace_back(&component);
}

void Lifecycle::DestroyComponentNow(Component& c) {
    GameObject& go = c.gameObject();
    Disable(c);
    c.OnHierarchyDeactivated();
    // A component that never awoke gets no OnDestroy.
    if (c.m_awoken) {
        c.m_awoken = false;
        c.OnDestroy();
    }
    auto& list = go.m_components;
    // Frees the component, so c must not be used after this; go was fetched at the top for that
    // reason.
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; }), list.end());
}

void Lifecycle::DestroyNow(GameObject& object) {
    std::vector<GameObject*> objects;
    Preorder(object, objects);
    object.m_destroying = true;
    for (GameObject* go : objects) {
        go->m_destroying = true;
        for (auto& c : go->m_components) {
            Disable(*c);
            c->OnHierarchyDeactivated();
        }
    }
    // A second pass, so the whole subtree has had OnDisable before the first OnDestroy runs.
    for (GameObject* go : objects) {
        for (size_t i = 0; i < go->m_components.size(); ++i) {
            Component& c = *go->m_components[i];
            c.m_destroyed = true;
            if (c.m_awoken) {
                c.m_awoken = false;
                c.OnDestroy();
            }
        }
    }
    // Must precede the release, or the parent would keep a pointer to a freed child.
    object.transform().DetachFromParent();
    Scene* scene = object.scene();
    // Children first, so no object outlives the parent it points to.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        if (scene) scene->Release(*it).reset();
    }
}

void Lifecycle::FlushDestroyed() {
    // OnDestroy may queue more; loop until nothing is left.
    for (int guard = 0; guard < 16; ++guard) {
        // The queues are moved out first, so anything queued by a callback goes to the next pass.
        // What remains after 16 passes waits for the next flush.
        auto comps = std::move(S().destroyComponents);
        S().destroyComponents.clear();
        auto objs = std::move(S().destroyObjects);
        S().destroyObjects.clear();
        if (comps.empty() && objs.empty()) return;
        for (auto& ref : comps) {
            if (Component* c = ref.Get()) DestroyComponentNow(*c);
        }
        for (auto& ref : objs) {
            // A child queued after its parent is destroyed along with it, and the check skips it
            // here.
            if (GameObject* go = ref.Get()) DestroyNow(*go);
        }
    }
}

size_t Lifecycle::WalkSize(Callback callback) {
    WalkList* l = S().ListFor(callback);
    if (!l) return 0;
    // Entries removed during a walk stay as nulls until the sweep, so they are not counted.
    return size_t(std::count_if(l->items.begin(), l->items.end(), [](Behaviour* b) { return b != nullptr; }));
}

void Lifecycle::Install(FrameLoop& loop) {
    loop.Add(FramePhase::FixedUpdate, [] { RunFixedUpdate(); });
    loop.Add(FramePhase::Update, [] { RunUpdate(); });
    loop.Add(FramePhase::LateUpdate, [] { RunLateUpdate(); });
    loop.Add(FramePhase::EndOfFrame, [] {
        // Objects queued this frame are torn down before any pending load is processed.
        FlushDestroyed();
        SceneManager::ProcessPendingLoad();
    });
    InstallNotices();
}

void Lifecycle::InstallNotices() {
    Application::InstallNotices({[](bool paused) { SendPause(paused); }, [] { SendQuit(); }});
}

}  // namespace engine
