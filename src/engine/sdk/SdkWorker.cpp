#include "engine/sdk/SdkWorker.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "engine/context/Context.h"
#include "engine/time/Clock.h"
#include "engine/time/Log.h"

namespace engine {

// One game's workers. Each game catches up only its own, under a lock of its own: games on
// other threads neither wait for these workers nor make these wait for theirs.
struct GameWorkers {
    static constexpr Teardown TEARDOWN = Teardown::Registry;  // outlives every SDK holding a worker
    std::atomic<bool> gameClock{false};
    std::mutex mutex;
    std::vector<SdkWorker*> workers;
};

namespace {

/// The calling thread's game's workers; workers made outside any game share a set of their own.
GameWorkers& Workers() {
    if (Context* context = Context::Current()) return context->State<GameWorkers>();
    static GameWorkers outside;
    return outside;
}

}  // namespace

SdkWorker::SdkWorker(std::string name)
    : m_name(std::move(name)),
      m_set(&Workers()),
      m_gameClock(m_set->gameClock),
      m_context(Context::Current()) {
    if (m_gameClock) m_now = engine::Clock::Current().RealSeconds();
    {
        std::lock_guard lock(m_set->mutex);
        m_set->workers.push_back(this);
    }
    // Callbacks run in the context of the game that made the SDK.
    m_thread = std::thread([this] {
        if (m_context) m_context->MakeCurrent();
        Run();
    });
}

SdkWorker::~SdkWorker() {
    Shutdown();
}

void SdkWorker::UseGameClock(bool enabled) {
    Workers().gameClock = enabled;
}

void SdkWorker::CatchUpAll(double realSeconds) {
    GameWorkers& set = Workers();
    std::lock_guard lock(set.mutex);
    for (SdkWorker* worker : set.workers) {
        if (worker->m_gameClock) worker->CatchUp(realSeconds);
    }
}

void SdkWorker::FinishAll() {
    GameWorkers& set = Workers();
    std::lock_guard lock(set.mutex);
    for (SdkWorker* worker : set.workers) worker->Finish();
}

double SdkWorker::Now() const {
    std::lock_guard lock(m_mutex);
    return NowLocked();
}

double SdkWorker::NowLocked() const {
    if (m_gameClock) return m_now;
    return std::chrono::duration<double>(Clock::now() - m_start).count();
}

std::uint64_t SdkWorker::Post(double delaySeconds, Task task) {
    const double delay = delaySeconds > 0.0 ? delaySeconds : 0.0;
    std::uint64_t id = 0;
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) return 0;
        id = m_nextSequence++;
        m_queue.push_back(Entry{NowLocked() + delay, id, std::move(task)});
        std::push_heap(m_queue.begin(), m_queue.end());
    }
    m_wake.notify_one();
    return id;
}

bool SdkWorker::Cancel(std::uint64_t id) {
    Task dropped;  // destroyed outside the lock: its captures may post again
    {
        std::lock_guard lock(m_mutex);
        auto it =
            std::find_if(m_queue.begin(), m_queue.end(), [id](const Entry& e) { return e.sequence == id; });
        if (it == m_queue.end()) return false;
        dropped = std::move(it->task);
        m_queue.erase(it);
        // Erasing from the middle breaks the heap order, so it is rebuilt before the lock is
        // released.
        std::make_heap(m_queue.begin(), m_queue.end());
    }
    m_idle.notify_all();
    m_wake.notify_one();
    return true;
}

void SdkWorker::Shutdown() {
    {
        std::lock_guard lock(m_set->mutex);
        std::erase(m_set->workers, this);
    }
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable()) m_thread.join();
    std::vector<Entry> dropped;
    {
        std::lock_guard lock(m_mutex);
        dropped.swap(m_queue);
    }
    m_idle.notify_all();
}

bool SdkWorker::WaitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    return m_idle.wait_for(lock, timeout, [this] { return (m_queue.empty() && !m_running) || m_stopping; });
}

bool SdkWorker::CaughtUpLocked() const {
    if (m_running) return false;
    if (m_queue.empty()) return true;
    return !m_finishing && m_queue.front().due > NowLocked();
}

void SdkWorker::CatchUp(double realSeconds) {
    std::unique_lock lock(m_mutex);
    m_now = std::max(m_now, realSeconds);
    // Most frames nothing falls due: the worker sleeps on, and the frame does not wait for a
    // thread switch (on a busy machine that switch costs more than the frame).
    if (CaughtUpLocked() || m_stopping) return;
    m_wake.notify_one();
    m_idle.wait(lock, [this] { return CaughtUpLocked() || m_stopping; });
}

void SdkWorker::Finish() {
    std::unique_lock lock(m_mutex);
    m_finishing = true;
    m_wake.notify_one();
    m_idle.wait(lock, [this] { return (m_queue.empty() && !m_running) || m_stopping; });
    m_finishing = false;
}

void SdkWorker::Run() {
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (CaughtUpLocked()) {
            m_idle.notify_all();
            if (m_queue.empty() || m_gameClock) {
                m_wake.wait(lock);
            } else {
                m_wake.wait_until(lock, m_start + std::chrono::duration_cast<Clock::duration>(
                                                      std::chrono::duration<double>(m_queue.front().due)));
            }
            continue;
        }
        std::pop_heap(m_queue.begin(), m_queue.end());
        Task task = std::move(m_queue.back().task);
        m_queue.pop_back();
        m_running = true;
        lock.unlock();
        try {
            task();
        } catch (const std::exception& e) {
            // A throwing callback must not take the SDK's thread down with it.
            Log::Error(m_name + ": a callback threw: " + e.what());
        } catch (...) {
            Log::Error(m_name + ": a callback threw");
        }
        task = nullptr;
        lock.lock();
        m_running = false;
    }
}

}  // namespace engine
