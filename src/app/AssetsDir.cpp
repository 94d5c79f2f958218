/*
 * Finds the assets folder by testing places in a fixed order and taking the first that contains a
 * config directory. A folder named by the user is the only place tried, so a mistyped one gives an
 * error and not some other folder's assets.
 */
#include "app/AssetsDir.h"

#include <system_error>
#include <vector>

namespace app {
namespace {

// Every assets folder has the game configuration at its top.
bool LooksLikeAssets(const std::filesystem::path& dir) {
    std::error_code ec;
    // With the error code, a missing or unreadable path gives false instead of throwing.
    return std::filesystem::is_directory(dir / "config", ec);
}

}  // namespace

// Reads the link Linux keeps to the running program; empty if that fails.
std::filesystem::path ExecutableDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

std::filesystem::path FindAssets(const std::string& option, std::string* error) {
    if (!option.empty()) {
        if (LooksLikeAssets(option)) return std::filesystem::absolute(option);
        if (error) *error = "--assets " + option + ": not an assets folder (it has no config/ inside)";
        return {};
    }
    std::vector<std::filesystem::path> candidates;
    // An empty path is skipped, since it would turn into "assets" relative to the working
    // directory.
    if (const std::filesystem::path dir = ExecutableDir(); !dir.empty()) candidates.push_back(dir / "assets");
    candidates.push_back(std::filesystem::path(PLUMBIX_SOURCE_DIR) / "assets");
    for (const std::filesystem::path& dir : candidates) {
        if (LooksLikeAssets(dir)) return dir;
    }
    if (error) {
        *error = "no assets found (looked in";
        for (const auto& dir : candidates) *error += " " + dir.string();
        *error += "); pass --assets DIR";
    }
    return {};
}

}  // namespace app
