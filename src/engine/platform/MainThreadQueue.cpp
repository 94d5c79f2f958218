/*
 * Collects tasks from several threads under a mutex and runs them in posting order on the thread
 * that calls Drain.
 */
#include "engine/platform/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/context/Context.h"
#include "engine/time/Log.h"

namespace engine {

void MainThreadQueue::Post(Task task) {
    if (!task) return;
    std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
}

std::size_t MainThreadQueue::Drain() {
    std::vector<Task> tasks;
    {
        std::lock_guard lock(m_mutex);
        // Taking the whole list lets the tasks run without the lock, so a task may call Post
        // without deadlocking and other threads are not held up.
        tasks.swap(m_tasks);
    }
    for (Task& task : tasks) {
        try {
            task();
        } catch (const std::exception& e) {
            Log::Exception(std::string("main-thread task failed: ") + e.what());
        } catch (...) {
            Log::Exception("main-thread task failed with a non-standard exception");
        }
    }
    return tasks.size();
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(m_mutex);
    return m_tasks.size();
}

MainThreadQueue& MainThreadQueue::Main() {
    return ContextState<MainThreadQueue>();
}

}  // namespace engine
