#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/HttpTransport.h"

namespace engine {

/// The threads that run web requests: a few workers started on demand, each exchange
/// abortable, all joined at shutdown (or at exit). No thread outlives the pool.
class HttpWorkers {
  public:
    using Done = std::function<void(HttpOutcome)>;
    static constexpr std::size_t MAX_THREADS = 4;

    HttpWorkers() = default;
    ~HttpWorkers();
    HttpWorkers(const HttpWorkers&) = delete;
    HttpWorkers& operator=(const HttpWorkers&) = delete;

    /// Runs `exchange` on a worker and calls `done` there with the outcome. After Shutdown
    /// the exchange is not run and `done` gets an error at once.
    void Submit(HttpExchange exchange, Done done);
    /// Blocks until no exchange waits or runs (every `done` has been called); false when
    /// `timeout` passed first. Runs on the virtual clock use it to keep answers that arrive
    /// in wall time out of frames they measure.
    bool WaitIdle(std::chrono::milliseconds timeout);
    /// Aborts running exchanges, drops waiting ones (their `done` gets an error) and joins.
    void Shutdown();

    static HttpWorkers& Shared();

  private:
    struct Job {
        HttpExchange exchange;
        Done done;
    };
    void Run(std::size_t slot);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idleChanged;
    std::deque<Job> m_jobs;
    std::vector<std::thread> m_threads;
    std::map<std::size_t, std::function<void()>> m_stops;  ///< by worker slot, while running
    std::size_t m_idle = 0;
    bool m_stopping = false;
};

}  // namespace engine
