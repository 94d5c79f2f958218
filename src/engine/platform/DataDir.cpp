/*
 * Picks the first non-empty source for the folder, creates the folder and returns its path,
 * repeating the choice on every call. An environment variable set to an empty string counts as
 * unset.
 */
#include "engine/platform/DataDir.h"

#include <cstdlib>
#include <system_error>

#include "engine/time/Log.h"
#include "engine/time/Settings.h"

namespace engine {

std::filesystem::path DataDir() {
    std::filesystem::path dir;
    if (auto set = Settings::Get("app.dataDir"); set && !set->empty()) {
        dir = *set;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        dir = std::filesystem::path(xdg) / "plumbix";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = std::filesystem::path(home) / ".local/share/plumbix";
    } else {
        dir = std::filesystem::temp_directory_path() / "plumbix";
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A failure is only logged; the path is returned anyway.
    if (ec) Log::Error("cannot create the data dir " + dir.string() + ": " + ec.message());
    return dir;
}

}  // namespace engine
