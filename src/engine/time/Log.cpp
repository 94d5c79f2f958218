/*
 * Filters log messages and passes the accepted ones to stderr, to open captures and to listeners.
 * Write is the common path: under the process-wide lock it checks the switch and the filter,
 * echoes and captures; it then copies the current context's listeners under their own lock and
 * calls them with neither lock held. Threads without a context use one shared set of listeners.
 */
#include "engine/time/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/context/Context.h"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

// What the process writes out: one stderr stream, filtered alike for every game, and the
// tests' captures (a test reads the process's output, across the games it starts).
struct LogOutput {
    std::mutex mutex;
    LogLevel filter = LogLevel::Log;
    bool enabled = true;
    bool echo = true;
    std::shared_ptr<spdlog::logger> logger;
    std::vector<Log::Capture*> captures;
};

LogOutput& Output() {
    static LogOutput output;
    return output;
}

spdlog::logger& Logger(LogOutput& o) {
    // Made on the first echoed message and kept. Write calls this with o.mutex held, which stops
    // two threads from both creating the logger.
    if (!o.logger) {
        o.logger = spdlog::stderr_color_mt("plumbix");
        o.logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    }
    return *o.logger;
}

}  // namespace

// Who listens to one game's messages: its log viewer hears that game only (and its workers),
// so games on other threads never write into it. Threads outside every game share a set.
struct LogSinks {
    static constexpr Teardown TEARDOWN = Teardown::Registry;  // the last states to go may still log
    std::mutex mutex;
    std::vector<std::pair<int, std::function<void(const LogEntry&)>>> listeners;
    int nextListener = 1;
};

namespace {

LogSinks& Sinks() {
    if (Context* context = Context::Current()) return context->State<LogSinks>();
    static LogSinks outside;
    return outside;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Log:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Assert:
        case LogLevel::Exception:
            return spdlog::level::critical;
    }
    return spdlog::level::info;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Log:
            return "Log";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Assert:
            return "Assert";
        case LogLevel::Exception:
            return "Exception";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogOutput& o = Output();
    LogEntry entry{level, std::string(message)};
    {
        std::lock_guard lock(o.mutex);
        if (!o.enabled) return;
        // Levels compare by number: with the filter at Error (2), a Warning (1) stops here and an
        // Assert (3) goes on.
        if (level != LogLevel::Exception && level < o.filter) return;
        // The message is an argument, not the format string, so braces in it print as they stand.
        if (o.echo) Logger(o).log(ToSpd(level), "{}", entry.message);
        // Captures do not depend on the echo, so a test can silence stderr and still read what was
        // logged.
        for (Capture* c : o.captures) c->m_entries.push_back(entry);
    }
    LogSinks& s = Sinks();
    // Copied so that the callbacks run without the lock: a listener may itself log, or add and
    // remove listeners, without deadlocking on s.mutex. One removed after the copy is still called
    // for this message.
    std::vector<std::function<void(const LogEntry&)>> listeners;
    {
        std::lock_guard lock(s.mutex);
        for (auto& [id, fn] : s.listeners) listeners.push_back(fn);
    }
    for (auto& fn : listeners) fn(entry);
}

void Log::SetFilter(LogLevel minimum) {
    std::lock_guard lock(Output().mutex);
    Output().filter = minimum;
}

LogLevel Log::Filter() {
    std::lock_guard lock(Output().mutex);
    return Output().filter;
}

void Log::SetEnabled(bool enabled) {
    std::lock_guard lock(Output().mutex);
    Output().enabled = enabled;
}

bool Log::Enabled() {
    std::lock_guard lock(Output().mutex);
    return Output().enabled;
}

void Log::SetEcho(bool echo) {
    std::lock_guard lock(Output().mutex);
    Output().echo = echo;
}

int Log::AddListener(std::function<void(const LogEntry&)> listener) {
    LogSinks& s = Sinks();
    std::lock_guard lock(s.mutex);
    // Counted separately in each set, so two games can both have a listener 1; RemoveListener
    // under another context searches the wrong set.
    int id = s.nextListener++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    LogSinks& s = Sinks();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](auto& p) { return p.first == id; });
}

Log::Capture::Capture() {
    std::lock_guard lock(Output().mutex);
    Output().captures.push_back(this);
}

Log::Capture::~Capture() {
    // Write appends to captures under this same lock, so once the pointer is out no message can
    // reach the destroyed object.
    std::lock_guard lock(Output().mutex);
    std::erase(Output().captures, this);
}

bool Log::Capture::Contains(std::string_view text) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

int Log::Capture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(),
                                          [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
