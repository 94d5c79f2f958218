/*
 * Pins down the list queries, the clamp and vector maths, the two-key table and the vector logger
 * with small fixed inputs whose results can be worked out by hand. The tests share no state, so
 * each can be read and changed alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/time/Log.h"
#include "util/LinqHelper.h"
#include "util/LogHelper.h"
#include "util/MathHelper.h"
#include "util/MultiKeyDictionary.h"

using Korvo::Linq::LinqHelper;
using namespace Korvo;

namespace {

TEST(LinqHelperTest, ResultListsAreEmptiedAndReused) {
    const std::vector<int> items{5, 1, 4, 2};
    // The old entries 99 and 98 must be gone afterwards: the helper clears the caller's list
    // before filling it.
    std::vector<int> results{99, 98};
    std::vector<int>& out = LinqHelper::Where(items, results, [](int i) { return i > 1; });
    // The returned reference is the caller's own list, so it lives only as long as that list does.
    EXPECT_EQ(&out, &results);
    EXPECT_EQ(results, (std::vector<int>{5, 4, 2}));
    EXPECT_EQ(LinqHelper::Where(items, [](int i) { return i < 2; }), (std::vector<int>{1}));

    std::vector<std::string> names{"stale"};
    LinqHelper::Select(items, names, [](int i) { return std::to_string(i); });
    EXPECT_EQ(names, (std::vector<std::string>{"5", "1", "4", "2"}));
    std::vector<int> copy{7};
    EXPECT_EQ(LinqHelper::ToList(items, copy), items);
}

TEST(LinqHelperTest, QueriesOnFullAndEmptyLists) {
    const std::vector<int> items{5, 1, 4, 2};
    const std::vector<int> none;
    // On an empty list All is true even with a predicate that refuses everything, and Any is false
    // even with one that accepts everything.
    EXPECT_TRUE(LinqHelper::All(none, [](int) { return false; }));
    EXPECT_FALSE(LinqHelper::Any(none, [](int) { return true; }));
    EXPECT_FALSE(LinqHelper::All(items, [](int i) { return i > 1; }));
    EXPECT_TRUE(LinqHelper::Any(items, [](int i) { return i == 4; }));
    EXPECT_EQ(LinqHelper::FindIndex(items, [](int i) { return i == 4; }), 2);
    EXPECT_EQ(LinqHelper::FindIndex(items, [](int i) { return i == 9; }), -1);
    // Find returns a pointer, null when nothing matches, so a caller has to test it before
    // dereferencing.
    EXPECT_EQ(LinqHelper::Find(items, [](int i) { return i == 9; }), nullptr);
    EXPECT_EQ(*LinqHelper::Find(items, [](int i) { return i < 3; }), 1);
    // The fold runs from left to right: 0, 5, 51, 514, 5142. Another order would give other
    // digits.
    EXPECT_EQ(LinqHelper::Aggregate(items, 0, [](int acc, int i) { return acc * 10 + i; }), 5142);
    EXPECT_EQ(LinqHelper::Min(items, [](int i) { return i; }), 1);
    // Min and Max return the projected value, not the item: the largest item 5 yields 2.5.
    EXPECT_EQ(LinqHelper::Max(items, [](int i) { return float(i) / 2; }), 2.5f);
    EXPECT_FLOAT_EQ(LinqHelper::Sum(items, [](int i) { return i * 0.5f; }), 6.f);
    EXPECT_EQ(LinqHelper::First(items), 5);
    EXPECT_EQ(LinqHelper::Last(items), 2);
    // An empty list has no value to return here, so these throw instead of giving a default.
    EXPECT_THROW(LinqHelper::Min(none, [](int i) { return i; }), std::out_of_range);
    EXPECT_THROW(LinqHelper::First(none), std::out_of_range);
    EXPECT_THROW(LinqHelper::Last(none), std::out_of_range);
}

TEST(LinqHelperTest, OrderBySortsInPlaceAscending) {
    std::vector<std::pair<float, char>> items{{3, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}};
    auto& sorted = LinqHelper::OrderBy(items, [](const auto& p) { return p.first; });
    EXPECT_EQ(&sorted, &items);
    std::string order;
    for (auto& p : items) order += p.second;
    // Items b and d share the key 1 and are expected in their input order, followed by c with 2
    // and a with 3.
    EXPECT_EQ(order, "bdca");
}

TEST(LinqHelperTest, ToDictionaryRefusesARepeatedKey) {
    std::map<int, std::string> dict{{0, "stale"}};
    // The key is the text's length, so "a" goes to 1 and "bb" to 2, while the stale entry at 0 is
    // dropped.
    LinqHelper::ToDictionary(std::vector<std::string>{"a", "bb"}, dict,
                             [](const std::string& s) { return int(s.size()); });
    EXPECT_EQ(dict, (std::map<int, std::string>{{1, "a"}, {2, "bb"}}));
    // Both texts have length 1, and the second must raise an error, not overwrite the first.
    EXPECT_THROW(LinqHelper::ToDictionary(std::vector<std::string>{"a", "b"}, dict,
                                          [](const std::string& s) { return int(s.size()); }),
                 std::invalid_argument);
}

TEST(MathHelperTest, ClampAndVectors) {
    struct Case {
        int value, min, max, expected;
    };
    const Case kCases[] = {
        {5, 0, 10, 5},    // inside
        {-2, 0, 10, 0},   // below
        {12, 0, 10, 10},  // above
        {5, 10, 3, 3},    // min above max: max wins
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MathHelper::ClampInt(c.value, c.min, c.max), c.expected);
    }
    // Division works per component: 2/2, 9/3 and 4/8 give 1, 3 and 0.5.
    EXPECT_EQ(MathHelper::DivideVector({2, 9, 4}, {2, 3, 8}), engine::Vector3(1, 3, 0.5f));
    EXPECT_EQ(MathHelper::MultiplyVector({2, 9, 4}, {2, 3, 0.5f}), engine::Vector3(4, 27, 2));
}

TEST(MultiKeyDictionaryTest, IndexingAddsAnEmptyInnerTable) {
    MultiKeyDictionary<std::string, int, float> table;
    EXPECT_FALSE(table.ContainsKey("a", 1));
    // The lookup above must not have created an inner table for "a"; only indexing does that.
    EXPECT_EQ(table.count("a"), 0u);
    table["a"][1] = 2.5f;
    EXPECT_TRUE(table.ContainsKey("a", 1));
    EXPECT_FALSE(table.ContainsKey("a", 2));
    EXPECT_TRUE(table["b"].empty());
    EXPECT_EQ(table.count("b"), 1u);
}

TEST(LogHelperTest, WritesTheLabelThenEachCoordinate) {
    // The capture has to exist before the call whose entries it collects.
    engine::Log::Capture capture;
    LogHelper::Log(engine::Vector2(1.5f, -2.f), "touch");
    ASSERT_EQ(capture.Entries().size(), 3u);
    EXPECT_EQ(capture.Entries()[0].message, "touch");
    EXPECT_EQ(capture.Entries()[1].message, "x: 1.5");
    EXPECT_EQ(capture.Entries()[2].message, "y: -2");
}

}  // namespace
