#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/context/Context.h"

namespace engine {

/// Work handed to the main thread: any thread posts, the frame loop drains once a frame on
/// the main thread. Results of web requests and SDK callbacks arrive through it.
class MainThreadQueue {
  public:
    using Task = std::function<void()>;
    /// Outlives the workers that post into it.
    static constexpr Teardown TEARDOWN = Teardown::Platform;

    /// Thread-safe; the task runs in a later Drain, in posting order.
    void Post(Task task);
    /// Runs the tasks posted before this call (tasks they post wait for the next Drain);
    /// an exception from a task is logged and the rest still run. Returns how many ran.
    std::size_t Drain();
    std::size_t Pending() const;

    /// The process-wide queue that the frame loop drains.
    static MainThreadQueue& Main();

  private:
    mutable std::mutex m_mutex;
    std::vector<Task> m_tasks;
};

}  // namespace engine
