#pragma once
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/time/Log.h"

namespace engine {

/// The in-game log viewer: keeps the last messages of the host log from the moment it is
/// made (hidden or not) and shows them in a developer GUI window with level switches and a
/// text filter.
class LogViewer : public Behaviour {
  public:
    static constexpr size_t DEFAULT_CAPACITY = 1000;

    LogViewer();
    LogViewer(const LogViewer& other);
    ~LogViewer() override;

    size_t capacity = DEFAULT_CAPACITY;

    /// Opens the window (activating the object when it is hidden).
    void Show();
    void Hide();
    bool visible() const { return m_visible; }

    /// A copy: the game's worker threads log into the list while the main thread reads it.
    std::deque<LogEntry> entries() const;
    /// How many messages of a level arrived since the last Clear (dropped ones included).
    int Count(LogLevel level) const;
    void Clear();
    /// Which levels the window lists; all by default.
    bool showLevel[5] = {true, true, true, true, true};
    /// Only messages containing this (letter case ignored) are listed; empty for all.
    std::string filter;
    /// The entries the window would list now.
    std::vector<LogEntry> Shown() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Listen();
    void DrawWindow();

    mutable std::mutex m_lock;  // guards the entries and counts
    std::deque<LogEntry> m_entries;
    int m_counts[5] = {0, 0, 0, 0, 0};
    int m_listener = 0;
    int m_window = 0;
    bool m_visible = false;
    bool m_scrollToEnd = true;
};

}  // namespace engine
