#include "engine/time/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel filter = LogLevel::Log;
    bool enabled = true;
    bool echo = true;
    std::vector<Log::Capture*> captures;
    std::vector<std::pair<int, std::function<void(const LogEntry&)>>> listeners;
    int nextListener = 1;
    std::shared_ptr<spdlog::logger> logger;
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::logger& Logger(LogState& s) {
    if (!s.logger) {
        s.logger = spdlog::stderr_color_mt("plumbix");
        s.logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    }
    return *s.logger;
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
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::vector<std::function<void(const LogEntry&)>> listeners;
    LogEntry entry{level, std::string(message)};
    {
        std::lock_guard lock(s.mutex);
        if (!s.enabled) return;
        if (level != LogLevel::Exception && level < s.filter) return;
        for (Capture* c : s.captures) c->m_entries.push_back(entry);
        if (s.echo) Logger(s).log(ToSpd(level), "{}", entry.message);
        for (auto& [id, fn] : s.listeners) listeners.push_back(fn);
    }
    for (auto& fn : listeners) fn(entry);
}

void Log::SetFilter(LogLevel minimum) {
    std::lock_guard lock(State().mutex);
    State().filter = minimum;
}

LogLevel Log::Filter() {
    std::lock_guard lock(State().mutex);
    return State().filter;
}

void Log::SetEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().enabled = enabled;
}

bool Log::Enabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}

void Log::SetEcho(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

int Log::AddListener(std::function<void(const LogEntry&)> listener) {
    std::lock_guard lock(State().mutex);
    int id = State().nextListener++;
    State().listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    std::lock_guard lock(State().mutex);
    auto& l = State().listeners;
    l.erase(std::remove_if(l.begin(), l.end(), [id](auto& p) { return p.first == id; }), l.end());
}

Log::Capture::Capture() {
    std::lock_guard lock(State().mutex);
    State().captures.push_back(this);
}

Log::Capture::~Capture() {
    std::lock_guard lock(State().mutex);
    auto& c = State().captures;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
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
