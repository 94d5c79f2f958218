/*
 * Settles in the constructor which folder a replay plays on, leaving a message in m_error instead
 * of throwing when it cannot be used. Callers must look at error() before they use the path.
 */
#include "app/replay/ReplayDataDir.h"

#include <cstdlib>
#include <system_error>

namespace app {

ReplayDataDir::ReplayDataDir(const std::string& named) {
    std::error_code ec;
    if (named.empty()) {
        // mkdtemp writes the chosen name over the X's in place, so it needs a writable string, and
        // makes the folder for its owner only.
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "plumbix-replay-XXXXXX").string();
        if (ec || !mkdtemp(pattern.data())) {
            m_error = "cannot make a data dir for the replay in the temporary folder";
            return;
        }
        m_path = pattern;
        m_temporary = true;
        return;
    }
    m_path = named;
    // Does not follow a link, so even a link to an empty folder is refused below as no folder.
    const auto status = std::filesystem::symlink_status(m_path, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        // create_directories answers false if it made nothing, so a folder that appeared since the
        // check counts as a failure too.
        if (!std::filesystem::create_directories(m_path, ec) || ec)
            m_error = "--data-dir " + named + ": cannot create the folder";
        else
            std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ec);
        return;
    }
    if (status.type() != std::filesystem::file_type::directory) {
        m_error = "--data-dir " + named + ": not a folder";
        return;
    }
    // A folder that cannot be listed is refused as well, through `ec`.
    if (!std::filesystem::is_empty(m_path, ec) || ec)
        m_error =
            "--data-dir " + named + ": a replay plays on a new or empty folder, and this one holds files";
}

ReplayDataDir::~ReplayDataDir() {
    std::error_code ec;
    // A folder named by the caller is left with what the replay wrote in it.
    if (m_temporary) std::filesystem::remove_all(m_path, ec);
}

}  // namespace app
