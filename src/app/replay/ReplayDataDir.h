#pragma once
#include <filesystem>
#include <string>

#include "engine/platform/Result.h"

namespace app {

/// The data dir a replay plays on: the folder named (new or empty, so nothing of a player's
/// is mixed in or overwritten) or a private temporary one, removed at the end.
class ReplayDataDir {
  public:
    /// `named` empty: a temporary folder.
    explicit ReplayDataDir(const std::string& named);
    ~ReplayDataDir();
    ReplayDataDir(const ReplayDataDir&) = delete;
    ReplayDataDir& operator=(const ReplayDataDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    /// Empty when the folder is ready.
    const std::string& error() const { return m_error; }

  private:
    std::filesystem::path m_path;
    bool m_temporary = false;
    std::string m_error;
};

}  // namespace app
