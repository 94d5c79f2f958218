#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

/// A callback list an SDK stand-in raises, usually on its worker thread. Subscribing and
/// unsubscribing are safe from any thread and from inside a handler; they never block on a
/// running delivery (a handler already under way on another thread may still finish).
template <class... Args>
class SdkEvent {
  public:
    using Handler = std::function<void(const Args&...)>;

    /// Returns the id to unsubscribe with.
    int Subscribe(Handler handler) {
        std::lock_guard lock(m_mutex);
        auto entry = std::make_shared<Entry>(Entry{++m_lastId, std::move(handler)});
        m_entries.push_back(entry);
        return entry->id;
    }

    void Unsubscribe(int id) {
        std::lock_guard lock(m_mutex);
        std::erase_if(m_entries, [&](const std::shared_ptr<Entry>& e) {
            if (e->id != id) return false;
            e->removed = true;
            return true;
        });
    }

    int HandlerCount() const {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(m_entries.size());
    }

    /// Calls every handler subscribed now, in order of subscription; raised by the stand-in.
    void Raise(const Args&... args) const {
        std::vector<std::shared_ptr<Entry>> entries;
        {
            std::lock_guard lock(m_mutex);
            entries = m_entries;
        }
        for (const auto& e : entries) {
            if (!IsRemoved(*e)) e->handler(args...);
        }
    }

  private:
    struct Entry {
        int id;
        Handler handler;
        bool removed = false;  // guarded by m_mutex
    };

    bool IsRemoved(const Entry& e) const {
        std::lock_guard lock(m_mutex);
        return e.removed;
    }

    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<Entry>> m_entries;
    int m_lastId = 0;
};

}  // namespace engine
