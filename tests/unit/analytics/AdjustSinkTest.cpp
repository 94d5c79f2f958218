#include "analytics/sinks/AdjustAnalyticModule.h"
#include "engine/sdk/AdjustSdk.h"
#include "unit/analytics/AnalyticsFixture.h"

namespace Korvo::test {
namespace {

constexpr const char* FILE = "analytics-adjust.jsonl";
constexpr const char* ANDROID_TOKEN = "androidtoken";
constexpr const char* IOS_TOKEN = "iostoken0001";

using AdjustSinkTest = AnalyticsFixture;

TEST_F(AdjustSinkTest, StartsWithThePlatformsTokenInTheEnvironmentThePreferenceAsks) {
    struct Case {
        const char* platform;
        int sandboxPref;  ///< < 0: not set
        const char* token;
        const char* environment;
    };
    // Only a stored 1 selects the sandbox; 0, an unset preference and 2 all give production. Only
    // "android" gets the Android token, so "linux" falls to the iOS one.
    const Case kCases[] = {
        {"android", 1, ANDROID_TOKEN, "sandbox"},
        {"ios", 0, IOS_TOKEN, "production"},
        {"linux", -1, IOS_TOKEN, "production"},
        {"linux", 2, IOS_TOKEN, "production"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.platform) + " " + std::to_string(c.sandboxPref));
        // Removes the records of the previous case, so that exactly one start call can be expected
        // below.
        std::filesystem::remove(dir / FILE);
        engine::Settings::Set("app.platform", c.platform);
        auto& prefs = engine::PreferenceStore::Instance();
        prefs.DeleteKey(AdjustAnalyticModule::ADJUST_SANDBOX);
        if (c.sandboxPref >= 0) prefs.SetInt(AdjustAnalyticModule::ADJUST_SANDBOX, c.sandboxPref);
        log.Clear();

        AdjustAnalyticModule sink(ANDROID_TOKEN, IOS_TOKEN);
        EXPECT_TRUE(sink.Sdk().IsStarted());
        const auto start = Calls(FILE, "start");
        ASSERT_EQ(start.size(), 1u);
        EXPECT_EQ(start[0]["appToken"], c.token);
        EXPECT_EQ(start[0]["environment"], c.environment);
        EXPECT_EQ(start[0]["logLevel"], "suppress");
        EXPECT_EQ(start[0]["sendInBackground"], false);
        EXPECT_EQ(start[0]["eventBuffering"], false);
        EXPECT_EQ(start[0]["launchDeferredDeeplink"], false);
        EXPECT_TRUE(log.Contains(std::string("Adjust AppID: ") + c.token));
        EXPECT_TRUE(log.Contains("Adjust Version:" + engine::AdjustSdk::SdkVersion()));
    }
}

TEST_F(AdjustSinkTest, ABlankTokenIsLoggedAsNullAndTheSdkStaysStopped) {
    // The blank token is in the second position, the one used when the platform is not "android".
    // Two spaces count as no token.
    AdjustAnalyticModule sink(ANDROID_TOKEN, "  ");
    EXPECT_TRUE(log.Contains("Adjust AppID: null"));
    EXPECT_FALSE(sink.Sdk().IsStarted());
}

TEST_F(AdjustSinkTest, TracksOnlyMappedEventsWithRevenueForTheRevenueList) {
    AdjustAnalyticModule sink(ANDROID_TOKEN, IOS_TOKEN);
    auto params = std::make_shared<AnalyticParams>(AnalyticParams{{"level", 3}});
    // Pushed before DictEvent is set, so a sink without a map has to ignore the event rather than
    // fail.
    sink.PushEvent("play_level", 1, params);  // no map at all
    sink.DictEvent =
        std::map<std::string, std::string>{{"show_full_ad", "abc123"}, {"show_reward_ad", "def456"}};
    sink.SetListEventRev({"show_reward_ad"});
    sink.PushEvent("play_level", 1, params);  // not mapped
    sink.PushEvent("show_full_ad", 1, params);
    sink.PushEvent("show_reward_ad", 0.25f, params);

    const auto tracked = Calls(FILE, "trackEvent");
    ASSERT_EQ(tracked.size(), 2u);
    // The time varies from run to run and is therefore copied from the record itself. Comparing
    // the whole object shows that neither the parameters nor the value 1 were sent for an event
    // outside the revenue list.
    EXPECT_EQ(tracked[0], (nlohmann::json{{"time", tracked[0]["time"]},
                                          {"sdk", "adjust"},
                                          {"call", "trackEvent"},
                                          {"eventToken", "abc123"}}))
        << "parameters never go to Adjust";
    EXPECT_EQ(tracked[1]["eventToken"], "def456");
    // 0.25 is exact in binary, so the float passed in equals the double read from JSON without a
    // tolerance.
    EXPECT_EQ(tracked[1]["revenue"], 0.25);
    EXPECT_EQ(tracked[1]["currency"], "USD");
    EXPECT_TRUE(log.Contains("Push Adjust Event:show_full_ad__abc123"));
    EXPECT_TRUE(log.Contains("Push Adjust Event:show_reward_ad__def456__Rev:0.25"));
    EXPECT_FALSE(log.Contains("Push Adjust Event:play_level"));

    sink.SetIsDisable(true);
    sink.PushEvent("show_full_ad", 1, params);
    // The event is mapped and was tracked before, so only the disabled state can keep the count at
    // two.
    EXPECT_EQ(Calls(FILE, "trackEvent").size(), 2u);
}

}  // namespace
}  // namespace Korvo::test
