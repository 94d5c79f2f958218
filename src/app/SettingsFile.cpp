/*
 * Reads KEY=VALUE lines into the engine settings and gathers the problems found in the flag
 * overrides. A key already set keeps its value, so when the file repeats a key its first line
 * counts. The first malformed line ends the load, with the lines before it already applied.
 */
#include "app/SettingsFile.h"

#include <fstream>

#include "analytics/abtest/FlagOverrides.h"
#include "engine/platform/Json.h"
#include "engine/time/Settings.h"

namespace app {
namespace {

std::string Trim(const std::string& text) {
    // Trimming \r lets a file with Windows line ends load.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::optional<std::string> LoadSettingsFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::ifstream in(file);
    if (!in) return file.string() + ": cannot be read";
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string text = Trim(line);
        if (text.empty() || text.front() == '#') continue;
        // Splits at the first '=', so a=b=c sets a to "b=c". The value may be empty, the key may
        // not.
        const size_t eq = text.find('=');
        const std::string key = eq == std::string::npos ? "" : Trim(text.substr(0, eq));
        if (key.empty())
            return file.string() + ":" + std::to_string(number) + ": expected KEY=VALUE, got '" +
                   engine::Json::Shorten(text) + "'";
        if (!engine::Settings::Has(key)) engine::Settings::Set(key, Trim(text.substr(eq + 1)));
    }
    return std::nullopt;
}

std::optional<std::string> CheckSettings() {
    std::string problems;
    for (const std::string& problem : Korvo::FlagOverrides::Check()) problems += problem + "\n";
    if (problems.empty()) return std::nullopt;
    problems.pop_back();
    return problems;
}

}  // namespace app
