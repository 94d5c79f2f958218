/*
 * Implements the routine's ownership of its coroutine and the waits it can suspend on. Each wait
 * function fills in a RoutineWait, and co_await moves it into the coroutine's promise, where the
 * scheduler reads it to decide when to resume.
 */
#include "engine/routine/Routine.h"

#include <exception>

#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Log.h"
#include "engine/time/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrowing is the way to get at the exception's type. Nothing leaves this function, so
        // the coroutine goes on to its final suspend and counts as done.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Exception(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Exception("routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(o.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) {
    // Stamped when the routine suspends, not when the wait was created.
    wait.suspendFrame = Time::frameCount();
    h.promise().wait = std::move(wait);
}
}  // namespace detail

detail::WaitAwaiter WaitForSeconds(float seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::GameSeconds;
    // An absolute time fixed at the call: 2.5 seconds asked for at time 10 gives 12.5.
    w.until = double(Time::time()) + seconds;
    return {std::move(w)};
}

detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::RealSeconds;
    w.until = double(Time::unscaledTime()) + seconds;
    return {std::move(w)};
}

detail::WaitAwaiter NextFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::NextFrame;
    return {std::move(w)};
}

detail::WaitAwaiter WaitUntil(const std::function<bool()>& predicate) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.predicate = predicate;
    return {std::move(w)};
}

detail::WaitAwaiter WaitWhile(const std::function<bool()>& predicate) {
    return WaitUntil(std::function<bool()>([predicate] { return !predicate(); }));
}

detail::WaitAwaiter WaitFor(Coroutine other) {
    // An empty or finished handle is not running, so the wait ends in the next frame.
    return WaitUntil(std::function<bool()>([other] { return !RoutineScheduler::IsRunning(other); }));
}

}  // namespace engine
