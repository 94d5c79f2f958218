/*
 * Runs queued HTTP exchanges on at most MAX_THREADS threads and hands each outcome to its `done`.
 * Submit queues a job, then starts a worker or wakes one; Run takes jobs in queue order; Shutdown
 * aborts, empties the queue and joins. m_mutex guards the shared state but is not held while an
 * exchange or a `done` runs.
 */
#include "engine/platform/HttpWorkers.h"

#include "engine/context/Context.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {
namespace {

HttpOutcome ShutDownOutcome() {
    HttpOutcome outcome;
    outcome.error = "the HTTP client is shut down";
    return outcome;
}

}  // namespace

HttpWorkers::~HttpWorkers() {
    Shutdown();
}

HttpWorkers& HttpWorkers::Shared() {
    // Completions go to the main queue; making it first makes it outlive the workers.
    MainThreadQueue::Main();
    return ContextState<HttpWorkers>();
}

void HttpWorkers::Submit(HttpExchange exchange, Done done) {
    {
        std::lock_guard lock(m_mutex);
        if (!m_stopping) {
            m_jobs.push_back({std::move(exchange), std::move(done)});
            if (m_idle == 0 && m_threads.size() < MAX_THREADS) {
                std::size_t slot = m_threads.size();
                // A worker runs in its game's context, as the code that queued it.
                m_threads.emplace_back([this, slot, context = Context::Current()] {
                    if (context) context->MakeCurrent();
                    Run(slot);
                });
            } else {
                m_wake.notify_one();
            }
            return;
        }
    }
    // Called without the lock, on the submitting thread.
    done(ShutDownOutcome());
}

void HttpWorkers::Run(std::size_t slot) {
    std::unique_lock lock(m_mutex);
    for (;;) {
        ++m_idle;
        // A worker counts as idle again after `done` has returned, so WaitIdle cannot take an
        // exchange for finished before that.
        m_idleChanged.notify_all();
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        --m_idle;
        if (m_stopping) return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Released because the callback given to PerformHttp takes m_mutex itself.
        lock.unlock();
        HttpOutcome outcome = PerformHttp(job.exchange, [this, slot](std::function<void()> stop) {
            std::lock_guard guard(m_mutex);
            // An exchange that registers after Shutdown began runs until its own timeout.
            if (stop)
                m_stops[slot] = std::move(stop);
            else
                m_stops.erase(slot);
        });
        job.done(std::move(outcome));
        lock.lock();
    }
}

bool HttpWorkers::WaitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    return m_idleChanged.wait_for(lock, timeout,
                                  [this] { return m_jobs.empty() && m_idle == m_threads.size(); });
}

void HttpWorkers::Shutdown() {
    std::deque<Job> dropped;
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        for (auto& [slot, stop] : m_stops) stop();
        dropped.swap(m_jobs);
        threads.swap(m_threads);
    }
    m_wake.notify_all();
    // Joined without the lock, since a worker must take m_mutex to see m_stopping and leave Run. A
    // second call, such as the destructor's after an explicit Shutdown, finds no threads or jobs
    // left.
    for (std::thread& t : threads) t.join();
    for (Job& job : dropped) job.done(ShutDownOutcome());
}

}  // namespace engine
