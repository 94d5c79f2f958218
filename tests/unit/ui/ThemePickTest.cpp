/*
 * Checks the random choice of a locked theme by seeding the generator, drawing many times and
 * looking at which ids come up and how often.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Random.h"
#include "ui/end/ThemePick.h"

namespace {

std::map<int, bool> Unlocked(std::initializer_list<int> ids) {
    std::map<int, bool> out;
    for (int id : ids) out[id] = true;
    return out;
}

TEST(ThemePickTest, PicksOnlyLockedThemesBetweenTheDefaultAndTheShopsOwn) {
    struct Case {
        const char* name;
        int themes;
        std::map<int, bool> unlocked;
        std::set<int> allowed;  ///< empty: the pick is 0
    };
    // Candidates run from 1 to themes - 2: with 6 themes, ids 0 and 5 are never offered, which
    // leaves 1 to 4. With 2 themes that range is empty, so the pick is 0.
    const Case kCases[] = {
        {"fresh player", 6, Unlocked({0}), {1, 2, 3, 4}},
        {"one left", 6, Unlocked({0, 1, 2, 4, 5}), {3}},
        {"all but the ends", 6, Unlocked({0, 1, 2, 3, 4}), {}},
        {"every theme", 6, Unlocked({0, 1, 2, 3, 4, 5}), {}},
        {"a theme marked locked counts as locked", 4, {{0, true}, {1, false}, {2, true}}, {1}},
        {"too few themes to offer", 2, Unlocked({0}), {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Seeding inside the loop makes each case's draws independent of the cases before it.
        engine::Random::InitState(7);
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(ThemePick::Pick(c.themes, c.unlocked));
        if (c.allowed.empty()) {
            EXPECT_EQ(seen, std::set<int>{0});
        } else {
            EXPECT_EQ(seen, c.allowed) << "every locked theme comes up, nothing else";
        }
    }
}

TEST(ThemePickTest, TheDrawIsEvenAmongTheCandidates) {
    engine::Random::InitState(3);
    std::map<int, int> counts;
    const auto unlocked = Unlocked({0, 2});
    for (int i = 0; i < 3000; ++i) ++counts[ThemePick::Pick(6, unlocked)];
    // Three candidates share 3000 draws, so each expects 1000; the standard deviation is about 26,
    // which leaves 120 as a wide margin.
    for (int id : {1, 3, 4}) EXPECT_NEAR(counts[id], 1000, 120) << id;
}

}  // namespace
