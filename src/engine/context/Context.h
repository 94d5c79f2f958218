#pragma once
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace engine {

/// When a module's state goes as its context is torn down: objects first (their callbacks
/// still reach every system), then the systems they used, the object registry last.
enum class Teardown : int { Objects = 0, Systems = 1, Platform = 2, Registry = 3 };

/// Everything one game holds: every module keeps its state in the context current on the
/// calling thread, so several games can run in one process, each on its own thread.
/// Create one, make it current, run the game on that thread, destroy it: the states go in
/// Teardown order (later-made first within a rank).
class Context {
  public:
    /// How many kinds of state the modules of a process may keep.
    static constexpr std::size_t MAX_STATES = 128;

    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// The context this thread works in; null when none was made current.
    static Context* Current() { return t_current; }
    /// The current context; asserts with a hint when there is none.
    static Context& Get() {
        assert(t_current && "No current engine::Context. Create one and call MakeCurrent() on this thread.");
        return *t_current;
    }
    void MakeCurrent() { t_current = this; }
    static void ClearCurrent() { t_current = nullptr; }

    /// The state `T` of this context, made on first use. `T` may name its teardown rank as
    /// `static constexpr engine::Teardown TEARDOWN`.
    template <class T>
    T& State() {
        if (void* state = m_states[SLOT<T>]) [[likely]]
            return *static_cast<T*>(state);
        return *static_cast<T*>(Create(
            SLOT<T>, RankOf<T>(), [] { return static_cast<void*>(new T()); },
            [](void* p) { delete static_cast<T*>(p); }));
    }
    /// The state `T` if it was made, else null.
    template <class T>
    T* Find() const {
        return static_cast<T*>(m_states[SLOT<T>]);
    }

    /// A number unique among the contexts alive or gone in this process.
    std::uint64_t serial() const { return m_serial; }

  private:
    using Make = void* (*)();
    using Drop = void (*)(void*);
    struct Made {
        Drop drop = nullptr;
        int rank = 0;
        std::uint64_t order = 0;
    };

    template <class T>
    static constexpr int RankOf() {
        if constexpr (requires { T::TEARDOWN; }) {
            return int(T::TEARDOWN);
        } else {
            return int(Teardown::Systems);
        }
    }
    static std::size_t NextSlot();
    // Numbered while the process starts; no state is asked for before a context exists.
    template <class T>
    static inline const std::size_t SLOT = NextSlot();
    void* Create(std::size_t slot, int rank, Make make, Drop drop);
    bool DropNext();

    static inline thread_local Context* t_current = nullptr;
    std::array<void*, MAX_STATES> m_states{};
    std::array<Made, MAX_STATES> m_made{};
    std::uint64_t m_order = 0;
    std::uint64_t m_serial;
};

/// Makes `context` current on this thread for the scope, then puts back the one before.
class ContextScope {
  public:
    explicit ContextScope(Context& context) : m_previous(Context::Current()) { context.MakeCurrent(); }
    ~ContextScope() {
        if (m_previous) {
            m_previous->MakeCurrent();
        } else {
            Context::ClearCurrent();
        }
    }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

  private:
    Context* m_previous;
};

/// The state `T` of the current context.
template <class T>
T& ContextState() {
    return Context::Get().State<T>();
}

}  // namespace engine
