#pragma once
#include <filesystem>

#include "engine/platform/Result.h"

namespace engine {

/// The folder of the preference store, analytics logs, notifications and screenshots:
/// the setting "app.dataDir" (from `--data-dir`), else $XDG_DATA_HOME/plumbix, else
/// ~/.local/share/plumbix, else plumbix in the temporary folder. Created on first use,
/// private to the user (0700).
std::filesystem::path DataDir();

/// Creates DataDir() when absent and refuses one that another user could have planted: a
/// symbolic link, not a folder, or owned by someone else. The message names the folder.
Status CheckDataDir();

/// The folder for what the game can make again (drawn art): $XDG_CACHE_HOME/plumbix, else
/// ~/.cache/plumbix, made and checked as the data dir is. Empty (logged) when none is usable.
std::filesystem::path CacheDir();

}  // namespace engine
