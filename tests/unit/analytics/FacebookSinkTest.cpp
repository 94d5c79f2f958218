/*
 * Exercises the Facebook sink against an SDK whose calls are read back from a JSON-lines log.
 * Events pushed before the SDK is initialised stay in the sink, and the next push after
 * initialisation sends them ahead of itself. Push and Initialize are separate so that a test
 * decides on which side of initialisation an event falls.
 */
#include "analytics/sinks/FBAnalyticEvent.h"
#include "engine/sdk/FacebookSdk.h"
#include "unit/analytics/AnalyticsFixture.h"

namespace Korvo::test {
namespace {

constexpr const char* FILE = "analytics-facebook.jsonl";

struct FacebookSinkTest : AnalyticsFixture {
    engine::FacebookSdk sdk;
    FBAnalyticEvent sink{sdk};

    void Push(const std::string& name, AnalyticParams params = {}, float value = 1) {
        sink.PushCachedEvents();
        sink.PushEvent(name, value, std::make_shared<AnalyticParams>(std::move(params)));
    }
    void Initialize() {
        engine::FacebookSettings settings;
        settings.appId = "1000000000000001";
        sdk.Initialize(settings, nullptr);
        // No callback is passed, so completion is seen by polling; a push made earlier could still
        // be cached.
        WaitFor([this] { return sdk.IsInitialized(); });
    }
};

TEST_F(FacebookSinkTest, EventsCachedBeforeInitialisationGoOutInOrderBeforeTheNext) {
    Push("play_level", {{"level", 1}});
    Push("game_over", {{"level", 2}, {"time", 31}});
    EXPECT_EQ(sink.CachedCount(), 2u);
    EXPECT_TRUE(log.Contains("Push Facebook Event Failed: play_level"));

    Initialize();
    Push("click_btn_shop", {{"level", 2}, {"boss", false}, {"skin", std::string("red")}}, 3);
    EXPECT_TRUE(log.Contains("Push Facebook CachedEvents: 2"));
    EXPECT_EQ(Names(FILE, "logAppEvent"),
              (std::vector<std::string>{"play_level", "game_over", "click_btn_shop"}));

    const auto last = Calls(FILE, "logAppEvent").back();
    EXPECT_EQ(last["valueToSum"], 3.0);
    // The bool arrives as the text "false", while the int stays a number.
    EXPECT_EQ(last["parameters"], (nlohmann::json{{"boss", "false"}, {"level", 2}, {"skin", "red"}}));
    EXPECT_TRUE(log.Contains("Push Facebook Event: click_btn_shop, 3"));
    EXPECT_EQ(sink.CachedCount(), 0u);
}

TEST_F(FacebookSinkTest, ADisabledSinkNeitherSendsNorCaches) {
    sink.SetIsDisable(true);
    Push("play_level");
    EXPECT_EQ(sink.CachedCount(), 0u);
    Initialize();
    sink.SetIsDisable(false);
    // Flushing after re-enabling shows that the event was dropped, not held back.
    sink.PushCachedEvents();
    EXPECT_TRUE(Calls(FILE, "logAppEvent").empty());
}

}  // namespace
}  // namespace Korvo::test
