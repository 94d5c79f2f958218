/*
 * Drives the Firebase sink through its two conditions, the SDK's own availability and the
 * readiness reported by a set-up service that the test controls. While that service is not ready,
 * events queue in order and user properties are kept by name; a flush once it is ready sends both.
 * Results are read from the recorded SDK calls and from the text log.
 */
#include <cstdint>

#include "analytics/sinks/FirebaseAnalyticModule.h"
#include "engine/sdk/FirebaseAnalytics.h"
#include "services/support/ISetUpSdkService.h"
#include "unit/analytics/AnalyticsFixture.h"

namespace Korvo::test {
namespace {

/// The Firebase set-up as the sink sees it: ready when the test says so.
struct SwitchableSetUp : ISetUpSdkService {
    // Both GetState and IsReady derive from this flag, so the two cannot disagree. Init never
    // calls its callback, which means a change is seen only when the sink asks.
    bool ready = false;
    void Init(std::function<void(bool)>) override {}
    SdkState GetState() override { return ready ? SdkState::Initialized : SdkState::Initializing; }
    bool IsReady() override { return ready; }
};

constexpr const char* FILE = "analytics-firebase.jsonl";

struct FirebaseSinkTest : AnalyticsFixture {
    engine::FirebaseAnalytics sdk;
    SwitchableSetUp setUp;
    FirebaseAnalyticModule sink{setUp, sdk};

    FirebaseSinkTest() {
        sdk.CheckAndFixDependencies(nullptr);
        // The SDK is available before any test body runs, so what a test holds back depends on
        // setUp.ready alone. The check also leaves one record in the log file, which the
        // disabled-sink test counts.
        WaitFor([this] { return sdk.IsAvailable(); });
    }
    /// What the services controller does for every push: flush the caches first.
    void Push(const std::string& name, AnalyticParams params = {}, float value = 1) {
        sink.PushCachedEvents();
        sink.PushEvent(name, value, std::make_shared<AnalyticParams>(std::move(params)));
    }
};

TEST_F(FirebaseSinkTest, NamesAndParametersBecomeWhatFirebaseTakes) {
    setUp.ready = true;
    Push("level-won bonus",
         {{"count", 3},
          {"ratio", 0.5f},
          {"big", std::int64_t(1) << 40},
          {"precise", 2.25},
          {"skin", std::string("red")},
          {"boss", true}},
         2.5f);

    const auto events = Calls(FILE, "logEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "level_won_bonus");
    // The "value" entry is the 2.5 given as the third argument of Push, not one of the parameters.
    // The fractions used are exact in binary, so comparing float and double with == holds.
    const nlohmann::json expected = {{"value", 2.5},    {"big", 1099511627776}, {"count", 3},
                                     {"precise", 2.25}, {"ratio", 0.5},         {"skin", "red"}};
    EXPECT_EQ(events[0]["parameters"], expected) << "the bool is left out";
    EXPECT_TRUE(events[0]["parameters"]["count"].is_number_integer());
    EXPECT_TRUE(events[0]["parameters"]["ratio"].is_number_float());
    EXPECT_TRUE(log.Contains("Push Firebase Event: level-won bonus, 2.5"))
        << "the log shows the name as pushed";
    EXPECT_TRUE(log.Contains("Firebase param boss: bool"));
    EXPECT_TRUE(log.Contains("Firebase param count: int"));
}

TEST_F(FirebaseSinkTest, EventsBeforeFirebaseIsReadyGoOutFirstAndInOrder) {
    for (const char* name : {"first", "second", "third"}) Push(name);
    EXPECT_TRUE(Calls(FILE, "logEvent").empty());
    EXPECT_EQ(sink.CachedCount(), 3u);
    EXPECT_TRUE(log.Contains("Push Firebase Event Failed: second"));

    setUp.ready = true;
    Push("fourth");
    EXPECT_EQ(Names(FILE, "logEvent"), (std::vector<std::string>{"first", "second", "third", "fourth"}));
    EXPECT_TRUE(log.Contains("Push Firebase Cached Events: 3"));
    EXPECT_EQ(sink.CachedCount(), 0u);
}

TEST_F(FirebaseSinkTest, FlushWhileNotReadyKeepsTheCache) {
    Push("first");
    // skip
    Push("second");  // the flush before it re-queues "first"
    EXPECT_EQ(sink.CachedCount(), 2u);
    setUp.ready = true;
    sink.PushCachedEvents();
    EXPECT_EQ(Names(FILE, "logEvent"), (std::vector<std::string>{"first", "second"}));
}

TEST_F(FirebaseSinkTest, UserPropertiesWaitUntilReadyAndTheLastValueWins) {
    sink.SetUserProperty("AB_Version", "tube_v1");
    sink.SetUserProperty("AB_Version", "tube_v2");
    sink.SetUserProperty("shape", "animals");
    EXPECT_TRUE(Calls(FILE, "setUserProperty").empty());
    // Three calls leave two entries, because the second AB_Version replaces the first instead of
    // queueing behind it.
    EXPECT_EQ(sink.CachedPropertyCount(), 2u);

    sink.PushCachedEvents();
    EXPECT_EQ(sink.CachedPropertyCount(), 2u) << "still not ready: kept";

    setUp.ready = true;
    sink.PushCachedEvents();
    const auto set = Calls(FILE, "setUserProperty");
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[0]["name"], "AB_Version");
    EXPECT_EQ(set[0]["value"], "tube_v2");
    EXPECT_EQ(set[1]["name"], "shape");
    EXPECT_TRUE(log.Contains("Set Firebase Cached Property: 2"));

    sink.SetUserProperty("shape", "plain");
    // Two calls came from the flush, and this one makes three without another flush.
    EXPECT_EQ(Calls(FILE, "setUserProperty").size(), 3u) << "once ready, set at once";
}

TEST_F(FirebaseSinkTest, ADisabledSinkDropsEverything) {
    setUp.ready = true;
    sink.SetIsDisable(true);
    // Readiness is on here, so the missing calls can only be due to the disabled flag.
    Push("dropped");
    sink.SetUserProperty("AB_Version", "x");
    EXPECT_EQ(Records(FILE).size(), 1u) << "only the dependency check";
    EXPECT_EQ(sink.CachedCount() + sink.CachedPropertyCount(), 0u);
}

}  // namespace
}  // namespace Korvo::test
