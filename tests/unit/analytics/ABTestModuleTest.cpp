/*
 * Drives the A/B module over a real preference store: validation of a test, the weighted draw,
 * storage of the assignment and reading it back. Configure() passes a test to SetUpTest and
 * collects the variant names reported, while the log and the termination handler collect what goes
 * wrong. A module remembers the keys it has registered and the store remembers assignments. Tests
 * therefore use Relaunch() or a new module to forget the former, and delete the key to forget the
 * latter.
 */
#include <map>
#include <optional>

#include "analytics/abtest/ABTestTermination.h"
#include "analytics/abtest/AnalyticABTestModule.h"
#include "engine/core/Random.h"
#include "services/data/JsonDotNetModule.h"
#include "services/data/PrefsDataModule.h"
#include "unit/analytics/AnalyticsFixture.h"

namespace Korvo::test {
namespace {

// Gives an active test with no forced value; the tests change the remaining fields where they need
// to.
ABTestConfig MakeTest(std::string key, std::vector<std::string> variants, std::vector<int> ratios) {
    ABTestConfig c;
    c.KeyName = std::move(key);
    c.IsActive = true;
    c.ListEventsAB = std::move(variants);
    c.ListRandomRatio = std::move(ratios);
    return c;
}

/// The module over a normal store in a fresh preference store; Relaunch() is the next launch.
struct ABTestModuleTest : AnalyticsFixture {
    // The members below are built from the ones above them, so their declaration order matters:
    // construction follows it and destruction runs the other way, module first and store after it.
    JsonDotNetModule json;
    // This is a file of its own, separate from the global store that the base fixture opens.
    std::unique_ptr<engine::PreferenceStore> prefs =
        std::make_unique<engine::PreferenceStore>(dir / "ab.sqlite3");
    std::unique_ptr<PrefsDataModule> data = std::make_unique<PrefsDataModule>(json, *prefs);
    std::unique_ptr<AnalyticABTestModule> ab = std::make_unique<AnalyticABTestModule>(*data);
    std::vector<std::string> reported;
    std::vector<std::string> terminations;

    ABTestModuleTest() {
        engine::Random::InitState(7);
        // Records the reason instead of letting an invalid configuration abort the test process.
        // The handler captures this fixture, so the destructor has to remove it.
        ABTestTermination::SetHandler([this](const std::string& reason) { terminations.push_back(reason); });
    }
    ~ABTestModuleTest() override { ABTestTermination::SetHandler(nullptr); }

    void Configure(const ABTestConfig& config, bool isNewInstall = true, int version = 12) {
        ab->SetUpTest(config, version, isNewInstall, [this](const std::string& s) { reported.push_back(s); });
    }
    // Save comes first because the new store is opened on the same file before the assignment
    // destroys the old one. The module and its data go before the store they were built on. Stored
    // values survive, while registrations and the reported names do not; recorded terminations are
    // kept.
    void Relaunch() {
        prefs->Save();
        ab.reset();
        data.reset();
        prefs = std::make_unique<engine::PreferenceStore>(dir / "ab.sqlite3");
        data = std::make_unique<PrefsDataModule>(json, *prefs);
        ab = std::make_unique<AnalyticABTestModule>(*data);
        reported.clear();
    }
};

TEST_F(ABTestModuleTest, EveryFaultIsLoggedTheTestStaysOutAndADeviceStops) {
    struct Case {
        const char* what;
        ABTestConfig config;
        std::vector<const char*> errors;
    };
    // The key is a single space, so whitespace alone has to count as empty.
    ABTestConfig blankKey = MakeTest(" ", {"a", "b"}, {1, 1});
    ABTestConfig forced = MakeTest("ab_force", {"a", "b"}, {1, 1});
    forced.IsForceValue = true;
    // Two variants have the indices 0 and 1, so 2 is the first value out of range.
    forced.ForceValue = 2;
    // Each case lists all the errors it expects. "ab_many" shows that checking goes on after the
    // first fault: a repeated name, a blank one, three names against two ratios, and a ratio sum
    // of 0 give four errors in one call.
    const Case kCases[] = {
        {"blank key", blankKey, {"AB Key name is empty"}},
        {"duplicate key", MakeTest("ab_taken", {"x", "y"}, {1, 1}), {"AB Duplicate key name"}},
        {"blank variant", MakeTest("ab_blank", {"a", ""}, {1, 1}), {"AB event name is empty:ab_blank"}},
        {"duplicate variant",
         MakeTest("ab_dup", {"a", "b", "a"}, {1, 1, 1}),
         {"AB Duplicate event name:ab_dup"}},
        {"sizes differ",
         MakeTest("ab_size", {"a", "b"}, {1}),
         {"AB Event array and ratio array are not same size:ab_size"}},
        {"no ratios", MakeTest("ab_none", {}, {}), {"AB Sum ratio = 0:ab_none"}},
        {"ratios sum to 0", MakeTest("ab_zero", {"a", "b"}, {0, 0}), {"AB Sum ratio = 0:ab_zero"}},
        {"every check runs",
         MakeTest("ab_many", {"a", "a", " "}, {0, 0}),
         {"AB Duplicate event name:ab_many", "AB event name is empty:ab_many",
          "AB Event array and ratio array are not same size:ab_many", "AB Sum ratio = 0:ab_many"}},
        {"force value out of range", forced, {"AB Force value is not a variant index:ab_force"}},
    };
    // Registers a valid test first, so the "duplicate key" case has something to collide with.
    Configure(MakeTest("ab_taken", {"a", "b"}, {1, 1}));
    // The setting decides what follows the errors: with authoring on they are only logged, with it
    // off the termination handler is called as well.
    for (bool editor : {false, true}) {
        engine::Settings::Set("app.authoring", editor ? "true" : "false");
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.what) + (editor ? " (editor)" : " (device)"));
            log.Clear();
            terminations.clear();
            reported.clear();
            Configure(c.config);
            for (const char* error : c.errors) EXPECT_TRUE(log.Contains(error)) << error;
            // The exact count rules out further errors. It is the same in both modes, so the
            // message about the game stopping must not be logged as an Error.
            EXPECT_EQ(log.Count(engine::LogLevel::Error), int(c.errors.size()));
            EXPECT_TRUE(reported.empty());
            // "ab_taken" is left out because its valid registration from before the loop remains.
            if (c.config.KeyName != "ab_taken") {
                EXPECT_FALSE(ab->GetConfig(c.config.KeyName).has_value());
                EXPECT_EQ(ab->GetValue(c.config.KeyName, -7), -7) << "not registered: the caller's default";
                EXPECT_FALSE(ab->HasValue(c.config.KeyName));
            }
            // Termination comes once per configuration, not once per error; "ab_many" logs four
            // errors and still stops once.
            EXPECT_EQ(terminations.size(), editor ? 0u : 1u);
            if (!editor) {
                EXPECT_TRUE(log.Contains("AB invalid configuration, the game stops")) << "logged first";
            }
        }
    }
}

TEST_F(ABTestModuleTest, AZeroRatioWarnsAndThatVariantIsNeverDrawn) {
    for (int player = 0; player < 20; ++player) {
        SCOPED_TRACE(player);
        Relaunch();
        // The relaunch keeps the stored assignment, so it has to be deleted for a new draw. The
        // generator is not reseeded in this loop, so the twenty players use successive random
        // numbers.
        prefs->DeleteKey("ab_shop");  // a new player each time
        log.Clear();
        Configure(MakeTest("ab_shop", {"shop_v1", "shop_v2"}, {1, 0}));
        EXPECT_TRUE(log.Contains("AB ratio = 0: ab_shop,shop_v2 (warning)"));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        EXPECT_EQ(ab->GetValue("ab_shop", -1), 0);
        EXPECT_EQ(reported, std::vector<std::string>{"shop_v1"});
    }
}

TEST_F(ABTestModuleTest, AssignmentIsStoredWithItsVersionAndNeverRedrawn) {
    const ABTestConfig config = MakeTest("ab_tube", {"tube_v1", "tube_v2", "tube_v3"}, {1, 1, 1});
    Configure(config, true, 42);
    ASSERT_TRUE(ab->HasValue("ab_tube"));
    const int value = data->GetInt("ab_tube", -1);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 3);
    // The version number passed to SetUpTest is stored beside the value, under the key with "Ver"
    // in front.
    EXPECT_EQ(data->GetInt("Verab_tube", 0), 42);
    EXPECT_EQ(reported, std::vector<std::string>{config.ListEventsAB[std::size_t(value)]});
    EXPECT_TRUE(log.Contains("AB Test: ab_tube"));
    EXPECT_TRUE(log.Contains("AB Value: " + std::to_string(value)));
    EXPECT_TRUE(ab->IsActive("ab_tube"));

    for (int launch = 0; launch < 10; ++launch) {
        SCOPED_TRACE(launch);
        Relaunch();
        // A new seed for each launch makes an unwanted redraw likely to give another variant, and
        // the higher version passed below would show if the stored one were overwritten.
        engine::Random::InitState(uint32_t(100 + launch));
        Configure(config, false, 43);
        EXPECT_TRUE(reported.empty()) << "nothing reported without a new assignment";
        EXPECT_EQ(ab->GetValue("ab_tube", -1), value);
        EXPECT_EQ(data->GetInt("Verab_tube", 0), 42) << "the assigning build stays";
    }
}

TEST_F(ABTestModuleTest, EqualRatiosGiveEveryVariantAFairShare) {
    std::map<int, int> seen;
    const int players = 900;
    for (int player = 0; player < players; ++player) {
        prefs->DeleteKey("ab_boss");
        // A new module is needed because the old one would reject the key as a duplicate. The
        // store stays open, which spares 900 players a full relaunch.
        ab = std::make_unique<AnalyticABTestModule>(*data);
        Configure(MakeTest("ab_boss", {"a", "b", "c"}, {1, 1, 1}));
        ++seen[data->GetInt("ab_boss", -1)];
    }
    // A player without an assignment would be counted under -1 and make a fourth entry.
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [value, count] : seen) {
        SCOPED_TRACE(value);
        EXPECT_GE(value, 0);
        // The expected share is 900 / 3 = 300, so counts from 240 to 360 pass. The fixture's fixed
        // seed makes the result repeatable.
        EXPECT_NEAR(count, players / 3, 60) << "a third each";
    }
}

TEST_F(ABTestModuleTest, TheSeededGeneratorRepeatsTheDraw) {
    std::vector<int> first;
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<int> values;
        // Seeding inside the loop starts both passes from the same generator state.
        engine::Random::InitState(99);
        for (int i = 0; i < 12; ++i) values.push_back(AnalyticABTestModule::WeightedPick({1, 2, 0, 3}, 4));
        if (pass == 0) {
            first = values;
        } else {
            EXPECT_EQ(values, first);
        }
        // Index 2 carries the weight 0 in the list above.
        for (int v : values) EXPECT_NE(v, 2) << "a zero weight is skipped";
    }
}

TEST_F(ABTestModuleTest, GetValueReducesStoredValuesModuloTheVariants) {
    struct Case {
        std::optional<int> stored;
        int defaultValue;
        int expected;
    };
    // With three variants a stored 5 reads as 5 % 3 = 2 and a stored 3 wraps to 0. With nothing
    // stored the configured default is reduced in the same way, 4 % 3 = 1. Negative numbers pass
    // through: -3 stays -3, although -3 % 3 would be 0.
    const Case kCases[] = {
        {5, 0, 2}, {-1, 0, -1}, {2, 0, 2}, {3, 0, 0}, {std::nullopt, 4, 1}, {std::nullopt, -3, -3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.expected);
        Relaunch();
        ABTestConfig config = MakeTest("ab_ui", {"a", "b", "c"}, {1, 1, 1});
        config.IsActive = false;  // registered, never assigned
        config.DefaultValue = c.defaultValue;
        // The value of the previous case is still in the file, so it is removed before this case
        // stores its own or leaves the key unset.
        prefs->DeleteKey("ab_ui");
        if (c.stored) data->SetInt("ab_ui", *c.stored);
        Configure(config);
        // The caller's default 9 must not come back, because a registered test uses its own
        // DefaultValue.
        EXPECT_EQ(ab->GetValue("ab_ui", 9), c.expected);
        EXPECT_FALSE(ab->IsActive("ab_ui"));
    }
    EXPECT_EQ(ab->GetValue("ab_unknown", 9), 9);
}

TEST_F(ABTestModuleTest, WhenNoValueIsAssigned) {
    struct Case {
        const char* what;
        bool isActive, onlyNewInstall, isNewInstall, assigned;
    };
    // A value is assigned only when the test is active and, if it is limited to new installs, this
    // is the first launch.
    const Case kCases[] = {
        {"inactive", false, false, true, false},
        {"new-install only, later launch", true, true, false, false},
        {"new-install only, first launch", true, true, true, true},
        {"every launch", true, false, false, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Relaunch();
        prefs->DeleteKey("ab_gift");
        ABTestConfig config = MakeTest("ab_gift", {"a", "b", "c"}, {1, 1, 1});
        config.IsActive = c.isActive;
        config.IsOnlyNewInstall = c.onlyNewInstall;
        config.DefaultValue = 4;
        Configure(config, c.isNewInstall);
        EXPECT_EQ(ab->HasValue("ab_gift"), c.assigned);
        EXPECT_TRUE(ab->GetConfig("ab_gift").has_value()) << "registered either way";
        if (!c.assigned) {
            EXPECT_EQ(ab->GetValue("ab_gift", -1), 1) << "DefaultValue 4 over three variants";
        }
    }
}

TEST_F(ABTestModuleTest, AForcedValueIsStoredReportedAndRead) {
    ABTestConfig config = MakeTest("ab_forced", {"a", "b", "c"}, {1, 1, 1});
    config.IsForceValue = true;
    config.ForceValue = 2;
    Configure(config);
    EXPECT_EQ(data->GetInt("ab_forced", -1), 2);
    EXPECT_EQ(reported, std::vector<std::string>{"c"});
    // Puts a different valid index into the store, so the read below can give 2 only from the
    // configuration.
    data->SetInt("ab_forced", 0);
    EXPECT_EQ(ab->GetValue("ab_forced", -1), 2) << "the force wins over the store";
}

TEST_F(ABTestModuleTest, TheDefaultTerminationAborts) {
    // Clearing the handler brings back the default behaviour. EXPECT_DEATH runs its block in a
    // child process, so the log is not switched off for the tests that follow.
    ABTestTermination::SetHandler(nullptr);
    // Even with the developer switch silencing the log, the reason reaches stderr.
    EXPECT_DEATH(
        {
            engine::Log::SetEnabled(false);
            ABTestTermination::Terminate("bad test");
        },
        "the game stops: bad test");
}

}  // namespace
}  // namespace Korvo::test
