#pragma once
#include <filesystem>
#include <vector>

#include "app/AutoplayBot.h"

namespace app {

/// The autoplay bot on each of `levels` (profile level numbers), every one on a fresh headless
/// game of its own (a scratch data dir, the virtual clock), side by side in `jobs` processes.
std::vector<LevelOutcome> PlayEachLevel(const std::filesystem::path& assets, const std::vector<int>& levels,
                                        int jobs);

}  // namespace app
