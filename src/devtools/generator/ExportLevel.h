#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "game/config/LevelConfig.h"

/// Writes the ball amounts of a list of levels as semicolon-separated text, one line a level
/// under a header (Level;S;M;L;XL;Tube), for a spreadsheet.
class ExportLevel {
  public:
    static constexpr const char* DEFAULT_FILE = "Level.txt";

    std::vector<LevelConfig> levels;
    int indexStart = 1;    ///< the number written for the first level
    std::string urlExcel;  ///< the maker's sheet; the export itself never reads it

    /// The text of one export: the header, then one line per level.
    std::string Text() const;
    /// Appends Text() to `file` (created when missing); "" or why it could not.
    std::string Export(const std::filesystem::path& file) const;
};
