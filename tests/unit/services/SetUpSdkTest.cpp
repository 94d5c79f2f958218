/*
 * Takes the Facebook and Firebase set-up modules through success, failure, repeated Init calls and
 * early destruction. Init starts the SDK, whose answer arrives on another thread, is queued on the
 * dispatcher and reaches the callback when the test calls RunQueued. The state goes from NotInit
 * to Initializing and then to Initialized. A failure takes Facebook back to NotInit, so it may try
 * again, but leaves Firebase in FailInit.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "services/support/SetUpFacebookModule.h"
#include "services/support/SetUpFirebaseModule.h"
#include "unit/engine/platform/TempDir.h"

namespace Korvo::test {
namespace {

// An empty appId is how a test makes the Facebook start fail.
engine::FacebookSettings WithAppId(std::string appId) {
    engine::FacebookSettings settings;
    settings.appId = std::move(appId);
    settings.clientToken = "token";
    return settings;
}

/// The SDK stand-ins answer on their own threads; the frame step is RunQueued.
struct SetUpSdkTest : ::testing::Test {
    plumbix::test::TempDir dir;
    // One queue for the test and its modules; it outlives a module, so a late answer still has
    // somewhere to go.
    std::shared_ptr<MainThreadDispatcher> dispatcher = std::make_shared<MainThreadDispatcher>();
    engine::Log::Capture log;

    SetUpSdkTest() {
        engine::Log::SetEcho(false);
        engine::Settings::Set("app.dataDir", dir.Path().string());
        engine::Settings::Set("facebook.initDelay", "0");
        engine::Settings::Set("firebase.initDelay", "0");
    }
    ~SetUpSdkTest() override {
        // Settings are process-wide, so each key set by this fixture or its tests is erased,
        // including the status that just one test sets.
        for (const char* key : {"app.dataDir", "facebook.initDelay", "firebase.initDelay", "firebase.status"})
            engine::Settings::Erase(key);
    }

    /// Runs frame steps until `done` holds (the stand-ins answer within milliseconds).
    template <class Pred>
    void PumpUntil(Pred done) {
        // A limit on the steady clock turns a lost answer into a failed test instead of a hang,
        // and changes to the wall clock do not affect it.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            dispatcher->RunQueued();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asks again, since the last frame step may have met the condition just as time ran out.
        // ASSERT_TRUE returns from its function, which therefore has to be void.
        ASSERT_TRUE(done());
    }
};

TEST_F(SetUpSdkTest, FacebookStartsOnceAndAnswersOnTheMainThread) {
    engine::FacebookSdk sdk;
    SetUpFacebookModule facebook(sdk, WithAppId("1234"), dispatcher);
    EXPECT_EQ(facebook.GetState(), SdkState::NotInit);
    std::optional<bool> result;
    std::thread::id answeredOn;
    facebook.Init([&](bool ok) {
        result = ok;
        answeredOn = std::this_thread::get_id();
    });
    // Certain even if the SDK has already answered, because the state changes only once the queue
    // is run.
    EXPECT_EQ(facebook.GetState(), SdkState::Initializing);
    facebook.Init([&](bool) { FAIL() << "a second Init while starting is dropped"; });
    EXPECT_TRUE(log.Contains("Call Init Facebook while initializing"));

    PumpUntil([&] { return result.has_value(); });
    EXPECT_TRUE(*result);
    // The queue is pumped by this thread, so the callback must have run here and not on the SDK's
    // thread.
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_EQ(facebook.GetState(), SdkState::Initialized);
    EXPECT_TRUE(facebook.IsReady());
    EXPECT_TRUE(log.Contains("Facebook init done"));

    facebook.Init([&](bool) { FAIL() << "no callback once initialised"; });
    EXPECT_TRUE(log.Contains("Call Init Facebook but initialized"));
}

TEST_F(SetUpSdkTest, FacebookOverAnSdkAlreadyStartedAnswersAtOnce) {
    engine::FacebookSdk sdk;
    sdk.Initialize(WithAppId("1234"), nullptr);
    // The SDK was started without a callback, so its own flag is polled instead.
    PumpUntil([&] { return sdk.IsInitialized(); });
    SetUpFacebookModule facebook(sdk, WithAppId("1234"), dispatcher);
    std::optional<bool> result;
    facebook.Init([&](bool ok) { result = ok; });
    // No frame step comes between Init and this check, so the callback must have run inside Init.
    EXPECT_EQ(result, true);
    EXPECT_EQ(facebook.GetState(), SdkState::Initialized);
}

TEST_F(SetUpSdkTest, AFailedFacebookStartReturnsToNotInitAndMayTryAgain) {
    engine::FacebookSdk sdk;
    SetUpFacebookModule facebook(sdk, WithAppId(""), dispatcher);  // no app id
    std::optional<bool> result;
    facebook.Init([&](bool ok) { result = ok; });
    PumpUntil([&] { return result.has_value(); });
    EXPECT_FALSE(*result);
    EXPECT_EQ(facebook.GetState(), SdkState::NotInit);
    EXPECT_FALSE(facebook.IsReady());
    EXPECT_TRUE(log.Contains("Facebook init fail"));
    EXPECT_TRUE(log.Contains("Facebook AppID: null"));
    // Cleared so that the next PumpUntil waits for the second answer and does not stop at the
    // first.
    result.reset();
    facebook.Init([&](bool ok) { result = ok; });
    EXPECT_EQ(facebook.GetState(), SdkState::Initializing);
    PumpUntil([&] { return result.has_value(); });
}

TEST_F(SetUpSdkTest, FirebaseOutcomeIsFinalAndLaterInitsAnswerAtOnce) {
    struct Case {
        const char* status;
        bool ok;
        SdkState state;
        const char* laterLog;
    };
    const Case kCases[] = {
        {"available", true, SdkState::Initialized, "Call Init Firebase but initialized"},
        {"unavailable-missing", false, SdkState::FailInit, "Call Init Firebase but already fail initialized"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.status);
        // One capture serves both rows, and the first row's messages would otherwise satisfy the
        // second row's checks.
        log.Clear();
        engine::Settings::Set("firebase.status", c.status);
        engine::FirebaseAnalytics sdk;
        SetUpFirebaseModule firebase(sdk, dispatcher);
        std::optional<bool> result;
        firebase.Init([&](bool ok) { result = ok; });
        EXPECT_EQ(firebase.GetState(), SdkState::Initializing);
        firebase.Init([&](bool ok) { result = ok; });  // replaces the callback the check answers
        EXPECT_TRUE(log.Contains("Call Init Firebase while initializing"));
        PumpUntil([&] { return result.has_value(); });
        // The second Init does not start another check: its callback takes over and receives the
        // outcome of the one already running.
        EXPECT_EQ(*result, c.ok);
        EXPECT_EQ(firebase.GetState(), c.state);
        EXPECT_EQ(firebase.IsReady(), c.ok);
        EXPECT_EQ(log.Contains(std::string("Could not resolve all Firebase dependencies: ") + c.status),
                  !c.ok);

        // Kept apart from result, which already holds a value and could not show that this
        // callback ran.
        std::optional<bool> later;
        firebase.Init([&](bool ok) { later = ok; });
        EXPECT_EQ(later, c.ok) << "answered at once";
        EXPECT_TRUE(log.Contains(c.laterLog));
    }
}

TEST_F(SetUpSdkTest, AnAnswerAfterTheModuleIsGoneIsDropped) {
    engine::FirebaseAnalytics sdk;
    bool called = false;
    {
        // The block ends the module's life before the queue is run, so the callback cannot have
        // been called by then.
        SetUpFirebaseModule firebase(sdk, dispatcher);
        firebase.Init([&](bool) { called = true; });
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // PumpUntil will not do here: it would run the answer, and its arrival in the queue could no
    // longer be checked.
    while (dispatcher->Pending() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(dispatcher->Pending(), 1u) << "the check answered";
    // Runs the queued answer with the module destroyed; it must notice that and leave the callback
    // alone.
    dispatcher->RunQueued();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Korvo::test
