#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Severity of a host log message, mildest first.
enum class LogLevel { Log = 0, Warning = 1, Error = 2, Assert = 3, Exception = 4 };

const char* LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string message;
};

/// The host log. Messages below the filter are dropped; everything that passes goes to
/// spdlog (stderr), to every open capture, and to the listeners of the game (engine context)
/// that wrote it. The filter, the switch, the echo and the captures are the process's.
class Log {
  public:
    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Log, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Assert(std::string_view message) { Write(LogLevel::Assert, message); }
    static void Exception(std::string_view message) { Write(LogLevel::Exception, message); }

    /// Messages milder than `minimum` are dropped. Exceptions always pass.
    static void SetFilter(LogLevel minimum);
    static LogLevel Filter();
    /// The developer switch: when off, nothing is written at all.
    static void SetEnabled(bool enabled);
    static bool Enabled();
    /// Whether messages also go to stderr (headless runs and tests turn this down).
    static void SetEcho(bool echo);

    /// Records every message that passes the filter while it lives; tests read it.
    class Capture {
      public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        const std::vector<LogEntry>& Entries() const { return m_entries; }
        bool Contains(std::string_view text) const;
        int Count(LogLevel level) const;
        void Clear() { m_entries.clear(); }

      private:
        friend class Log;
        std::vector<LogEntry> m_entries;
    };

    /// A listener for the in-game log viewer, hearing the calling thread's game; returns an id
    /// for RemoveListener (called in the same game).
    static int AddListener(std::function<void(const LogEntry&)> listener);
    static void RemoveListener(int id);
};

}  // namespace engine
