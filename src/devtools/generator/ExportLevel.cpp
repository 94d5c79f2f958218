/*
 * Turns a list of levels into semicolon-separated rows with one fixed column per ball size, and
 * appends them to a file. Text builds the whole export in memory; Export only opens, writes and
 * reports.
 */
#include "devtools/generator/ExportLevel.h"

#include <array>
#include <fstream>

namespace {

// Columns in the order of the header, by the plain ball templates' names.
constexpr std::array<const char*, 4> COLUMNS{"Ball S", "Ball M", "Ball L", "Ball XL"};

std::string TubeName(std::string name) {
    const std::string cut = "Level ";
    // The search resumes at the cut, so repeats go as well: "Level Level 3" becomes "3".
    for (size_t at = name.find(cut); at != std::string::npos; at = name.find(cut, at))
        name.erase(at, cut.size());
    return name;
}

}  // namespace

std::string ExportLevel::Text() const {
    std::string text = "Level;S;M;L;XL;Tube\n";
    for (size_t i = 0; i < levels.size(); ++i) {
        // Sizes the level lacks stay 0, and balls whose name is not in COLUMNS get no column.
        std::array<int, COLUMNS.size()> amounts{};
        for (const BallConfig& ball : levels[i].ballConfigs) {
            for (size_t c = 0; c < COLUMNS.size(); ++c) {
                if (ball.ballPrefab.name == COLUMNS[c]) amounts[c] = ball.amount;  // a later one wins
            }
        }
        text += std::to_string(int(i) + indexStart);
        for (int a : amounts) text += ";" + std::to_string(a);
        text += ";" + TubeName(levels[i].levelPrefab.name) + "\n";
    }
    return text;
}

std::string ExportLevel::Export(const std::filesystem::path& file) const {
    // Append mode keeps earlier exports, so each call adds another header line too.
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (!out) return "cannot open " + file.string() + " for appending";
    out << Text();
    // Flushing first makes a failed write show in the stream state tested below.
    out.flush();
    return out ? "" : "cannot write " + file.string();
}
