/*
 * Drives a launched ServicesController through PushEvent and checks what reaches the analytics
 * sinks and the history. A push joins the caller's parameters with a count per event name, the day
 * counters Dx and Dy and custom pairs registered for the name, then hands the result to the sinks
 * and records it in EventHistory. Sinks, stored preferences and the configure hook have to be in
 * place before Launch, because the controller takes them up while it starts.
 */
#include <gtest/gtest.h>

#include "engine/platform/DateTime.h"
#include "framework/EventList.h"
#include "services/support/RetentionModule.h"
#include "unit/services/controller/ServicesFixture.h"

namespace Korvo::test {
namespace {

/// An event class with parameters of its own, read at the push.
struct LevelWon : AnalyticEvent {
    int level = 0;
    std::string Name() const override { return "game_over"; }
    AnalyticParams GetParams() const override { return {{"level", level}, {"time", 42}}; }
};

// Installs the recording sinks that the journal shows as A, B and C; index 1 is the one the
// Firebase switch acts on. The constructor does it so that they are bound before a test body calls
// Launch.
struct ServicesPushTest : ServicesFixture {
    std::vector<std::shared_ptr<RecordingSink>> sinks;
    ServicesPushTest() { sinks = InstallRecordingSinks(); }
};

// A name's count starts at 1 and grows only with pushes of that name: play_level gets 1 and 2,
// show_full_ad begins at 1 again.
TEST_F(ServicesPushTest, EveryPushCarriesTheCountAndTheDayCounters) {
    Launch();
    services->PushEvent("play_level", 1);
    services->PushEvent("play_level", 1, std::make_shared<AnalyticParams>(AnalyticParams{{"level", 3}}));
    services->PushEvent("show_full_ad", 1);
    ASSERT_EQ(sinks[0]->pushes.size(), 3u);
    const AnalyticParams& first = *sinks[0]->pushes[0].param;
    EXPECT_EQ(IntParam(first, "count"), 1) << "the first push of a name on this installation";
    EXPECT_EQ(IntParam(first, "Dx"), 1);
    EXPECT_EQ(IntParam(first, "Dy"), 1);
    EXPECT_EQ(IntParam(*sinks[0]->pushes[1].param, "count"), 2);
    EXPECT_EQ(IntParam(*sinks[0]->pushes[1].param, "level"), 3) << "the caller's own parameters stay";
    EXPECT_EQ(IntParam(*sinks[0]->pushes[2].param, "count"), 1) << "counted per name";

    // The count is the installation's: it goes on after a restart.
    services->SaveData();
    Relaunch();
    services->PushEvent("play_level", 1);
    EXPECT_EQ(EventHistory::Last("play_level")->params["count"], 3);
}

TEST_F(ServicesPushTest, OneMapGoesToEverySinkInOrderAfterTheCachesAreFlushed) {
    Launch();
    sinkJournal.clear();
    // Taken as a base because start-up announcements flush the caches too, so the absolute number
    // is not known here.
    const int flushesBefore = sinks[2]->cacheFlushes;
    services->PushEvent("select_ball", 1);
    EXPECT_EQ(sinkJournal, (std::vector<std::string>{"A:select_ball", "B:select_ball", "C:select_ball"}));
    EXPECT_EQ(sinks[2]->cacheFlushes, flushesBefore + 1) << "cached events go out ahead of the new one";
    // Pointers are compared, not contents: the sinks share one map, so a sink that altered it
    // would alter what the others hold.
    EXPECT_EQ(sinks[0]->pushes[0].param, sinks[1]->pushes[0].param);
    EXPECT_EQ(sinks[1]->pushes[0].param, sinks[2]->pushes[0].param);

    services->SetUserProperty("AB_Version", "v3");
    for (const auto& sink : sinks) EXPECT_EQ(sink->properties.back().second, "v3");
}

TEST_F(ServicesPushTest, ClassEventsArePushedWithTheirNameValueAndParameters) {
    Launch();
    LevelWon won;
    won.level = 8;
    services->PushEvent(won);
    const PushedEvent* pushed = EventHistory::Last("game_over");
    ASSERT_NE(pushed, nullptr);
    // LevelWon sets no value, so the 1 comes from its base. Of the parameters below, level and
    // time are its own; count, Dx and Dy are added by the push.
    EXPECT_EQ(pushed->value, 1);
    EXPECT_EQ(pushed->params, nlohmann::json::parse(R"({"level":8,"time":42,"count":1,"Dx":1,"Dy":1})"));
    services->PushEvent(AnalyticEvent{});
    EXPECT_NE(EventHistory::Last("EVENT"), nullptr) << "the root's own name";
}

// The function registered for a name runs during each push of that name, and its pairs are merged
// last. The caller's theme 1 becomes "sea" and the computed count 1 becomes 99, so a custom key
// can hide a built-in one.
TEST_F(ServicesPushTest, CustomParametersAreAddedPerEventNameAndWin) {
    Launch();
    int calls = 0;
    ServiceData& data = services->GetServiceData();
    data.SetDictEventParam("play_level", [&calls] {
        ++calls;
        return AnalyticParams{{"theme", std::string("sea")}, {"count", 99}};
    });
    services->PushEvent("play_level", 1, std::make_shared<AnalyticParams>(AnalyticParams{{"theme", 1}}));
    services->PushEvent("game_over", 1);
    EXPECT_EQ(calls, 1) << "made at each push of its name only";
    EXPECT_EQ(EventHistory::Last("play_level")->params["theme"], "sea");
    EXPECT_EQ(EventHistory::Last("play_level")->params["count"], 99) << "custom pairs replace equal keys";
    EXPECT_FALSE(EventHistory::Last("game_over")->params.contains("theme"));
}

TEST_F(ServicesPushTest, TheHistoryKeepsEveryPushInOrderForTheScenarioDump) {
    Launch();
    EventHistory::Clear();
    services->PushEvent("a", 2.5f, std::make_shared<AnalyticParams>(AnalyticParams{{"flag", true}}));
    services->PushEvent("b", 1);
    const nlohmann::json dump = EventHistory::ToJson();
    ASSERT_EQ(dump.size(), 2u);
    EXPECT_EQ(dump[0]["name"], "a");
    EXPECT_EQ(dump[0]["value"], 2.5);
    EXPECT_EQ(dump[0]["params"]["flag"], true);
    EXPECT_EQ(dump[1]["name"], "b");
    EXPECT_EQ(EventHistory::Count("a"), 1);

    // With a limit of 2, pushing c after a and b drops a, which leaves b in front and a drop count
    // of 1. The limit is applied at the push, without a relaunch. It is erased again because
    // settings are global.
    engine::Settings::Set(EventHistory::LIMIT_SETTING, "2");
    services->PushEvent("c", 1);
    engine::Settings::Erase(EventHistory::LIMIT_SETTING);
    EXPECT_EQ(EventHistory::Entries().front().name, "b") << "the oldest goes beyond the limit";
    EXPECT_EQ(EventHistory::Dropped(), 1u);
}

TEST_F(ServicesPushTest, DayCountersHoldUntilTheFirstTimeAnswerOfTheLaunch) {
    // A returning player: first seen three days ago, last yesterday, on two distinct dates.
    const engine::DateTime now = engine::DateTime::Now();
    engine::PreferenceStore& prefs = engine::PreferenceStore::Instance();
    // Written before Launch so that the start finds a returning player's record. Even so, pushes
    // report 1 and 1 until a time answer arrives.
    prefs.SetString(RetentionModule::FIRST_TIME_KEY, std::to_string(now.AddDays(-3).Ticks()));
    prefs.SetString(RetentionModule::LAST_TIME_KEY, std::to_string(now.AddDays(-1).Ticks()));
    prefs.SetInt(RetentionModule::COUNT_DATE_KEY, 2);
    prefs.SetInt(RetentionModule::COUNT_DAY_KEY, 3);
    prefs.Save();
    Launch();
    services->PushEvent("during_awake", 1);
    EXPECT_EQ(EventHistory::Last("during_awake")->params["Dx"], 1);
    EXPECT_EQ(EventHistory::Last("during_awake")->params["Dy"], 1);

    host.Step(2);  // the automatic time request goes out on the next frame; offline it answers at once
    EXPECT_EQ(recorder->Count(EventList::Service::UPDATE_TIME_SERVER), 1);
    for (const Heard& h : recorder->heard) {
        if (h.name == EventList::Service::UPDATE_TIME_SERVER) {
            EXPECT_TRUE(h.payloadEmpty);
        }
    }
    // Two stored dates plus today make Dx 3. The first day is three days back and counts as day 1,
    // so Dy is 4.
    services->PushEvent("after_time", 1);
    EXPECT_EQ(EventHistory::Last("after_time")->params["Dx"], 3) << "a third distinct date";
    EXPECT_EQ(EventHistory::Last("after_time")->params["Dy"], 4) << "day 4 since the first";

    host.Run(61);
    EXPECT_EQ(recorder->Count(EventList::Service::UPDATE_TIME_SERVER), 2) << "again after 60 s of real time";
}

// With AllOnline and a failing request no time update is announced, unlike the offline case that
// answers at once, and Dx keeps its launch value of 1.
TEST_F(ServicesPushTest, AFailedOnlineTimeRequestLeavesTheCountersAlone) {
    configure = [](ServicesController& s) {
        s.DataSecure().SetString(ServicesController::SERVER_URL_KEY,
                                 "http://127.0.0.1:1/helper/get_time_utc");
        s.GetServiceData().timeCheckType = TimeCheckType::AllOnline;
    };
    Launch();
    StepUntil([&] { return log.Contains("Error get time server: "); });
    // One more frame after the failure is logged, so that a wrongly raised update would have been
    // heard before it is counted.
    host.Step();
    EXPECT_EQ(recorder->Count(EventList::Service::UPDATE_TIME_SERVER), 0);
    services->PushEvent("offline", 1);
    EXPECT_EQ(EventHistory::Last("offline")->params["Dx"], 1);
}

TEST_F(ServicesPushTest, TheRemoteSwitchTurnsTheFirebaseSinksCustomEventsOff) {
    struct Case {
        const char* what;
        bool configured;
        std::optional<bool> stored;
        bool disabled;
    };
    const Case kCases[] = {
        {"switch off", true, false, true},
        {"switch on", true, true, false},
        {"nothing stored: on", true, std::nullopt, false},
        {"no remote switch configured", false, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Fresh sinks for each case, since the one disabled by the first case would spoil the
        // following checks.
        sinks = InstallRecordingSinks();
        configure = [&c](ServicesController& s) {
            if (!c.configured) return;
            s.config.remoteCustomEventFirebase.emplace();
            s.config.remoteCustomEventFirebase->keyName = "fb_custom_events";
        };
        Launch();
        // The switch is read when SetPushCustomEventFirebase runs, so the value has to be stored
        // first.
        if (c.stored) services->DataRemote()->SetBool("fb_custom_events", *c.stored);
        services->SetPushCustomEventFirebase();
        EXPECT_EQ(sinks[1]->disabled, c.disabled);
        EXPECT_FALSE(sinks[0]->disabled) << "only the Firebase sink";
        TearDownScene();
    }
}

}  // namespace
}  // namespace Korvo::test
