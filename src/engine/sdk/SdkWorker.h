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

class Context;
struct GameWorkers;

/// The background thread an SDK stand-in delivers its callbacks on, as real SDKs do: tasks
/// run one at a time, in order of due time (then of posting). Time is the machine's steady
/// clock, or the game's clock when the host runs on a virtual one (UseGameClock): then a task
/// runs only once the host has caught the workers up to its due time, so a run on the
/// virtual clock delivers the same callbacks at the same frames whatever the machine's speed.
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
    /// Seconds on the worker's clock (since it started, or the game clock's real seconds).
    double Now() const;
    bool OnGameClock() const { return m_gameClock; }

    /// Workers the calling thread's game creates from now on run on the game clock (its host
    /// on a virtual clock); other games' workers keep their own clocks.
    static void UseGameClock(bool enabled);
    /// The host's frame step: every game-clock worker of the calling thread's game runs the tasks due by
    /// `realSeconds` (and those they post for that time) before this returns.
    static void CatchUpAll(double realSeconds);
    /// Before the game ends: every worker of the calling thread's game (on either clock) runs what it still
    /// holds, due or not, so no start-up or delivery is lost with a run shorter than the SDKs' delays.
    static void FinishAll();

  private:
    struct Entry {
        double due;  // seconds on the worker's clock
        std::uint64_t sequence;
        Task task;
        /// Heap order: the earliest due (then the first posted) on top.
        bool operator<(const Entry& other) const {
            return due != other.due ? due > other.due : sequence > other.sequence;
        }
    };

    void Run();
    double NowLocked() const;
    /// Nothing due is queued or running; m_mutex held.
    bool CaughtUpLocked() const;
    void CatchUp(double realSeconds);
    void Finish();

    std::string m_name;
    GameWorkers* const m_set;  // the workers of the game that made this one
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::vector<Entry> m_queue;  // a heap
    std::uint64_t m_nextSequence = 1;
    bool m_running = false;
    bool m_stopping = false;
    const bool m_gameClock;
    Context* const m_context;  // the game that made the worker: its callbacks run there
    const Clock::time_point m_start = Clock::now();
    double m_now = 0.0;        // game clock: the time the host caught up to
    bool m_finishing = false;  // every queued task counts as due
    std::thread m_thread;
};

}  // namespace engine
