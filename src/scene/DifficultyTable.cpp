/*
 * Ranks levels by tightness into a play order of bounded length and prints such an order as
 * one-column text.
 */
#include "scene/DifficultyTable.h"

#include <algorithm>
#include <numeric>

std::vector<int> DifficultyTable::Build(int tutorialCount, const std::vector<float>& tightness) {
    std::vector<int> table;
    for (int t = 1; t <= tutorialCount && table.size() < ENTRIES; ++t) table.push_back(t);
    if (tightness.empty()) return table;
    std::vector<size_t> byEase(tightness.size());
    std::iota(byEase.begin(), byEase.end(), size_t(0));
    std::stable_sort(byEase.begin(), byEase.end(),
                     [&](size_t a, size_t b) { return tightness[a] < tightness[b]; });
    auto levelOf = [&](size_t main) { return tutorialCount + 1 + int(main); };
    for (size_t k : byEase) {
        if (table.size() >= ENTRIES) break;
        table.push_back(levelOf(k));
    }
    // The hard part, stepped through with a stride prime to its length so it mixes well.
    const size_t hardCount = std::max<size_t>(1, size_t(float(byEase.size()) * HARD_SHARE));
    const std::vector<size_t> hard(byEase.end() - long(hardCount), byEase.end());
    // A stride sharing no factor with hardCount visits each hard level once before repeating; for
    // 14 levels, 7 and 8 fail and 9 is taken.
    size_t stride = 7;
    while (hardCount > 1 && std::gcd(stride, hardCount) != 1) ++stride;
    for (size_t step = 0; table.size() < ENTRIES; ++step) {
        const int level = levelOf(hard[(step * stride + 3) % hardCount]);
        // Neighbouring steps differ, but the first can match the last ranked entry: with hardCount
        // 4 it picks index 3, the hardest, just pushed. A lone hard level must be let through, or
        // the loop would never end.
        if (hardCount > 1 && table.back() == level) continue;
        table.push_back(level);
    }
    return table;
}

std::string DifficultyTable::Csv(const std::vector<int>& table) {
    std::string out = "Old_Level\n";
    for (int level : table) out += std::to_string(level) + "\n";
    return out;
}
