#include "engine/sdk/SdkWorker.h"

#include <algorithm>
#include <exception>

#include "engine/context/Context.h"
#include "engine/time/Log.h"

namespace engine {

SdkWorker::SdkWorker(std::string name) : m_name(std::move(name)) {
    // Callbacks run in the context of the game that made the SDK.
    m_thread = std::thread([this, context = Context::Current()] {
        if (context) context->MakeCurrent();
        Run();
    });
}

SdkWorker::~SdkWorker() {
    Shutdown();
}

std::uint64_t SdkWorker::Post(double delaySeconds, Task task) {
    auto delay = std::chrono::duration<double>(delaySeconds > 0.0 ? delaySeconds : 0.0);
    std::uint64_t id = 0;
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) return 0;
        id = m_nextSequence++;
        m_queue.push_back(
            Entry{Clock::now() + std::chrono::duration_cast<Clock::duration>(delay), id, std::move(task)});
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
        std::make_heap(m_queue.begin(), m_queue.end());
    }
    m_idle.notify_all();
    m_wake.notify_one();
    return true;
}

void SdkWorker::Shutdown() {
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

void SdkWorker::Run() {
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (m_queue.empty()) {
            m_idle.notify_all();
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            continue;
        }
        Clock::time_point due = m_queue.front().due;
        if (Clock::now() < due) {
            m_wake.wait_until(lock, due);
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
