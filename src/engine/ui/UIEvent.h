#pragma once
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// A widget's listener list (a button's onClick, a slider's onValueChanged ...).
///
/// Two kinds of listener: a function (added at run time; not copied when the widget's object
/// is instantiated, so a copy never calls back into its source's owner) and a method of a
/// component (bound in a template; copied and re-pointed into the copy like any reference).
/// Listeners may add or remove listeners while the event runs; removed ones are not called.
template <class... Args>
class UIEvent {
  public:
    UIEvent() = default;
    UIEvent(const UIEvent& other) : m_nextId(other.m_nextId) {
        for (const Entry& e : other.m_entries)
            if (e.bound) m_entries.push_back(e);
    }
    UIEvent& operator=(const UIEvent&) = delete;

    /// Returns an id for RemoveListener.
    int AddListener(std::function<void(Args...)> listener) {
        m_entries.push_back({m_nextId, std::move(listener), nullptr, {}});
        return m_nextId++;
    }
    /// Calls `method` on `target` while it lives; copied and re-pointed with the widget.
    template <class T>
    int AddListener(T* target, void (T::*method)(Args...)) {
        Entry e{m_nextId, nullptr, nullptr, Ref<T>(target)};
        e.bound = [method](Object* o, Args... args) { (static_cast<T*>(o)->*method)(args...); };
        m_entries.push_back(std::move(e));
        return m_nextId++;
    }
    bool RemoveListener(int id) {
        auto it =
            std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.id == id; });
        if (it == m_entries.end()) return false;
        m_entries.erase(it);
        return true;
    }
    void RemoveAllListeners() { m_entries.clear(); }
    int listenerCount() const { return int(m_entries.size()); }

    void Invoke(Args... args) {
        // A snapshot: listeners may change the list; only those still present are called.
        std::vector<int> ids;
        ids.reserve(m_entries.size());
        for (const Entry& e : m_entries) ids.push_back(e.id);
        for (int id : ids) {
            auto it =
                std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.id == id; });
            if (it == m_entries.end()) continue;
            if (it->bound) {
                if (Object* o = it->target.Target()) {
                    auto call = it->bound;
                    call(o, args...);
                }
            } else if (it->function) {
                auto call = it->function;
                call(args...);
            }
        }
    }

    void VisitRefs(RefVisitor& visitor) {
        for (Entry& e : m_entries)
            if (e.bound) visitor.Visit(e.target);
    }

  private:
    struct Entry {
        int id;
        std::function<void(Args...)> function;
        std::function<void(Object*, Args...)> bound;
        RefBase target;
    };
    std::vector<Entry> m_entries;
    int m_nextId = 1;
};

}  // namespace engine
