/*
 * Lists the locked themes first and then draws one index, so a single random number is enough
 * however few are left.
 */
#include "ui/end/ThemePick.h"

#include <vector>

#include "engine/core/Random.h"

namespace {
bool IsUnlocked(const std::map<int, bool>& unlocked, int id) {
    // An id missing from the map counts as locked, the same as one stored as false.
    auto it = unlocked.find(id);
    return it != unlocked.end() && it->second;
}

int UnlockedCount(const std::map<int, bool>& unlocked) {
    int count = 0;
    for (const auto& [id, isUnlocked] : unlocked) count += isUnlocked ? 1 : 0;
    return count;
}
}  // namespace

int ThemePick::Pick(int themeCount, const std::map<int, bool>& idThemeUnlock) {
    if (UnlockedCount(idThemeUnlock) >= themeCount) return 0;
    std::vector<int> candidates;
    // With 5 themes the ids 1, 2 and 3 are looked at; if 2 is unlocked, the draw is between 1 and
    // 3. With two themes or fewer the loop adds nothing and the result is 0.
    for (int id = 1; id <= themeCount - 2; ++id) {
        if (!IsUnlocked(idThemeUnlock, id)) candidates.push_back(id);
    }
    if (candidates.empty()) return 0;
    return candidates[size_t(engine::Random::Range(0, int(candidates.size())))];
}
