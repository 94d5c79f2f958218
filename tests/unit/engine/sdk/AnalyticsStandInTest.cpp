// The analytics stand-ins write what they receive as JSON Lines in the data dir.
#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <thread>

#include "TempDataDir.h"
#include "engine/sdk/AdjustSdk.h"
#include "engine/sdk/FacebookSdk.h"
#include "engine/sdk/FirebaseAnalytics.h"
#include "engine/time/Clock.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"

using namespace engine;
using nlohmann::json;

namespace {

// Upper bound for waits on a completion that arrives from another thread. It is long so that a
// loaded machine does not fail the test; a completion that arrives earlier ends the wait at once.
constexpr auto TIMEOUT = std::chrono::seconds(10);

// Fixture that gives each test a fresh data dir and a virtual clock. A test drives an SDK object,
// then reads back the file that object wrote through dir. Time moves only when a test advances the
// clock, so logged timestamps can be compared exactly.
class AnalyticsStandInTest : public ::testing::Test {
  protected:
    // The order matters. Clear() must come before TempDataDir is built, because its constructor
    // stores app.dataDir in Settings and a later Clear() would wipe that entry. The short init
    // delays are set here so they are in place before a test body creates an SDK object.
    void SetUp() override {
        Settings::Clear();
        Settings::Set("firebase.initDelay", "0.01");
        Settings::Set("facebook.initDelay", "0.01");
        dir = std::make_unique<sdktest::TempDataDir>();
        Clock::Install(&clock);
    }
    // The clock is uninstalled first because it is a member of the fixture and dies with it, and
    // the global pointer must not outlive it. Resetting dir then erases app.dataDir and deletes
    // the directory, and Clear() drops whatever settings the test added.
    void TearDown() override {
        Clock::Install(nullptr);
        dir.reset();
        Settings::Clear();
    }

    // Runs the dependency check and answers the status and the thread it arrived on.
    std::pair<FirebaseDependencyStatus, std::thread::id> CheckDependencies(FirebaseAnalytics& firebase) {
        // The promise turns the callback into something this thread can wait for. The callback
        // holds it by reference, so it has to stay alive until the callback has run.
        std::promise<std::pair<FirebaseDependencyStatus, std::thread::id>> done;
        firebase.CheckAndFixDependencies([&](FirebaseDependencyStatus s) {
            done.set_value({s, std::this_thread::get_id()});
        });
        auto future = done.get_future();
        EXPECT_EQ(future.wait_for(TIMEOUT), std::future_status::ready);
        return future.get();
    }

    // Same pattern as CheckDependencies, but the completion carries no result, so only the thread
    // id is returned. Callers ask IsInitialized() whether it worked, because the completion also
    // arrives after a failed initialisation.
    std::thread::id InitialiseFacebook(FacebookSdk& facebook, const FacebookSettings& settings) {
        std::promise<std::thread::id> done;
        facebook.Initialize(settings, [&] { done.set_value(std::this_thread::get_id()); });
        auto future = done.get_future();
        EXPECT_EQ(future.wait_for(TIMEOUT), std::future_status::ready);
        return future.get();
    }

    VirtualClock clock;
    std::unique_ptr<sdktest::TempDataDir> dir;
};

// Covers the path that works: check, event, user property, in that order, giving three lines. The
// JSON type of each parameter must follow the C++ type passed in, so a double stays a float even
// when its value is whole.
TEST_F(AnalyticsStandInTest, FirebaseWritesTypedParametersOnceAvailable) {
    FirebaseAnalytics firebase;
    auto [status, thread] = CheckDependencies(firebase);
    EXPECT_EQ(status, FirebaseDependencyStatus::Available);
    EXPECT_NE(thread, std::this_thread::get_id());
    ASSERT_TRUE(firebase.IsAvailable());

    // Moves virtual time before the event, so the time checked below is that of the LogEvent call
    // and not the clock's starting value.
    clock.Advance(1.5);
    firebase.LogEvent("level_start", {{FirebaseAnalytics::PARAMETER_VALUE, 1.0},
                                      {"level", std::int64_t{12}},
                                      {"mode", std::string("boss")}});
    firebase.SetUserProperty("AB_Version", "b");

    auto lines = dir->ReadJsonLines("analytics-firebase.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["call"], "checkAndFixDependencies");
    EXPECT_EQ(lines[0]["status"], "available");
    const json& event = lines[1];
    EXPECT_EQ(event["sdk"], "firebase");
    EXPECT_EQ(event["call"], "logEvent");
    EXPECT_EQ(event["name"], "level_start");
    // The exact comparison holds because the clock has not moved since LogEvent.
    EXPECT_EQ(event["time"], FormatUtcTimestamp(clock.Now()));
    EXPECT_TRUE(event["parameters"]["value"].is_number_float());
    EXPECT_TRUE(event["parameters"]["level"].is_number_integer());
    EXPECT_EQ(event["parameters"]["level"], 12);
    EXPECT_EQ(event["parameters"]["mode"], "boss");
    EXPECT_EQ(lines[2]["call"], "setUserProperty");
    EXPECT_EQ(lines[2]["name"], "AB_Version");
    EXPECT_EQ(lines[2]["value"], "b");
}

// Separates two kinds of refusal. A bad event name, or an event sent before the check, loses the
// whole event. A bad parameter name or an overlong text costs just that parameter or the surplus
// characters, and the event itself is still written.
TEST_F(AnalyticsStandInTest, FirebaseRejectsWhatFirebaseWouldReject) {
    FirebaseAnalytics firebase;
    Log::Capture capture;
    firebase.LogEvent("too_early");  // before the dependency check
    // The status is ignored here; the call is needed so that the bad names below are refused for
    // their names and not for coming too early.
    CheckDependencies(firebase);
    const char* const BAD_NAMES[] = {
        "level start",                                  // space
        "level-start",                                  // hyphen
        "1st_level",                                    // starts with a digit
        "firebase_open",                                // reserved prefix
        "a_name_that_is_much_longer_than_forty_chars",  // too long
        "",
    };
    for (const char* name : BAD_NAMES) firebase.LogEvent(name);
    // One event with two problems: the parameter with a space in its name is left out, and the 150
    // characters of text are cut to 100.
    firebase.LogEvent("ok", {{"bad name", std::int64_t{1}}, {"text", std::string(150, 'x')}});

    auto lines = dir->ReadJsonLines("analytics-firebase.jsonl");
    ASSERT_EQ(lines.size(), 2u);  // the check and "ok"
    EXPECT_EQ(lines[1]["name"], "ok");
    EXPECT_FALSE(lines[1]["parameters"].contains("bad name"));
    EXPECT_EQ(lines[1]["parameters"]["text"].get<std::string>().size(), 100u);
    // One error for the early event plus one for each of the six bad names makes 7. The dropped
    // parameter and the shortened text therefore must not be logged as errors.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1 + static_cast<int>(std::size(BAD_NAMES)));
    EXPECT_TRUE(capture.Contains("\"level start\""));
}

// The setting decides the outcome of the check. Any status but Available would make a poor test of
// IsAvailable(), so a missing dependency is chosen and the SDK must stay unavailable after the
// check has completed.
TEST_F(AnalyticsStandInTest, FirebaseDependencyStatusComesFromTheSetting) {
    Settings::Set("firebase.status", "unavailable-missing");
    FirebaseAnalytics firebase;
    EXPECT_EQ(CheckDependencies(firebase).first, FirebaseDependencyStatus::UnavailableMissing);
    EXPECT_FALSE(firebase.IsAvailable());
}

TEST_F(AnalyticsStandInTest, FacebookInitialisesOnAnotherThreadAndWritesAppEvents) {
    FacebookSdk facebook;
    FacebookSettings settings;
    settings.appId = "123456";
    settings.clientToken = "secret-token";
    EXPECT_NE(InitialiseFacebook(facebook, settings), std::this_thread::get_id());
    ASSERT_TRUE(facebook.IsInitialized());

    facebook.ActivateApp();
    facebook.LogAppEvent("level_win", 3.0, {{"level", std::int64_t{4}}, {"count", 2.5}});
    facebook.LogAppEvent("open shop");

    auto lines = dir->ReadJsonLines("analytics-facebook.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["call"], "initialize");
    EXPECT_EQ(lines[0]["appId"], "123456");
    EXPECT_EQ(lines[1]["call"], "activateApp");
    EXPECT_EQ(lines[2]["name"], "level_win");
    EXPECT_EQ(lines[2]["valueToSum"], 3.0);
    EXPECT_EQ(lines[2]["parameters"]["level"], 4);
    EXPECT_EQ(lines[2]["parameters"]["count"], 2.5);
    EXPECT_TRUE(lines[3]["valueToSum"].is_null());
    // Reads the raw text instead of the parsed lines, so the client token is caught wherever it
    // might appear, in a key, a value or an unexpected line.
    std::ifstream in(facebook.LogPath());
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.find("secret-token"), std::string::npos);
}

// A failed initialisation must still call its completion, or InitialiseFacebook would run into the
// timeout. Both cases write to the same data dir, so the file ends with one initialise line from
// each and no event lines.
TEST_F(AnalyticsStandInTest, FacebookThatFailsToInitialiseStillCompletesAndDropsEvents) {
    struct Case {
        const char* name;
        const char* appId;
        const char* failSetting;
    };
    const Case CASES[] = {
        {"no app id", "", "false"},
        {"failure from the setting", "123", "true"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        // Set in both cases, so the first fails on its app id alone and the second fails although
        // it has one.
        Settings::Set("facebook.fail", c.failSetting);
        FacebookSdk facebook;
        FacebookSettings settings;
        settings.appId = c.appId;
        InitialiseFacebook(facebook, settings);
        EXPECT_FALSE(facebook.IsInitialized());
        // A new capture for each case keeps the second from passing on the warning logged in the
        // first.
        Log::Capture capture;
        facebook.LogAppEvent("level_win");
        EXPECT_TRUE(capture.Contains("before initialisation"));
    }
    auto lines = dir->ReadJsonLines("analytics-facebook.jsonl");
    ASSERT_EQ(lines.size(), 2u);  // the two initialise calls, with their results
    for (const auto& line : lines) EXPECT_NE(line["result"], "initialized");
}

// Five events are tracked and two are written. The early one, the one with token "x" and the one
// with currency "dollars" are dropped whole, which leaves start, the purchase and zzz999 as the
// three lines.
TEST_F(AnalyticsStandInTest, AdjustStartsWithItsConfigAndTracksEventsWithRevenue) {
    AdjustSdk adjust;
    EXPECT_FALSE(AdjustSdk::SdkVersion().empty());
    AdjustEvent early{"abc123", {}, {}};
    adjust.TrackEvent(early);  // before start: dropped

    AdjustConfig config;
    config.appToken = "abcdef123456";
    config.environment = AdjustEnvironment::Sandbox;
    config.logLevel = AdjustLogLevel::Suppress;
    config.launchDeferredDeeplink = false;
    adjust.Start(config);
    ASSERT_TRUE(adjust.IsStarted());

    AdjustEvent purchase{"abc123", {}, {}};
    purchase.SetRevenue(0.99, "USD");
    adjust.TrackEvent(purchase);
    adjust.TrackEvent(AdjustEvent{"x", {}, {}});  // malformed token
    AdjustEvent badCurrency{"abc123", {}, {}};
    badCurrency.SetRevenue(1.0, "dollars");
    adjust.TrackEvent(badCurrency);
    adjust.TrackEvent(AdjustEvent{"zzz999", {}, {}});

    auto lines = dir->ReadJsonLines("analytics-adjust.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["call"], "start");
    EXPECT_EQ(lines[0]["environment"], "sandbox");
    EXPECT_EQ(lines[0]["logLevel"], "suppress");
    EXPECT_EQ(lines[0]["launchDeferredDeeplink"], false);
    EXPECT_EQ(lines[1]["eventToken"], "abc123");
    EXPECT_EQ(lines[1]["revenue"], 0.99);
    EXPECT_EQ(lines[1]["currency"], "USD");
    EXPECT_EQ(lines[2]["eventToken"], "zzz999");
    // An event without revenue has no revenue key at all, instead of a zero or null.
    EXPECT_FALSE(lines[2].contains("revenue"));
}

// A default config is refused. Start() returns normally, so a caller learns of the failure from
// IsStarted() and from the log message naming the app token.
TEST_F(AnalyticsStandInTest, AdjustWithAMalformedAppTokenDoesNotStart) {
    AdjustSdk adjust;
    Log::Capture capture;
    adjust.Start(AdjustConfig{});
    EXPECT_FALSE(adjust.IsStarted());
    EXPECT_TRUE(capture.Contains("app token"));
}

// Two properties of the log file: a new instance appends to what an earlier one wrote, and lines
// written from several threads do not mix. ReadJsonLines parses every line, so a torn or
// interleaved line throws and fails the test.
TEST_F(AnalyticsStandInTest, LogsAppendAcrossInstancesAndKeepWholeLinesUnderConcurrentWriters) {
    {
        FacebookSdk first;
        InitialiseFacebook(first, FacebookSettings{"1", "", true, true, true, false, true});
    }
    FacebookSdk facebook;
    InitialiseFacebook(facebook, FacebookSettings{"1", "", true, true, true, false, true});
    constexpr int THREADS = 4;
    constexpr int EVENTS = 50;
    {
        // The jthreads join when this block ends, so all writes are done before the file is read.
        std::vector<std::jthread> writers;
        for (int t = 0; t < THREADS; ++t) {
            // t is captured by value because the loop changes it while the threads are already
            // running.
            writers.emplace_back([&facebook, t] {
                for (int i = 0; i < EVENTS; ++i) {
                    facebook.LogAppEvent("e_" + std::to_string(t), std::nullopt, {{"i", std::int64_t{i}}});
                }
            });
        }
    }
    auto lines = dir->ReadJsonLines("analytics-facebook.jsonl");
    // Two initialise lines, one from each instance, plus 4 * 50 events gives 202.
    EXPECT_EQ(lines.size(), 2u + THREADS * EVENTS);
}

}  // namespace
