// The advert on screen when a player is there (not headless): the window draws it and the
// player closes it.
#include <gtest/gtest.h>

#include <memory>

#include "AdEventLog.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/time/Settings.h"

using namespace engine;
using sdktest::AdEventLog;
using Names = std::vector<std::string>;

namespace {

class AdNetworkWindowTest : public ::testing::Test {
  protected:
    // The behaviour is fixed before the network is built: every load succeeds with no delay, so
    // the tests depend on event order and not on timing, and headless is off so that an advert
    // stays up until Close.
    void SetUp() override {
        Settings::Clear();
        AdBehaviour b;
        b.fill = 1.0;  // every load finds an advert
        b.latency = 0.0;
        b.initDelay = 0.0;
        b.headless = false;
        b.duration = 600.0;  // nothing ends by itself during a test
        ads = std::make_unique<AdNetwork>(b);
        // The log is attached before Initialize, so the initialized event can't be missed; Settled
        // relies on it being the first name recorded.
        log = std::make_unique<AdEventLog>(*ads);
        ads->SetSdkKey("key");
        ads->Initialize();
        ASSERT_TRUE(log->WaitFor("initialized"));
    }

    // Starts from a copy of the current behaviour, so only the duration changes and the choices
    // made in SetUp stay in force.
    void SetDuration(double seconds) {
        AdBehaviour b = ads->Behaviour();
        b.duration = seconds;
        ads->SetBehaviour(b);
    }

    // Each step waits for its event before the next one, because Show needs an advert that has
    // already loaded. It must return void, since the ASSERT macros leave a function with a plain
    // return.
    void ShowLoaded(AdFormat format, const std::string& unit) {
        ads->Load(format, unit);
        ASSERT_TRUE(log->WaitFor(std::string(AdFormatName(format)) + ".loaded"));
        ads->Show(format, unit);
        ASSERT_TRUE(log->WaitFor(std::string(AdFormatName(format)) + ".displayed"));
    }

    // Waits until the worker has nothing left to do, so an unexpected late event would show up in
    // the list. The interstitial test calls it with a 600 second countdown still running, and idle
    // must be reached within 10 seconds even then.
    Names Settled() {
        EXPECT_TRUE(ads->WaitIdle(std::chrono::seconds(10)));
        Names names = log->Names();
        names.erase(names.begin());  // initialized
        return names;
    }

    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<AdEventLog> log;
};

TEST_F(AdNetworkWindowTest, InterstitialStaysUpUntilItsCountdownEndsThenThePlayerCloses) {
    ShowLoaded(AdFormat::Interstitial, "inter");
    auto shown = ads->CurrentAd();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->format, AdFormat::Interstitial);
    EXPECT_EQ(shown->adUnitId, "inter");
    EXPECT_FALSE(shown->title.empty());
    // The countdown starts at 600, so 500 leaves 100 seconds of slack for a slow machine.
    EXPECT_GT(shown->secondsRemaining, 500.0);
    EXPECT_FALSE(shown->canClose);
    EXPECT_TRUE(ads->BlocksInput());
    EXPECT_FALSE(ads->Close());  // the close button does not work yet
    EXPECT_TRUE(ads->BlocksInput());
    EXPECT_EQ(Settled(), (Names{"interstitial.loaded", "interstitial.displayed"}));
}

TEST_F(AdNetworkWindowTest, ASecondShowWhileOneIsUpFailsToDisplay) {
    ShowLoaded(AdFormat::Interstitial, "inter");
    ads->Load(AdFormat::Rewarded, "reward");
    ASSERT_TRUE(log->WaitFor("rewarded.loaded"));
    ads->Show(AdFormat::Rewarded, "reward");
    ASSERT_TRUE(log->WaitFor("rewarded.displayFailed"));
    // The refused show must be the newest event, so its error code is read from the back of the
    // log.
    EXPECT_EQ(log->Events().back().code, AdErrorCode::ALREADY_SHOWING);
    EXPECT_TRUE(ads->IsReady(AdFormat::Rewarded, "reward"));  // kept for later
    EXPECT_EQ(ads->CurrentAd()->format, AdFormat::Interstitial);
}

TEST_F(AdNetworkWindowTest, RewardedClosedBeforeItsCountdownEndsPaysNothing) {
    ShowLoaded(AdFormat::Rewarded, "reward");
    // Unlike the interstitial, a rewarded advert can be closed at once; the price is that no
    // rewardReceived event comes before hidden.
    ASSERT_TRUE(ads->CurrentAd()->canClose);
    EXPECT_TRUE(ads->Close());
    EXPECT_FALSE(ads->BlocksInput());
    EXPECT_FALSE(ads->CurrentAd().has_value());
    EXPECT_EQ(Settled(), (Names{"rewarded.loaded", "rewarded.displayed", "rewarded.hidden"}));
}

TEST_F(AdNetworkWindowTest, RewardedWatchedToTheEndPaysThenWaitsForClose) {
    // Set before the advert is shown, and short enough for the countdown to really run out.
    SetDuration(0.01);
    ShowLoaded(AdFormat::Rewarded, "reward");
    ASSERT_TRUE(log->WaitFor("rewarded.rewardReceived"));
    auto shown = ads->CurrentAd();
    ASSERT_TRUE(shown.has_value());  // still up: the player closes it
    EXPECT_TRUE(shown->rewardEarned);
    // The exact comparison holds only if the remaining time stops at zero and does not go
    // negative.
    EXPECT_EQ(shown->secondsRemaining, 0.0);
    EXPECT_TRUE(ads->Close());
    EXPECT_EQ(Settled(),
              (Names{"rewarded.loaded", "rewarded.displayed", "rewarded.rewardReceived", "rewarded.hidden"}));
}

TEST_F(AdNetworkWindowTest, ShuttingDownWithAnAdvertUpIsClean) {
    ShowLoaded(AdFormat::Interstitial, "inter");
    ads.reset();  // joins the worker with the countdown still pending
    SUCCEED();
}

}  // namespace
