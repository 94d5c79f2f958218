#pragma once
#include <string>
#include <vector>

/// The level-difficulty table (entry i: the level played in place of level i + 1) made from
/// how tight each main level is. The tutorial keeps its place; then every main level once,
/// easiest first, so difficulty rises gently; then the harder levels again in a fixed
/// shuffled order (the game loops over entries 59..117 past level 100) with no level twice
/// in a row.
class DifficultyTable {
  public:
    static constexpr size_t ENTRIES = 118;
    /// Share of the main levels, the hardest, that the endless part draws from.
    static constexpr float HARD_SHARE = 0.6f;

    /// `tightness[k]` of main level k (0 roomy .. 1 full); level numbers count the tutorial.
    static std::vector<int> Build(int tutorialCount, const std::vector<float>& tightness);
    /// The spreadsheet form: a header "Old_Level" and one row per entry.
    static std::string Csv(const std::vector<int>& table);
};
