#pragma once
#include <filesystem>
#include <string>

namespace app {

/// A throw-away copy of the data dir that "app.dataDir" points at while it lives, so a
/// run that only looks (a screenshot of any level) starts from the player's profile but
/// never changes it. The copy is removed at the end.
class ScratchDataDir {
  public:
    /// Copies `source` (when it exists) into a new folder under the system's temp dir.
    explicit ScratchDataDir(const std::filesystem::path& source);
    ~ScratchDataDir();
    ScratchDataDir(const ScratchDataDir&) = delete;
    ScratchDataDir& operator=(const ScratchDataDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    /// Empty when the copy was made.
    const std::string& error() const { return m_error; }

  private:
    std::filesystem::path m_path;
    std::string m_previous;
    std::string m_error;
};

}  // namespace app
