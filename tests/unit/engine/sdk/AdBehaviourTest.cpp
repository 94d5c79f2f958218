/*
 * Checks how advert behaviour values are parsed from text, both one field at a time and from the
 * global settings. Set answers an optional error, so an empty result means the value was taken.
 * FromSettings does not fail on a bad value: it logs it and keeps the default.
 */
#include "engine/sdk/AdBehaviour.h"

#include <gtest/gtest.h>

#include "engine/time/Log.h"
#include "engine/time/Settings.h"

using namespace engine;

namespace {

TEST(AdBehaviourTest, SteeringAcceptsValidValuesAndNamesTheBadOnes) {
    struct Case {
        const char* field;
        const char* value;
        bool accepted;
    };
    const Case CASES[] = {
        {"fill", "0.25", true},       {"fill", "1.5", false},  // a chance above 1
        {"fill", "half", false},      {"latency", "0.01", true},
        {"latency", "-1", false},  // time does not run backwards
        {"errorCode", "-5001", true}, {"errorCode", "2.5", false},
        {"reward", "close", true},    {"reward", "skip", false},
        {"duration", "30", true},     {"consent", "applies", true},
        {"consent", "maybe", false},  {"initDelay", "0", true},
        {"tablet", "yes", true},      {"tablet", "sometimes", false},
        {"volume", "1", false},  // no such field
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.value);
        AdBehaviour b;
        // A copy taken before the call, to show that a rejected value leaves these fields as they
        // were.
        const AdBehaviour before = b;
        auto error = b.Set(c.field, c.value);
        EXPECT_EQ(!error.has_value(), c.accepted);
        if (error) {
            // The message must name the field, even an unknown one such as "volume".
            EXPECT_NE(error->find(c.field), std::string::npos) << *error;
            EXPECT_EQ(b.fill, before.fill);
            EXPECT_EQ(b.latency, before.latency);
            EXPECT_EQ(b.reward, before.reward);
            EXPECT_EQ(b.consent, before.consent);
            EXPECT_EQ(b.tablet, before.tablet);
        }
    }
    // Acceptance alone does not show which enum value was stored, so two words are followed
    // through to the field.
    AdBehaviour b;
    ASSERT_FALSE(b.Set("reward", "fail").has_value());
    EXPECT_EQ(b.reward, RewardOutcome::Fail);
    ASSERT_FALSE(b.Set("consent", "unknown").has_value());
    EXPECT_EQ(b.consent, ConsentDialogState::Unknown);
}

TEST(AdBehaviourTest, ReadsTheSettingsAndKeepsDefaultsForBadValues) {
    Settings::Clear();
    Settings::Set("ads.fill", "0.5");
    Settings::Set("ads.latency", "2");
    Settings::Set("ads.reward", "sideways");
    Settings::Set("app.headless", "true");
    // The largest 64-bit unsigned value, which parsing through a signed integer or a double would
    // not preserve.
    Settings::Set("app.seed", "18446744073709551615");
    Log::Capture capture;
    AdBehaviour b = AdBehaviour::FromSettings();
    // Cleared before the checks, so the global settings do not leak into other tests.
    Settings::Clear();

    EXPECT_EQ(b.fill, 0.5);
    EXPECT_EQ(b.latency, 2.0);
    EXPECT_EQ(b.reward, RewardOutcome::Watch);
    EXPECT_TRUE(b.headless);
    EXPECT_EQ(b.seed, 18446744073709551615ull);
    EXPECT_TRUE(capture.Contains("sideways"));
}

}  // namespace
