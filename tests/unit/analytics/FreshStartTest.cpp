/*
 * Plays a first session from launch to game over with the project's own services configuration,
 * then checks what each SDK log received. Events are pushed before the SDKs answer, so the run
 * covers caching, flushing, standard parameters and the A/B report together. The same scene is
 * then relaunched on the saved data to show what persists. A second test switches analytics off
 * and expects the logging sink alone to hear the events.
 */
#include "analytics/events/TrackingEvents.h"
#include "analytics/sinks/FBAnalyticEvent.h"
#include "analytics/sinks/FirebaseAnalyticModule.h"
#include "framework/EventList.h"
#include "game/profile/PlayerSecret.h"
#include "unit/analytics/ServicesWorld.h"

namespace Korvo::test {
namespace {

// A load failure is reported by EXPECT and an empty configuration returned, since ASSERT cannot be
// used in a function that returns a value. The caller then goes on with the defaults.
ServicesConfig AuthoredConfig() {
    auto config = ServicesConfig::Load(std::string(PLUMBIX_SOURCE_DIR) + "/assets/config/services.json");
    EXPECT_TRUE(config) << config.Error();
    return config ? *config : ServicesConfig{};
}

struct FreshStartTest : ServicesWorld {
    // Searches the names collected since the last launch. Nothing is removed from that list in
    // between, so once true it stays true until the scene is torn down.
    bool Heard(const std::string& name) const {
        return std::find(heard->heard.begin(), heard->heard.end(), name) != heard->heard.end();
    }
    /// The first level is built as the game does it, before the SDKs have answered.
    void PlayFirstLevel() {
        Pool::Get<PlayerSecret>()->level = 1;
        services->PushEvent(TrackingEvent::PlayLevelFirstTime());
        services->PushEvent(TrackingEvent::PlayLevel());
    }
    /// The variant the A/B report named, and every pushed event with its parameters.
    void ExpectFirstEvents(const std::string& file, const std::string& call, const char* paramsKey,
                           const std::string& variant) {
        SCOPED_TRACE(file);
        const auto events = Calls(file, call);
        const std::vector<std::string> names = Names(file, call);
        // A fatal check, because params(0) to params(3) index the events and need all four to be
        // there.
        ASSERT_EQ(names, (std::vector<std::string>{"ab_20240528", "play_level_first_time", "play_level",
                                                   "game_over"}));
        const nlohmann::json base = {{"count", 1}, {"Dx", 1}, {"Dy", 1}};
        // Works on a copy of base, so one expectation does not leak into the next. For example,
        // adding level 1 gives count 1, Dx 1, Dy 1 and level 1.
        auto with = [&base](nlohmann::json extra) {
            nlohmann::json p = base;
            p.update(extra);
            return p;
        };
        auto params = [&](std::size_t i) {
            nlohmann::json p = events[i][paramsKey];
            // Erasing a key that is absent does nothing, so the same helper serves both SDK logs.
            p.erase("value");  // Firebase's own value parameter
            return p;
        };
        EXPECT_EQ(params(0), with({{"version", variant}}));
        EXPECT_EQ(params(1), with({{"level", 1}}));
        EXPECT_EQ(params(2), with({{"level", 1}}));
        // The level is 2 because the test raises it before pushing GameOver; the two play events
        // before it still show 1.
        EXPECT_EQ(params(3), with({{"level", 2}, {"time", 0}}));
    }
};

TEST_F(FreshStartTest, TheFirstEventsReachEverySdkLogWithTheirStandardParameters) {
    const ServicesConfig config = AuthoredConfig();
    ASSERT_FALSE(config.abTestConfigs.empty()) << "the authored services configuration carries an A/B test";
    ASSERT_EQ(config.abTestConfigs.back().KeyName, "ab_20240528");
    Launch(config);
    ASSERT_EQ(services->Analytics().size(), 3u);
    EXPECT_NE(dynamic_cast<FBAnalyticEvent*>(services->Analytics()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<FirebaseAnalyticModule*>(services->Analytics()[1].get()), nullptr);
    PlayFirstLevel();

    // Both SDKs must have answered before GameOver is pushed, since that push is what sends the
    // cached events out ahead of itself.
    StepUntil([this] {
        return Heard(EventList::Service::FACEBOOK_LOADED) && Heard(EventList::Service::FIREBASE_LOADED);
    });
    Pool::Get<PlayerSecret>()->level = 2;  // won
    services->PushEvent(TrackingEvent::GameOver());

    const int value = services->ABTest()->GetValue("ab_20240528", -1);
    // The -1 fallback stands for no assigned variant, and it has to be ruled out before the value
    // is used as an index.
    ASSERT_GE(value, 0);
    const std::string variant = config.abTestConfigs.back().ListEventsAB[std::size_t(value)];
    EXPECT_EQ(abTest->CurrentValue(), value);
    EXPECT_FALSE(services->ABTest()->HasValue("ab_20201216")) << "an inactive test is not assigned";

    ExpectFirstEvents("analytics-firebase.jsonl", "logEvent", "parameters", variant);
    ExpectFirstEvents("analytics-facebook.jsonl", "logAppEvent", "parameters", variant);
    const auto properties = Calls("analytics-firebase.jsonl", "setUserProperty");
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties[0]["name"], "AB_Version");
    EXPECT_EQ(properties[0]["value"], variant);
    EXPECT_EQ(Calls("analytics-adjust.jsonl", "start").size(), 1u);
    EXPECT_TRUE(Calls("analytics-adjust.jsonl", "trackEvent").empty()) << "no Adjust event is mapped";

    // The next launch keeps the variant and reports nothing new.
    Relaunch(config);
    EXPECT_EQ(services->ABTest()->GetValue("ab_20240528", -1), value);
    StepUntil([this] { return Heard(EventList::Service::FIREBASE_LOADED); });
    services->PushEvent(TrackingEvent::PlayLevel());
    const auto events = Calls("analytics-firebase.jsonl", "logEvent");
    // The log carries on across launches: four events from the first run plus this play_level make
    // five, which leaves no room for a second A/B report.
    EXPECT_EQ(events.size(), 5u);
    EXPECT_EQ(events.back()["name"], "play_level");
    // The count is kept per event name and saved, so the second play_level reports 2.
    EXPECT_EQ(events.back()["parameters"]["count"], 2);
}

TEST_F(FreshStartTest, WithAnalyticsSwitchedOffOnlyTheLoggingSinkHearsTheEvents) {
    ServicesConfig config = AuthoredConfig();
    config.IsTestNoAnalytic = true;
    Launch(config);
    PlayFirstLevel();
    ASSERT_EQ(services->Analytics().size(), 1u);
    // The JSON text can be compared literally because nlohmann::json sorts object keys, with
    // capitals before small letters.
    EXPECT_TRUE(
        log.Contains("AnalyticMockEvent play_level_first_time: {\"Dx\":1,\"Dy\":1,\"count\":1,\"level\":1}"));
    const PushedEvent* report = EventHistory::Last("ab_20240528");
    ASSERT_NE(report, nullptr) << "the A/B report still goes to the logging sink";
    // rfind with position 0 can match only at the start, which makes this a prefix test; whichever
    // variant was drawn passes.
    EXPECT_EQ(report->params["version"].get<std::string>().rfind("ab_20240528_v", 0), 0u);
    EXPECT_TRUE(Records("analytics-firebase.jsonl").size() <= 1u)
        << "at most Firebase's own dependency check";
    EXPECT_TRUE(Calls("analytics-facebook.jsonl", "logAppEvent").empty());
}

}  // namespace
}  // namespace Korvo::test
