/*
 * Keeps the started routines in a list that belongs to the current context and resumes each one
 * when its wait is over. Start appends a routine and runs it to its first wait; after that Tick
 * looks at it once a frame. Kill empties an entry's handle, which marks it dead, and Sweep erases
 * dead entries only while no pass or resume is under way, so indexes in use stay valid. Stop
 * merely flags a routine that is inside resume(), and Resume kills it afterwards.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <vector>

#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct Entry {
    uint32_t id = 0;
    Routine::Handle handle;
    // Only compared, never followed; Tick goes through the Ref to learn whether the owner still
    // exists.
    const MonoBehaviour* ownerPtr = nullptr;
    Ref<MonoBehaviour> owner;
    bool running = false;  // inside resume() right now
    bool stopped = false;
};

void Kill(Entry& e);

struct State {
    std::vector<Entry> entries;
    uint32_t nextId = 1;
    // A depth, not a flag: Tick raises it to 1 and Resume within it to 2, so a nested Start or
    // Stop cannot sweep while an outer call still holds an index.
    int ticking = 0;

    // A game that ends ends its routines: their locals are destroyed in their context.
    ~State() {
        for (Entry& e : entries) Kill(e);
    }
};

State& S() {
    return ContextState<State>();
}

// The pointer leads into the vector and is good only until the next entry is added or erased.
Entry* Find(uint32_t id) {
    for (Entry& e : S().entries) {
        if (e.id == id && e.handle) return &e;
    }
    return nullptr;
}

void Kill(Entry& e) {
    // The handle is emptied before the frame is destroyed: destructors of the routine's locals may
    // call back into the scheduler, and Find must no longer see this entry.
    Routine::Handle h = std::exchange(e.handle, {});
    e.stopped = true;
    if (h) h.destroy();  // ends the routine: its locals are destroyed here
}

void Sweep() {
    if (S().ticking > 0) return;
    auto& v = S().entries;
    v.erase(std::remove_if(v.begin(), v.end(), [](const Entry& e) { return !e.handle; }), v.end());
}

bool Ready(const RoutineWait& w) {
    // A routine suspended in frame 10 can resume in frame 11 at the earliest, even after a wait of
    // zero seconds. This also keeps predicates from being called in the frame of the suspension.
    if (Time::frameCount() <= w.suspendFrame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::GameSeconds:
            // The small tolerance absorbs float rounding: a wait until 2.0 is over at 1.9999995.
            return double(Time::time()) >= w.until - 1e-6;
        case RoutineWait::Kind::RealSeconds:
            return double(Time::unscaledTime()) >= w.until - 1e-6;
        case RoutineWait::Kind::Until:
            // An empty predicate counts as true, so the routine does not wait forever.
            return !w.predicate || w.predicate();
        case RoutineWait::Kind::NextFrame:
        case RoutineWait::Kind::None:
            return true;
    }
    return true;
}

/// Resumes entry `index` once; afterwards it is killed if it finished or was stopped.
void Resume(size_t index) {
    // Id and handle are copied out because the routine may start others, and a growing vector
    // moves its entries. After resume() the entry is looked up again by id.
    uint32_t id = S().entries[index].id;
    Routine::Handle h = S().entries[index].handle;
    S().entries[index].running = true;
    ++S().ticking;  // routines started from inside push entries; indexes stay valid
    h.resume();
    --S().ticking;
    Entry* e = Find(id);
    if (!e) return;
    e->running = false;
    if (e->stopped || e->handle.done()) Kill(*e);
}

}  // namespace

// Takes over the coroutine frame, so each way out has to destroy it or leave it with an entry. An
// empty routine yields an empty handle.
Coroutine RoutineScheduler::Start(MonoBehaviour& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (!owner.gameObject().activeInHierarchy() || owner.gameObject().IsDestroying()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + owner.gameObject().name +
                     "' is inactive");
        h.destroy();
        return {};
    }
    Entry e;
    e.id = S().nextId++;
    e.handle = h;
    e.ownerPtr = &owner;
    e.owner = &owner;
    S().entries.push_back(std::move(e));
    uint32_t id = S().entries.back().id;
    Resume(S().entries.size() - 1);
    Sweep();
    return Coroutine{id};  // a routine that already ended leaves an inert handle
}

void RoutineScheduler::Stop(Coroutine handle) {
    Entry* e = handle ? Find(handle.id) : nullptr;
    if (!e) return;
    if (e->running) {
        e->stopped = true;  // ends at its next wait
        return;
    }
    Kill(*e);
    Sweep();
}

// Matches by address alone, so it also works from the owner's destructor.
void RoutineScheduler::StopAll(const MonoBehaviour& owner) {
    for (size_t i = 0; i < S().entries.size(); ++i) {
        Entry& e = S().entries[i];
        if (e.ownerPtr != &owner || !e.handle) continue;
        if (e.running) {
            e.stopped = true;
        } else {
            Kill(e);
        }
    }
    Sweep();
}

bool RoutineScheduler::IsRunning(Coroutine handle) {
    Entry* e = handle ? Find(handle.id) : nullptr;
    // A routine stopped from inside itself counts as ended, though it still runs on to its next
    // wait.
    return e && !e->stopped;
}

void RoutineScheduler::Tick() {
    ++S().ticking;
    // With 3 entries, a fourth started by the second is not visited in this pass; Start has
    // already run it to its first wait.
    const size_t n = S().entries.size();  // routines started during this pass wait a frame
    for (size_t i = 0; i < n; ++i) {
        Entry& e = S().entries[i];
        if (!e.handle || e.running) continue;
        MonoBehaviour* owner = e.owner.Get();
        // A vanished owner or an inactive object ends the routine even if its wait is not over.
        // Whether the behaviour itself is enabled is not looked at.
        if (e.stopped || !owner || !owner->gameObject().activeInHierarchy()) {
            Kill(e);
            continue;
        }
        if (Ready(e.handle.promise().wait)) Resume(i);
    }
    --S().ticking;
    Sweep();
}

size_t RoutineScheduler::Count() {
    // Dead entries that await a sweep and routines flagged to stop are left out.
    return size_t(std::count_if(S().entries.begin(), S().entries.end(),
                                [](const Entry& e) { return e.handle && !e.stopped; }));
}

void RoutineScheduler::Install(FrameLoop& loop) {
    loop.Add(FramePhase::Routines, [] { Tick(); });
}

void RoutineScheduler::StopAll() {
    for (Entry& e : S().entries) Kill(e);
    Sweep();
}

}  // namespace engine
