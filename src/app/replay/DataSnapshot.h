#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/replay/ReplayTape.h"
#include "engine/platform/Result.h"

namespace app {

/// The data dir's files as a recording keeps them and a replay puts them back.
namespace DataSnapshot {

/// Every plain file directly in `dir` (links and folders left out), by name; fails when one
/// cannot be read or they pass the replay file's limits.
engine::Result<std::vector<TapeFile>> Take(const std::filesystem::path& dir);

/// Writes `files` into `dir` (which the caller made fresh), never through a link.
engine::Status Restore(const std::filesystem::path& dir, const std::vector<TapeFile>& files);

/// MD5 of each analytics log in `dir`, by file name.
std::map<std::string, std::string> LogDigests(const std::filesystem::path& dir);

}  // namespace DataSnapshot

}  // namespace app
