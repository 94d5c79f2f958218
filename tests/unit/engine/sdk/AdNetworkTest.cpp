/*
 * Checks the life of full-screen adverts, from initialisation through loading and showing to
 * hiding. Each test writes settings, then Start() builds a network from them and attaches an event
 * log. Calls return before their outcome is known and the events arrive on another thread, so
 * tests wait for a named event or for the network to be idle before they look at the results.
 */
#include "engine/sdk/AdNetwork.h"

#include <gtest/gtest.h>

#include <memory>

#include "AdEventLog.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"

using namespace engine;
using sdktest::AdEventLog;
using Names = std::vector<std::string>;

namespace {

// An upper bound for a stuck network; a wait ends as soon as the network is idle.
constexpr auto IDLE_TIMEOUT = std::chrono::seconds(10);

class AdNetworkTest : public ::testing::Test {
  protected:
    // Gives quick, repeatable defaults: every load is filled, delays are a few hundredths of a
    // second and the seed is fixed. A test overrides single values before it calls Start(), since
    // the network is built from the settings as they are then.
    void SetUp() override {
        Settings::Clear();
        Settings::Set("ads.fill", "1");
        Settings::Set("ads.latency", "0.01");
        Settings::Set("ads.initDelay", "0.01");
        Settings::Set("ads.duration", "0.02");
        Settings::Set("app.headless", "true");
        Settings::Set("app.seed", "7");
    }
    void TearDown() override { Settings::Clear(); }

    // Builds the network from the settings set so far and initialises it.
    void Start(bool initialise = true) {
        ads = std::make_unique<AdNetwork>();
        log = std::make_unique<AdEventLog>(*ads);
        // Leaves the network without a key and not initialised, for the tests of that state.
        if (!initialise) return;
        ads->SetSdkKey("test-key");
        ads->Initialize();
        ASSERT_TRUE(log->WaitFor("initialized"));
        ASSERT_TRUE(ads->IsInitialized());
    }

    // Waits until the network has delivered everything, then answers what it raised since
    // initialisation.
    Names Settled() {
        // An event can still be pending after the call that caused it has returned; reading the
        // names earlier would give a list that depends on timing.
        EXPECT_TRUE(ads->WaitIdle(IDLE_TIMEOUT));
        Names names = log->Names();
        // Removes just the first event. A second initialisation stays in the list, and one test
        // relies on that.
        if (!names.empty() && names.front() == "initialized") names.erase(names.begin());
        return names;
    }

    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<AdEventLog> log;
};

TEST_F(AdNetworkTest, InitialisedEventCarriesTheConsentStateFromTheSettings) {
    struct Case {
        const char* setting;
        ConsentDialogState expected;
    };
    const Case CASES[] = {
        {"does-not-apply", ConsentDialogState::DoesNotApply},
        {"applies", ConsentDialogState::Applies},
        {"unknown", ConsentDialogState::Unknown},
    };
    // Each pass calls Start() again, so it gets a new network and an empty log; that is why
    // exactly one event is expected.
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.setting);
        Settings::Set("ads.consent", c.setting);
        Start();
        auto events = log->Events();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].code, static_cast<int>(c.expected));
        // Handlers run away from the calling thread, so anything they share with it needs its own
        // protection.
        EXPECT_NE(events[0].thread, std::this_thread::get_id());
    }
}

TEST_F(AdNetworkTest, EachInitialiseRaisesOneInitialisedEvent) {
    Start();
    ads->Initialize();  // the consent step and the advert adapter both initialise
    // Start() raised the first event, which Settled() removes; the one left belongs to the second
    // call.
    EXPECT_EQ(Settled(), Names{"initialized"});
}

TEST_F(AdNetworkTest, WithoutAKeyNothingInitialises) {
    Start(false);
    Log::Capture capture;
    ads->Initialize();
    EXPECT_EQ(Settled(), Names{});
    EXPECT_FALSE(ads->IsInitialized());
    EXPECT_TRUE(capture.Contains("without an SDK key"));
}

// A call made too early is not dropped or queued: a load and a show each raise their own failure
// event, so a caller that waits for an outcome still gets one.
TEST_F(AdNetworkTest, BeforeInitialisationLoadsAndShowsFail) {
    Start(false);
    ads->Load(AdFormat::Interstitial, "inter");
    ads->Show(AdFormat::Rewarded, "reward");
    EXPECT_EQ(Settled(), (Names{"interstitial.loadFailed", "rewarded.displayFailed"}));
    // No initialisation event was raised here, so the whole log can be checked.
    for (const auto& e : log->Events()) EXPECT_EQ(e.code, AdErrorCode::NOT_INITIALIZED);
}

TEST_F(AdNetworkTest, FilledInterstitialLoadsDisplaysAndHidesOnAnotherThread) {
    Start();
    ads->Load(AdFormat::Interstitial, "inter");
    ASSERT_TRUE(log->WaitFor("interstitial.loaded"));
    EXPECT_TRUE(ads->IsReady(AdFormat::Interstitial, "inter"));
    // Readiness belongs to the format and the id together; the same id under another format is not
    // ready.
    EXPECT_FALSE(ads->IsReady(AdFormat::Rewarded, "inter"));

    ads->Show(AdFormat::Interstitial, "inter");
    EXPECT_FALSE(ads->IsReady(AdFormat::Interstitial, "inter"));  // used up by the show
    ASSERT_TRUE(log->WaitFor("interstitial.hidden"));
    EXPECT_EQ(Settled(), (Names{"interstitial.loaded", "interstitial.displayed", "interstitial.hidden"}));
    for (const auto& e : log->Events()) {
        EXPECT_NE(e.thread, std::this_thread::get_id()) << e.name;
        // The initialisation event belongs to no advert unit, so only its thread is checked.
        if (e.name != "initialized") {
            EXPECT_EQ(e.adUnitId, "inter");
        }
    }
    EXPECT_FALSE(ads->BlocksInput());
}

TEST_F(AdNetworkTest, NoFillReportsTheConfiguredCodeAndShowFailsToDisplay) {
    Settings::Set("ads.fill", "0");
    Settings::Set("ads.errorCode", "-77");
    Start();
    ads->Load(AdFormat::Interstitial, "inter");
    ASSERT_TRUE(log->WaitFor("interstitial.loadFailed"));
    EXPECT_FALSE(ads->IsReady(AdFormat::Interstitial, "inter"));
    // Showing a unit that failed to load is allowed and ends in an event of its own with a
    // different code.
    ads->Show(AdFormat::Interstitial, "inter");
    EXPECT_EQ(Settled(), (Names{"interstitial.loadFailed", "interstitial.displayFailed"}));
    auto events = log->Events();
    // Index 0 is the initialisation event, which the raw log still holds, so the load failure is
    // at 1 and the display failure at 2.
    EXPECT_EQ(events[1].code, -77);
    EXPECT_EQ(events[2].code, AdErrorCode::NOT_READY);
}

TEST_F(AdNetworkTest, RewardedAdvertEndsAsConfigured) {
    struct Case {
        const char* reward;
        Names expected;
    };
    const Case CASES[] = {
        // watched to the end: the reward comes before the advert is hidden
        {"watch", {"rewarded.loaded", "rewarded.displayed", "rewarded.rewardReceived", "rewarded.hidden"}},
        // closed early: hidden, nothing paid
        {"close", {"rewarded.loaded", "rewarded.displayed", "rewarded.hidden"}},
        // the advert cannot be displayed
        {"fail", {"rewarded.loaded", "rewarded.displayFailed"}},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.reward);
        // Must be set before Start(), because the new network is built from it.
        Settings::Set("ads.reward", c.reward);
        Start();
        ads->Load(AdFormat::Rewarded, "reward");
        ASSERT_TRUE(log->WaitFor("rewarded.loaded"));
        ads->Show(AdFormat::Rewarded, "reward");
        EXPECT_EQ(Settled(), c.expected);
        // However the advert ended, also when it was never displayed, none may be left as the
        // current one.
        EXPECT_FALSE(ads->CurrentAd().has_value());
    }
}

TEST_F(AdNetworkTest, EveryLoadEndsInExactlyOneOutcomeAndTheSeedRepeatsThem) {
    Settings::Set("ads.fill", "0.5");
    // With no delay, the 80 loads of the two runs take hardly any time.
    Settings::Set("ads.latency", "0");
    constexpr int LOADS = 40;
    // Builds a new network and loads 40 different units one after the other, noting L for a fill
    // and F for a failure. Because the seed is part of the settings, both runs start from the same
    // random state.
    auto run = [&] {
        Start();
        std::string outcomes;
        for (int i = 0; i < LOADS; ++i) {
            std::string unit = "inter-" + std::to_string(i);
            ads->Load(AdFormat::Interstitial, unit);
            // Waiting after each load keeps the outcomes in the order of the calls, so that the
            // strings of the two runs can be compared.
            EXPECT_TRUE(ads->WaitIdle(IDLE_TIMEOUT));
            int seen = 0;
            for (const auto& e : log->Events()) {
                if (e.adUnitId != unit) continue;
                ++seen;
                outcomes += e.name == "interstitial.loaded" ? 'L' : 'F';
            }
            // Zero would mean a load that was never answered, two a load answered twice.
            EXPECT_EQ(seen, 1) << unit;
        }
        return outcomes;
    };
    std::string first = run();
    ASSERT_EQ(first.size(), static_cast<size_t>(LOADS));
    // Both letters must occur, or comparing the runs would prove nothing about the random choice.
    EXPECT_NE(first.find('L'), std::string::npos);
    EXPECT_NE(first.find('F'), std::string::npos);
    EXPECT_EQ(run(), first);
}

TEST_F(AdNetworkTest, ALoadWhileOneRunsJoinsItAndALoadOfAReadyUnitAnswersAgain) {
    // Long enough for the second call to arrive while the first load is still running.
    Settings::Set("ads.latency", "0.2");
    Start();
    ads->Load(AdFormat::Rewarded, "reward");
    ads->Load(AdFormat::Rewarded, "reward");
    EXPECT_EQ(Settled(), Names{"rewarded.loaded"});
    ads->Load(AdFormat::Rewarded, "reward");
    EXPECT_EQ(Settled(), (Names{"rewarded.loaded", "rewarded.loaded"}));
    // Three calls were made but one load was counted: the second joined the first, and the third
    // was answered from the advert already there.
    EXPECT_EQ(ads->DebuggerEntries().at(0).loads, 1);
}

TEST_F(AdNetworkTest, HandlersMayCallBackIntoTheNetwork) {
    Start();
    // As an adapter with automatic reload does: load the next one as soon as one is hidden.
    ads->interstitialEvents.hidden.Subscribe(
        [this](const AdInfo& info) { ads->Load(info.format, info.adUnitId); });
    ads->Load(AdFormat::Interstitial, "inter");
    ASSERT_TRUE(log->WaitFor("interstitial.loaded"));
    ads->Show(AdFormat::Interstitial, "inter");
    // Waits by count because a loaded event is already in the log from the first load. The five
    // are initialised, loaded, displayed, hidden and the loaded raised by the handler's own call.
    ASSERT_TRUE(log->WaitForCount(5));
    EXPECT_EQ(Settled(), (Names{"interstitial.loaded", "interstitial.displayed", "interstitial.hidden",
                                "interstitial.loaded"}));
    EXPECT_TRUE(ads->IsReady(AdFormat::Interstitial, "inter"));
}

TEST_F(AdNetworkTest, ChangingBehaviourAtRunTimeAppliesToTheNextLoad) {
    Start();
    // An empty answer means the value was accepted.
    ASSERT_FALSE(ads->Steer("fill", "0").has_value());
    ASSERT_FALSE(ads->Steer("errorCode", "3").has_value());
    ads->Load(AdFormat::Rewarded, "reward");
    ASSERT_TRUE(log->WaitFor("rewarded.loadFailed"));
    EXPECT_EQ(log->Events().back().code, 3);

    // Reads the behaviour back first, so that setting the fill keeps the other values as they
    // were.
    AdBehaviour b = ads->Behaviour();
    b.fill = 1.0;
    ads->SetBehaviour(b);
    // The earlier failure does not block the unit: the same id can be loaded again and now gets an
    // advert.
    ads->Load(AdFormat::Rewarded, "reward");
    EXPECT_EQ(Settled(), (Names{"rewarded.loadFailed", "rewarded.loaded"}));
}

}  // namespace
