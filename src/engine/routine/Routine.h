#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, GameSeconds, RealSeconds, NextFrame, Until };
    Kind kind = Kind::None;
    double until = 0;      ///< game or real time to resume at
    int suspendFrame = 0;  ///< a routine never resumes in the frame it suspended in
    std::function<bool()> predicate;
};

/// The return type of a routine (a C++20 coroutine): `Routine IE_Drop() { co_await ...; }`.
/// Start it with MonoBehaviour::StartCoroutine; it does nothing until then.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(m_handle, {}); }

  private:
    Handle m_handle;
};

/// A handle to a started routine; stopping through it is always safe.
struct Coroutine {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits `seconds` of game time (scaled by Time::timeScale).
detail::WaitAwaiter WaitForSeconds(float seconds);
/// Waits `seconds` of real time.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
/// Resumes in the next frame.
detail::WaitAwaiter NextFrame();
/// Resumes in the first frame in which `predicate` is true (checked once a frame), e.g. an
/// operation that completes later.
///
/// GCC 12 destroys a temporary lambda inside a `co_await` expression twice, so a predicate
/// that owns something (captures a shared_ptr, a string ...) must be a named local:
///     auto done = [req] { return req->isDone(); };
///     co_await WaitUntil(done);
/// Predicates that capture only pointers and numbers may be written in place.
detail::WaitAwaiter WaitUntil(const std::function<bool()>& predicate);
detail::WaitAwaiter WaitWhile(const std::function<bool()>& predicate);

template <class F>
requires(!std::is_same_v<std::remove_cvref_t<F>, std::function<bool()>>) detail::WaitAwaiter
    WaitUntil(F&& predicate) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                  "WaitUntil: a predicate that owns its captures must be a named local (see Routine.h)");
    return WaitUntil(std::function<bool()>(std::forward<F>(predicate)));
}

template <class F>
requires(!std::is_same_v<std::remove_cvref_t<F>, std::function<bool()>>) detail::WaitAwaiter
    WaitWhile(F&& predicate) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                  "WaitWhile: a predicate that owns its captures must be a named local (see Routine.h)");
    return WaitWhile(std::function<bool()>(std::forward<F>(predicate)));
}
/// Resumes once the started routine `other` has ended.
detail::WaitAwaiter WaitFor(Coroutine other);

}  // namespace engine
