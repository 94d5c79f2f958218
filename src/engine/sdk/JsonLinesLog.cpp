/*
 * Turns calls into timestamped JSON lines and appends them to a file that the constructor opens
 * and the destructor closes. Write builds the whole line before taking the lock, so threads wait
 * for each other only during the file write. A failed open or write loses events but never stops
 * the caller.
 */
#include "engine/sdk/JsonLinesLog.h"

#include <unistd.h>

#include <ctime>

#include "engine/platform/DataDir.h"
#include "engine/platform/SafeFile.h"
#include "engine/time/Clock.h"
#include "engine/time/Log.h"

namespace engine {

std::string FormatUtcTimestamp(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(time.time_since_epoch()).count();
    // Rounds down, also before 1970, so the milliseconds stay within 0 to 999: -1 ms gives second
    // -1 and 999 ms, where plain division would give second 0 and -1 ms.
    auto secs = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    int millis = static_cast<int>(ms - static_cast<long long>(secs) * 1000);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &tm);
    char out[48];
    std::snprintf(out, sizeof out, "%s.%03dZ", text, millis);
    return out;
}

JsonLinesLog::JsonLinesLog(std::string sdk, const std::string& fileName)
    : m_sdk(std::move(sdk)), m_path(DataDir() / fileName) {
    std::string error;
    m_fd = OpenPrivateAppend(m_path, &error);
    if (m_fd < 0) Log::Error(m_sdk + " stand-in: " + error + "; events are lost");
    // A failed open counts as reported, so Write stays silent instead of logging once per lost
    // event.
    m_reportedFailure = m_fd < 0;
}

JsonLinesLog::~JsonLinesLog() {
    if (m_fd >= 0) ::close(m_fd);
}

void JsonLinesLog::Write(std::string_view call, const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json record;
    record["time"] = FormatUtcTimestamp(Clock::Now());
    record["sdk"] = m_sdk;
    record["call"] = call;
    // The ordered object keeps insertion order, so these land after the three fixed keys; a field
    // that reuses one of those names replaces its value in place.
    for (const auto& [key, value] : fields.items()) record[key] = value;
    // Replace invalid UTF-8 rather than throw: a game's odd string must not cost the event.
    std::string line = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';

    std::lock_guard lock(m_mutex);
    if (m_fd < 0 || !WriteAll(m_fd, line)) {
        if (!m_reportedFailure)
            Log::Error(m_sdk + " stand-in: cannot write " + m_path.string() + "; events are lost");
        m_reportedFailure = true;
    }
}

}  // namespace engine
