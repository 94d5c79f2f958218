#pragma once
#include <filesystem>

namespace engine {

/// The folder of the preference store, analytics logs, notifications and screenshots:
/// the setting "app.dataDir" (from `--data-dir`), else $XDG_DATA_HOME/plumbix, else
/// ~/.local/share/plumbix. Created on first use.
std::filesystem::path DataDir();

}  // namespace engine
