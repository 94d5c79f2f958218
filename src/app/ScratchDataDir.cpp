/*
 * Swaps the "app.dataDir" setting to a temporary copy for the object's lifetime: the constructor
 * remembers the old value, and the destructor restores it before deleting the folder.
 */
#include "app/ScratchDataDir.h"

#include <cstdlib>
#include <system_error>

#include "engine/time/Settings.h"

namespace app {

ScratchDataDir::ScratchDataDir(const std::filesystem::path& source) {
    m_previous = engine::Settings::GetString("app.dataDir", "");
    std::string pattern = (std::filesystem::temp_directory_path() / "plumbix-scratch-XXXXXX").string();
    // mkdtemp creates the folder and writes its final name over the X's in place. On failure
    // m_path stays empty and the setting is left alone.
    if (!mkdtemp(pattern.data())) {
        m_error = "cannot make a scratch data dir under " + std::filesystem::temp_directory_path().string();
        return;
    }
    m_path = pattern;
    std::error_code ec;
    if (std::filesystem::exists(source, ec)) {
        std::filesystem::copy(source, m_path, std::filesystem::copy_options::recursive, ec);
        if (ec) m_error = "cannot copy " + source.string() + ": " + ec.message();
    }
    engine::Settings::Set("app.dataDir", m_path.string());
}

ScratchDataDir::~ScratchDataDir() {
    // An empty previous value counts as unset, so the key is erased.
    if (m_previous.empty()) {
        engine::Settings::Erase("app.dataDir");
    } else {
        engine::Settings::Set("app.dataDir", m_previous);
    }
    std::error_code ec;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
}

}  // namespace app
