/*
 * Runs actions on the main thread: Enqueue either calls an action at once or queues it, and
 * RunQueued drains the queue. One mutex guards both the queue and the main thread's id.
 */
#include "services/support/MainThreadDispatcher.h"

#include <exception>

#include "engine/time/Log.h"

namespace Korvo {

void MainThreadDispatcher::Start() {
    std::lock_guard lock(m_Mutex);
    m_MainThread = std::this_thread::get_id();
}

bool MainThreadDispatcher::IsMainThread() const {
    std::lock_guard lock(m_Mutex);
    return std::this_thread::get_id() == m_MainThread;
}

void MainThreadDispatcher::Enqueue(Action action) {
    if (!action) return;
    // IsMainThread releases the mutex before returning. The mutex is not recursive, so holding it
    // across this call or across the action would deadlock.
    if (IsMainThread()) {
        action();
        return;
    }
    std::lock_guard lock(m_Mutex);
    m_Queue.push_back(std::move(action));
}

void MainThreadDispatcher::RunQueued() {
    for (;;) {
        Action action;
        {
            // The lock is not held while the action runs: an action may hand over more work.
            std::lock_guard lock(m_Mutex);
            if (m_Queue.empty()) return;
            action = std::move(m_Queue.front());
            m_Queue.pop_front();
        }
        // A std::exception from one action is logged here, so the actions queued behind it still
        // run.
        try {
            action();
        } catch (const std::exception& e) {
            engine::Log::Exception(std::string("main-thread action: ") + e.what());
        }
    }
}

std::size_t MainThreadDispatcher::Pending() const {
    std::lock_guard lock(m_Mutex);
    return m_Queue.size();
}

}  // namespace Korvo
