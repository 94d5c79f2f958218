#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace app {

/// The data dir's settings file: one KEY=VALUE a line (the keys of `--config`), blank lines
/// and lines starting with '#' ignored.
constexpr const char* SETTINGS_FILE = "settings.conf";

/// Sets every setting of `file` not already set (the command line wins). Nothing when the
/// file does not exist; "FILE:LINE: problem" when it cannot be read or a line is malformed.
std::optional<std::string> LoadSettingsFile(const std::filesystem::path& file);

/// The start-up checks of the settings given: the flag overrides must name fields of the
/// game state with values that fit. The problems, one a line, or none.
std::optional<std::string> CheckSettings();

}  // namespace app
