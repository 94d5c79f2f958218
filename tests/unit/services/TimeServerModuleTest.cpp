/*
 * Runs TimeServerModule against a local web server. A request is carried by a routine on the
 * runner, so the tests step frames until the callback comes; a good body is a number of Unix
 * seconds and becomes the current time. While no answer is held, the device clock serves. The
 * check type decides what the callback hears: AllOnline reports a failure, Mix reports success
 * even then, and AllOffline succeeds without asking the server.
 */
#include "services/time/TimeServerModule.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/time/Settings.h"
#include "services/data/JsonDotNetModule.h"
#include "unit/services/RoutineFixture.h"
#include "unit/services/ServiceWebServer.h"

namespace Korvo::test {
namespace {

constexpr const char* PATH = "/helper/get_time_utc";

struct TimeServerModuleTest : RoutineFixture {
    ServiceWebServer server{PATH};
    JsonDotNetModule json;
    std::unique_ptr<TimeServerModule> time;

    TimeServerModuleTest() {
        // The module takes its address from this setting when it is built, so the setting comes
        // first. The server is a member and already has its port by now.
        engine::Settings::Set(TimeServerModule::HOST_SETTING, server.Origin());
        time = std::make_unique<TimeServerModule>(runner, json);
    }
    ~TimeServerModuleTest() override {
        time.reset();
        engine::Settings::Erase(TimeServerModule::HOST_SETTING);
    }

    /// One request to its end; the callback's answer.
    bool Request() {
        // An optional tells an answer of false from no answer yet; if none has come by the end,
        // the request counts as failed.
        std::optional<bool> result;
        time->RequestTimeNow([&](bool ok) { result = ok; });
        StepUntil([&] { return result.has_value(); });
        return result.value_or(false);
    }
};

TEST_F(TimeServerModuleTest, TheDefaultAddressIsTheHostSettingAndThePath) {
    EXPECT_EQ(time->serverURL, server.Origin() + PATH);
    // REQUEST_URL looks at the setting when called, so erasing it brings back the built-in host.
    engine::Settings::Erase(TimeServerModule::HOST_SETTING);
    EXPECT_EQ(TimeServerModule::REQUEST_URL(), "http://time.plumbix.net/helper/get_time_utc");
    time->SetServerURL("http://127.0.0.1:1/x");
    EXPECT_EQ(time->serverURL, "http://127.0.0.1:1/x");
    EXPECT_TRUE(log.Contains("Set server url: http://127.0.0.1:1/x"));
}

TEST_F(TimeServerModuleTest, AServerAnswerIsTheTimeUntilTheNextRequest) {
    server.SetAnswer(PATH, 200, "1700000000");
    // Under Mix the callback would say true even after a failure, so only AllOnline proves that
    // the answer was accepted.
    time->SetCheckType(TimeCheckType::AllOnline);
    EXPECT_TRUE(Request());
    EXPECT_TRUE(time->IsHaveTimeNow());
    EXPECT_EQ(time->GetTimeNow(), engine::DateTime(2023, 11, 14, 22, 13, 20, engine::DateTimeKind::Utc));
    EXPECT_EQ(time->GetTimeNow().Kind(), engine::DateTimeKind::Utc);
    // 22:13:20 UTC plus three hours passes midnight, so the local date is the 15th.
    EXPECT_EQ(time->GetTimeNowToLocal(),
              engine::DateTime(2023, 11, 15, 1, 13, 20, engine::DateTimeKind::Local));
    EXPECT_EQ(time->GetTimeNowToLocal().Kind(), engine::DateTimeKind::Local);
    EXPECT_TRUE(log.Contains("TimeServer: 1700000000"));
    EXPECT_TRUE(log.Contains("Time Server now:2023-11-14T22:13:20Z"));
    EXPECT_TRUE(log.Contains("Time Server to Local now:2023-11-15T01:13:20+03:00"));
    EXPECT_TRUE(log.Contains("time run:"));

    host.Run(30);
    EXPECT_EQ(time->GetTimeNow(), engine::DateTime(2023, 11, 14, 22, 13, 20, engine::DateTimeKind::Utc))
        << "frozen at the answer";

    // A new request drops the result: the device clock serves until the answer.
    server.SetAnswer(PATH, 200, "1700000100");
    std::optional<bool> result;
    time->RequestTimeNow([&](bool ok) { result = ok; });
    EXPECT_FALSE(time->IsHaveTimeNow());
    // Compared for exact equality, so the device clock has to stand still between frame steps.
    EXPECT_EQ(time->GetTimeNow(), engine::DateTime::UtcNow());
    EXPECT_EQ(time->GetTimeNowToLocal(), engine::DateTime::Now());
    StepUntil([&] { return result.has_value(); });
    EXPECT_EQ(time->GetTimeNow().ToUnixSeconds(), 1700000100);
}

TEST_F(TimeServerModuleTest, FailuresAreReportedOnlyWhenAllOnline) {
    struct Case {
        const char* what;
        int status;
        const char* body;
        bool serverDown;
        const char* logged;
    };
    // The first four rows arrive with status 200 and fail on their text. The 15-digit number fits
    // in 64 bits but lies far beyond the year 9999. The HTTP error row carries a valid number, so
    // its status alone makes it fail.
    const Case kCases[] = {
        {"not a number", 200, "soon", false, "error to long"},
        {"a number and more", 200, "1700000000x", false, "error to long"},
        {"an empty body", 200, "", false, "error to long"},
        {"beyond the calendar", 200, "999999999999999", false, "error to long"},
        {"an HTTP error", 500, "1700000000", false, "Error get time server: HTTP 500"},
        {"the server down", 200, "1700000000", true, "Error get time server: "},
    };
    for (TimeCheckType type : {TimeCheckType::AllOnline, TimeCheckType::Mix}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.what) + (type == TimeCheckType::Mix ? " (Mix)" : " (AllOnline)"));
            log.Clear();
            server.SetAnswer(PATH, c.status, c.body);
            time->SetCheckType(type);
            // Points the module at another port instead of stopping the server, which the Mix pass
            // still needs.
            if (c.serverDown) time->SetServerURL("http://127.0.0.1:1/helper/get_time_utc");
            // With Mix the callback says true although no server time is held, so a caller has to
            // ask IsHaveTimeNow to tell the two apart.
            EXPECT_EQ(Request(), type == TimeCheckType::Mix);
            EXPECT_TRUE(log.Contains(c.logged));
            EXPECT_FALSE(time->IsHaveTimeNow());
            EXPECT_EQ(time->GetTimeNow(), engine::DateTime::UtcNow()) << "the device clock serves";
            time->SetServerURL(TimeServerModule::REQUEST_URL());
        }
    }
}

TEST_F(TimeServerModuleTest, WhitespaceAroundTheNumberIsAccepted) {
    // The blank before and the line end after the number are skipped, unlike the trailing letter
    // in the failure table.
    server.SetAnswer(PATH, 200, " 1700000000\r\n");
    time->SetCheckType(TimeCheckType::AllOnline);
    EXPECT_TRUE(Request());
    EXPECT_EQ(time->GetTimeNow().ToUnixSeconds(), 1700000000);
}

TEST_F(TimeServerModuleTest, AllOfflineSucceedsAtOnceWithoutTheNetwork) {
    time->SetCheckType(TimeCheckType::AllOffline);
    std::optional<bool> result;
    time->RequestTimeNow([&](bool ok) { result = ok; });
    EXPECT_EQ(result, true) << "answered inside the call";
    EXPECT_FALSE(time->IsHaveTimeNow());
    // A few frames give a request time to reach the server, had one been started by mistake.
    host.Step(5);
    EXPECT_EQ(server.Hits(PATH), 0);
}

TEST_F(TimeServerModuleTest, ASecondRequestWhileOneRunsIsDropped) {
    server.SetAnswer(PATH, 200, "1700000000");
    time->SetCheckType(TimeCheckType::AllOnline);
    int first = 0, second = 0;
    time->RequestTimeNow([&](bool) { ++first; });
    time->RequestTimeNow([&](bool) { ++second; });
    StepUntil([&] { return first > 0; });
    // Further frames after the first answer, so that a second callback that was merely late would
    // show up.
    host.Step(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(server.Hits(PATH), 1);
    EXPECT_TRUE(Request()) << "the next one runs once the first has answered";
}

TEST_F(TimeServerModuleTest, AutomaticRequestsRunAtStartAndThenEveryDelayOfRealTime) {
    // Offline requests are answered at once, so the gaps between the recorded times come from the
    // delay alone.
    time->SetCheckType(TimeCheckType::AllOffline);
    std::vector<float> at;
    time->RequestTimeAuto(60, [&](bool ok) {
        EXPECT_TRUE(ok);
        at.push_back(engine::Time::realtimeSinceStartup());
    });
    EXPECT_TRUE(at.empty()) << "the first request waits for the next frame";
    // At scale zero game time stands still, and a wait measured in it would never end.
    engine::Time::SetTimeScale(0.f);  // real time, not game time
    // 130 seconds cover the requests at about 0, 60 and 120 seconds, but not the one at 180.
    host.Run(130);
    ASSERT_EQ(at.size(), 3u);
    // A wait can end only at a frame step, hence the slack of a thirtieth of a second.
    EXPECT_NEAR(at[1] - at[0], 60, 1.0 / 30);
    EXPECT_NEAR(at[2] - at[1], 60, 1.0 / 30);
}

TEST_F(TimeServerModuleTest, RequestsEndWithTheirRunner) {
    server.SetAnswer(PATH, 200, "1700000000");
    time->SetCheckType(TimeCheckType::AllOnline);
    int calls = 0;
    time->RequestTimeAuto(60, [&](bool) { ++calls; });
    // One frame lets the automatic routine begin before its runner is switched off.
    host.Step();
    runner->gameObject().SetActive(false);
    host.Run(2);
    EXPECT_EQ(calls, 0);
    // No routine may be left waiting for an answer or for the next delay.
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

}  // namespace
}  // namespace Korvo::test
