#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/AutoplayBot.h"

namespace app {

/// The autoplay bot on each of `levels` (profile level numbers), every one on a fresh headless
/// game of its own (a scratch data dir, the virtual clock), side by side in `jobs` processes.
/// `gameFlag`, when given, is a flag of the game state switched on before the level is built
/// (the variant that plays another level set: "isHaveTubeArtFix").
std::vector<LevelOutcome> PlayEachLevel(const std::filesystem::path& assets, const std::vector<int>& levels,
                                        int jobs, const std::string& gameFlag = "");

}  // namespace app
