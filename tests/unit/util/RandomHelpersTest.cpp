/*
 * Tests the random helpers by seeding them and drawing many times: the set of results shows which
 * values can come up, the frequencies show the weights, and repeated seeds show which sequences
 * repeat. The fixture seeds the shared generator before each test, so a result does not depend on
 * which tests ran earlier. Several tests also fix how the seeded, shared and per-instance draws
 * affect one another.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "util/MathHelper.h"
#include "util/RandomHelper.h"
#include "util/RandomPro.h"
#include "util/RandomUtils.h"

using namespace Korvo;

namespace {

constexpr int DRAWS = 2000;

struct RandomHelpersTest : ::testing::Test {
    void SetUp() override { MathHelper::SetRandomSeed(1234); }
};

TEST_F(RandomHelpersTest, RatioPicksSkipNonPositiveEntriesAndFallBackToUniform) {
    struct Case {
        const char* what;
        std::vector<int> ratio;
        int itemLength;
        std::set<int> allowed;
    };
    const Case kCases[] = {
        {"all zero falls back to a uniform index", {0, 0, 0}, 3, {0, 1, 2}},
        {"a zero entry never wins", {5, 0, 5}, 3, {0, 2}},
        {"a negative entry never wins", {-4, 3}, 2, {1}},
        {"no ratio: uniform over itemLength", {}, 4, {0, 1, 2, 3}},
        {"one positive entry always wins", {0, 0, 7}, 3, {2}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::set<int> seen;
        for (int i = 0; i < DRAWS; ++i)
            seen.insert(MathHelper::GetRandomIndexByRatioList(c.ratio, c.itemLength));
        EXPECT_EQ(seen, c.allowed) << "every allowed index turns up, nothing else";
    }
    // The same rule holds for float weights: one positive entry takes every draw, even though the
    // weights do not add up to 1.
    std::set<int> seen;
    for (int i = 0; i < DRAWS; ++i)
        seen.insert(MathHelper::GetRandomIndexByRatioList(std::vector<float>{0.5f, 0.f, 0.f}, 3));
    EXPECT_EQ(seen, (std::set<int>{0}));
}

TEST_F(RandomHelpersTest, RatioPicksFollowTheWeights) {
    int hits[2] = {0, 0};
    for (int i = 0; i < DRAWS; ++i) ++hits[MathHelper::GetRandomIndexByRatioList(std::vector<int>{1, 3}, 2)];
    // Weights 1 and 3 give index 1 a share of 3/4; over 2000 draws the standard deviation is about
    // 0.01, so 0.05 is a wide margin.
    EXPECT_NEAR(double(hits[1]) / DRAWS, 0.75, 0.05);
}

TEST_F(RandomHelpersTest, WeightRandomCases) {
    // An empty list also yields 0, so a caller cannot tell it from a pick of the first entry.
    EXPECT_EQ(RandomUtils::WeightRandom({}), 0) << "empty list";
    std::set<int> seen;
    for (int i = 0; i < DRAWS; ++i) seen.insert(RandomUtils::WeightRandom({0.f, 1.f}));
    EXPECT_EQ(seen, (std::set<int>{1})) << "a zero weight wins only on a draw equal to the total";
    for (int i = 0; i < DRAWS; ++i) seen.insert(RandomUtils::WeightRandom({1.f, 1.f, 0.f}));
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST_F(RandomHelpersTest, UnusedIndexPicks) {
    std::set<int> seen;
    // The list holds the indices already used: out of 0 to 3, taking away 0 and 2 leaves 1 and 3.
    for (int i = 0; i < DRAWS; ++i) seen.insert(MathHelper::GetRandomIndexByList({0, 2}, 4));
    EXPECT_EQ(seen, (std::set<int>{1, 3}));
    // With every index used there is nothing to pick, and the helper throws instead of returning a
    // marker value.
    EXPECT_THROW(MathHelper::GetRandomIndexByList({0, 1}, 2), std::out_of_range);
}

TEST_F(RandomHelpersTest, SharedRangesAndSeededDraws) {
    const int first = RandomHelper::RangeWithSeed(7, 10, 30);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(RandomHelper::RangeWithSeed(7, 10, 30), first);
        RandomHelper::Range(0, 100);  // the shared generator does not disturb a seeded draw
    }
    for (int seed = 0; seed < DRAWS; ++seed) {
        const int v = RandomHelper::RangeWithSeed(seed, 10, 30);
        ASSERT_GE(v, 10);
        ASSERT_LT(v, 30);
    }
    // An empty range returns its minimum.
    EXPECT_EQ(RandomHelper::Range(5, 5), 5);
    std::set<int> ints;
    for (int i = 0; i < DRAWS; ++i) ints.insert(RandomHelper::Range(0, 3));
    EXPECT_EQ(ints, (std::set<int>{0, 1, 2})) << "max is excluded";

    // The helper accepts this local type, so it needs no more than min and max members. With x and
    // y equal at both ends, only z can vary.
    struct Box {
        engine::Vector3 min, max;
    } box{{0, 1, 2}, {0, 1, 3}};
    const engine::Vector3 p = RandomHelper::RandomPointInBounds(box);
    EXPECT_EQ(p.x, 0.f);
    EXPECT_EQ(p.y, 1.f);
    EXPECT_GE(p.z, 2.f);
    EXPECT_LE(p.z, 3.f);
}

TEST_F(RandomHelpersTest, AFixedSeedRepeatsTheSharedSequence) {
    std::vector<int> a, b;
    MathHelper::SetRandomSeed(99);
    for (int i = 0; i < 20; ++i) a.push_back(RandomHelper::Range(0, 1000));
    MathHelper::SetRandomSeed(99);
    for (int i = 0; i < 20; ++i) b.push_back(RandomHelper::Range(0, 1000));
    EXPECT_EQ(a, b);
}

TEST_F(RandomHelpersTest, ShufflesKeepTheElementsAndRepeatWithTheirSeed) {
    std::vector<int> one{42};
    RandomUtils::Shuffle(one);
    EXPECT_EQ(one, (std::vector<int>{42}));

    std::vector<int> base(20);
    // The elements are in ascending order, so sorting a shuffled copy must give base again.
    for (int i = 0; i < 20; ++i) base[size_t(i)] = i;
    std::vector<int> a = base, b = base;
    EXPECT_EQ(RandomUtils::SampleWithSeed(base, 5), RandomUtils::SampleWithSeed(base, 5));
    // This call is made for its side effect: it puts the generator that Shuffle uses into a known
    // state. Repeating it before the second shuffle is what makes a and b equal.
    RandomUtils::SampleWithSeed(base, 5);
    RandomUtils::Shuffle(a);
    RandomUtils::SampleWithSeed(base, 5);
    RandomUtils::Shuffle(b);
    EXPECT_EQ(a, b) << "shuffles continue from the seeded generator";
    // A shuffle could return the original order, but for 20 elements that is one chance in 20
    // factorial.
    EXPECT_NE(a, base);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, base);

    // Two instances with the same seed must shuffle alike, each from its own state.
    RandomPro p1(11), p2(11);
    std::vector<int> c = base, d = base;
    p1.Shuffle(c);
    p2.Shuffle(d);
    EXPECT_EQ(c, d);
    for (int i = 0; i < DRAWS; ++i) {
        const float f = p1.Range(2.f, 4.f);
        ASSERT_GE(f, 2.f);
        ASSERT_LT(f, 4.f) << "the instance float range excludes max";
    }
    EXPECT_EQ(p1.Range(3, 3), 3);
    EXPECT_THROW(RandomUtils::Sample(std::vector<int>{}), std::out_of_range);
}

TEST_F(RandomHelpersTest, UnseededGeneratorsFollowTheSharedSeed) {
    // A generator made without a seed takes its start from the shared one, so the shared seed has
    // to be set again before each construction.
    MathHelper::SetRandomSeed(5);
    RandomPro a;
    MathHelper::SetRandomSeed(5);
    RandomPro b;
    EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

}  // namespace
