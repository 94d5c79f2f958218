#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// The background thread an SDK stand-in delivers its callbacks on, as real SDKs do: tasks
/// run one at a time, in order of due time (then of posting), on the worker's steady clock.
class SdkWorker {
  public:
    using Clock = std::chrono::steady_clock;
    using Task = std::function<void()>;

    explicit SdkWorker(std::string name);
    ~SdkWorker();
    SdkWorker(const SdkWorker&) = delete;
    SdkWorker& operator=(const SdkWorker&) = delete;

    /// Runs `task` on the worker `delaySeconds` from now (negative counts as 0); answers an
    /// id for Cancel. Ignored once shutdown has begun.
    std::uint64_t Post(double delaySeconds, Task task);
    /// Drops a task that has not started; false when it already ran, runs or is unknown.
    bool Cancel(std::uint64_t id);
    /// Drops what has not run yet and joins the thread. Safe to call twice; not from a task.
    void Shutdown();
    /// Blocks until nothing is queued or running; false when `timeout` passed first.
    bool WaitIdle(std::chrono::milliseconds timeout);
    bool IsWorkerThread() const { return std::this_thread::get_id() == m_thread.get_id(); }

  private:
    struct Entry {
        Clock::time_point due;
        std::uint64_t sequence;
        Task task;
        /// Heap order: the earliest due (then the first posted) on top.
        bool operator<(const Entry& other) const {
            return due != other.due ? due > other.due : sequence > other.sequence;
        }
    };

    void Run();

    std::string m_name;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::vector<Entry> m_queue;  // a heap
    std::uint64_t m_nextSequence = 1;
    bool m_running = false;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace engine
