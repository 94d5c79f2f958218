#pragma once
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Appends one JSON object per line to a file in the data dir, flushed per line, so a game
/// maker can read every call an analytics stand-in received. Each record starts with the
/// time (engine::Clock, UTC), the SDK and the call. Safe from any thread.
class JsonLinesLog {
  public:
    JsonLinesLog(std::string sdk, const std::string& fileName);
    ~JsonLinesLog();
    JsonLinesLog(const JsonLinesLog&) = delete;
    JsonLinesLog& operator=(const JsonLinesLog&) = delete;

    /// `fields` (an object) follow the time, sdk and call keys.
    void Write(std::string_view call,
               const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());
    const std::filesystem::path& Path() const { return m_path; }

  private:
    std::string m_sdk;
    std::filesystem::path m_path;
    std::mutex m_mutex;
    int m_fd = -1;  ///< appended to with one write per line, so a kill never tears a line
    bool m_reportedFailure = false;
};

/// Wall-clock time as ISO 8601 UTC with milliseconds: 2024-05-01T12:00:00.250Z.
std::string FormatUtcTimestamp(std::chrono::system_clock::time_point time);

}  // namespace engine
