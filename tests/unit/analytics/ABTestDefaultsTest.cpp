/*
 * Checks the helper that gives an A/B test equal weights and consecutively numbered variant names,
 * first on a configuration in memory and then on a JSON file. The first variant supplies both the
 * prefix and the starting number, so a name without a usable number has to fail and leave the
 * configuration as it was. The file tests add that only the named entry is rewritten.
 */
#include <fstream>

#include "analytics/abtest/ABTestDefaults.h"
#include "unit/analytics/AnalyticsFixture.h"

namespace Korvo::test {
namespace {

TEST(ABTestDefaultsTest, EqualWeightsAndVariantsNumberedOnFromTheFirst) {
    ABTestConfig config;
    config.KeyName = "K";
    // Numbering goes on from the first name, not from 1: "K_v3" stays and the next two become
    // "K_v4" and "K_v5", whatever they were called before.
    config.ListEventsAB = {"K_v3", "old", "older"};
    config.ListRandomRatio = {5, 0, 2};
    ASSERT_TRUE(SetDefaultRatioAndAB(config));
    EXPECT_EQ(config.ListRandomRatio, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(config.ListEventsAB, (std::vector<std::string>{"K_v3", "K_v4", "K_v5"}));
}

TEST(ABTestDefaultsTest, AFirstVariantWithoutANumberChangesNothing) {
    // The four names fail in different ways: no suffix, no digits, a letter in place of the
    // digits, and a letter after a valid digit.
    for (const char* first : {"K", "K_v", "K_vx", "K_v3x"}) {
        SCOPED_TRACE(first);
        ABTestConfig config;
        config.KeyName = "K";
        config.ListEventsAB = {first, "b"};
        config.ListRandomRatio = {2, 3};
        const engine::Status done = SetDefaultRatioAndAB(config);
        EXPECT_FALSE(done);
        EXPECT_NE(done.Error().find(first), std::string::npos) << done.Error();
        // The weights must be untouched as well, so the name has to be checked before anything is
        // written.
        EXPECT_EQ(config.ListRandomRatio, (std::vector<int>{2, 3}));
        EXPECT_EQ(config.ListEventsAB[1], "b");
    }
}

using ABTestDefaultsFileTest = AnalyticsFixture;

TEST_F(ABTestDefaultsFileTest, RewritesOnlyTheNamedTestOfAServicesConfiguration) {
    const auto file = dir / "services.json";
    // This entry could be rewritten too: its names would become x_v1 and x_v2 and its weights 1
    // and 1, so a change to the wrong test would show.
    const nlohmann::ordered_json other = {
        {"KeyName", "ab_other"}, {"ListEventsAB", {"x_v1", "y"}}, {"ListRandomRatio", {4, 4}}};
    nlohmann::ordered_json root = {{"bundleVersion", 3},
                                   {"abTestConfigs",
                                    {other,
                                     {{"KeyName", "ab_tube"},
                                      {"IsActive", true},
                                      {"IsOnlyNewInstall", false},
                                      {"IsOverride", false},
                                      {"ListEventsAB", {"ab_tube_v1", "a", "b"}},
                                      {"ListRandomRatio", {3, 0, 1}},
                                      {"DefaultValue", 0},
                                      {"IsForceValue", false},
                                      {"ForceValue", 0}}}},
                                   {"IsNoAds", false}};
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the helper opens the file.
    std::ofstream(file) << root.dump(2);

    ASSERT_TRUE(SetDefaultRatioAndABInFile(file, "ab_tube"));
    std::ifstream in(file);
    const nlohmann::ordered_json written = nlohmann::ordered_json::parse(in);
    // Applies the expected edit to the original document. ordered_json compares members in
    // sequence, so the equality also fails if the rewrite reorders them.
    root["abTestConfigs"][1]["ListEventsAB"] = {"ab_tube_v1", "ab_tube_v2", "ab_tube_v3"};
    root["abTestConfigs"][1]["ListRandomRatio"] = {1, 1, 1};
    EXPECT_EQ(written, root) << "the other test and the member order are kept";

    const engine::Status missing = SetDefaultRatioAndABInFile(file, "ab_gone");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.Error().find("ab_gone"), std::string::npos);
    EXPECT_FALSE(SetDefaultRatioAndABInFile(dir / "none.json", "ab_tube"));
}

}  // namespace
}  // namespace Korvo::test
