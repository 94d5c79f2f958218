#pragma once
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Plumbix.h"
#include "TempDir.h"

namespace test {

/// A copy of the game's assets whose first tutorial level asks for far more XL balls than
/// its tube holds: every ball dropped, the pile stands over the check line.
inline std::filesystem::path CrowdedAssets(const TempDir& dir, int balls = 24) {
    const std::filesystem::path assets = dir / "assets";
    std::filesystem::copy(std::string(PLUMBIX_SOURCE_DIR) + "/assets", assets,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path levels = assets / "config" / "levels" / "normal.json";
    nlohmann::json set = nlohmann::json::parse(ReadText(levels));
    set["listTutorial"][0]["ballConfigs"] = {{{"amount", balls}, {"ballPrefab", "Ball XL"}}};
    WriteText(levels, set.dump());
    return assets;
}

}  // namespace test
