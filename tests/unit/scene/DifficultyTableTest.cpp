/*
 * Checks the order of levels that DifficultyTable builds from a tutorial count and one tightness
 * per main level, first with fifty distinct values and then with very short lists. Main levels are
 * numbered after the tutorial ones.
 */
#include <gtest/gtest.h>

#include <set>

#include "scene/DifficultyTable.h"

namespace {

TEST(DifficultyTableTest, TutorialThenEveryMainLevelEasiestFirstThenHardOnesMixed) {
    // Main levels 4..53 with tightness rising and falling in waves.
    std::vector<float> tight;
    // 37 and 50 share no factor, so each of 0.00 to 0.98 in steps of 0.02 occurs once: k = 1 gives
    // 0.74, k = 2 gives 0.48. Level n has its value at index n - 4.
    for (int k = 0; k < 50; ++k) tight.push_back(float((k * 37) % 50) / 50.f);
    const std::vector<int> table = DifficultyTable::Build(3, tight);
    ASSERT_EQ(table.size(), DifficultyTable::ENTRIES);
    EXPECT_EQ((std::vector<int>{table[0], table[1], table[2]}), (std::vector<int>{1, 2, 3}));
    std::set<int> once(table.begin() + 3, table.begin() + 53);
    EXPECT_EQ(once.size(), 50u) << "every main level comes once before any repeats";
    for (size_t i = 4; i < 53; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(tight[size_t(table[i - 1] - 4)], tight[size_t(table[i] - 4)]) << "difficulty never drops";
    }
    for (size_t i = 53; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(table[i], table[i - 1]) << "no level twice in a row";
        EXPECT_GE(tight[size_t(table[i] - 4)], 0.39f) << "the endless part draws from the harder levels";
    }
}

TEST(DifficultyTableTest, SmallListsStillFillTheTable) {
    struct Case {
        int tutorial;
        size_t mains;
    };
    const Case kCases[] = {{3, 1}, {0, 2}, {3, 7}};  // with one or two levels the hardest repeats
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mains);
        // Equal tightness everywhere leaves no order to go by; only the length and highest level
        // number are checked.
        const std::vector<int> table = DifficultyTable::Build(c.tutorial, std::vector<float>(c.mains, 0.5f));
        ASSERT_EQ(table.size(), DifficultyTable::ENTRIES);
        for (int level : table) EXPECT_LE(level, c.tutorial + int(c.mains));
    }
    EXPECT_EQ(DifficultyTable::Csv({4, 2}), "Old_Level\n4\n2\n");
}

}  // namespace
