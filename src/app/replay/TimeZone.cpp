/*
 * Finds, checks and sets the time zone of the process, which lives in the TZ environment variable.
 * Current may return an empty string, which IsSafe refuses, so a caller has to handle an unknown
 * zone before Use.
 */
#include "app/replay/TimeZone.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace app::TimeZone {

std::string Current() {
    if (const char* tz = std::getenv("TZ"); tz && *tz) return tz;
    std::error_code ec;
    const std::string target = std::filesystem::read_symlink("/etc/localtime", ec).string();
    constexpr std::string_view DATABASE = "zoneinfo/";
    // A link to /usr/share/zoneinfo/Europe/Paris gives "Europe/Paris".
    const std::size_t at = target.find(DATABASE);
    return ec || at == std::string::npos ? std::string() : target.substr(at + DATABASE.size());
}

bool IsSafe(std::string_view zone) {
    // A leading ':' or '/' and any ".." would have the C library read a file named by the
    // recording, wherever it is.
    if (zone.empty() || zone.size() > 64 || zone.front() == ':' || zone.front() == '/' ||
        zone.find("..") != std::string_view::npos)
        return false;
    for (char c : zone) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!plain && std::string_view("_+-,./<>").find(c) == std::string_view::npos) return false;
    }
    return true;
}

// Overwrites any TZ already set, for every thread; tzset makes the C library take up the new value
// at once.
void Use(const std::string& zone) {
    ::setenv("TZ", zone.c_str(), 1);
    ::tzset();
}

}  // namespace app::TimeZone
