// The advert policy over a scripted advert service and a host that records its pushes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "engine/time/Time.h"
#include "services/ads/AdvertPolicy.h"
#include "support/ScriptedAds.h"

namespace Korvo {
namespace {

// Checks which callbacks run, and what is counted, timed and saved, when the advert policy is
// asked for interstitials, rewarded adverts and banners. The host hands the policy its settings,
// player data and advert service, and keeps what the policy does with them for the tests to read.
// A test scripts an outcome in the host's adverts, calls the policy with callbacks that note their
// names, and compares the order of those names. The clock stands at 100 s when a test begins and
// moves on just when the test advances it.
class RecordingHost final : public IAdvertHost {
  public:
    test::ScriptedAds ads;
    bool hasAds = true;
    ServiceData data;
    ServicesConfig config;
    // Negative means no interstitial has been shown yet, which lifts the time condition. The
    // policy gets this field by reference and writes the game time into it.
    float lastFullAdsTime = -1;
    std::map<std::string, int> counts;
    std::vector<std::string> pushed;
    int saves = 0;

    IAdsService* Ads() override { return hasAds ? &ads : nullptr; }
    ServiceData& Data() override { return data; }
    const ServicesConfig& Config() override { return config; }
    float& LastFullAdsTime() override { return lastFullAdsTime; }
    // Keeps the order of pushes across names as well as the count per name. The result includes
    // this push, so the first push of a name returns 1.
    int PushCounted(const std::string& name) override {
        pushed.push_back(name);
        return ++counts[name];
    }
    void SaveData() override { ++saves; }
};

class AdvertPolicyTest : public ::testing::Test {
  protected:
    engine::VirtualClock clock;
    // Declared before the policy because the policy's initialiser uses it, and members are built
    // in the order of declaration.
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    AdvertPolicy policy{host};
    std::vector<std::string> calls;

    // The advance to 100 comes after the reset, so a time stamped by a show reads 100 and can't be
    // mistaken for the -1 of an untouched host.
    AdvertPolicyTest() {
        engine::Clock::Install(&clock);
        engine::Time::Writer::Reset();
        engine::Log::SetEcho(false);
        clock.Advance(100);
    }
    // The installed clock is a member of this fixture, so it has to be uninstalled before the
    // members are destroyed. Erasing the authoring setting covers tests that set it without the
    // helper below.
    ~AdvertPolicyTest() override {
        engine::Time::Writer::Reset();
        engine::Clock::Install(nullptr);
        engine::Settings::Erase("app.authoring");
        engine::Log::SetEcho(true);
    }
    // The callback appends to this fixture's list when it runs, so the list shows order and
    // repeats, not just that a callback ran.
    AdvertPolicy::Action Note(const std::string& what) {
        return [this, what] { calls.push_back(what); };
    }
    // There is no callback for a show that can't happen, so a failed or refused show leaves just
    // "close" in the list.
    bool ShowWithTime(float t) { return policy.ShowFullAdsWithTime(t, Note("close"), Note("shown")); }
    // The last argument lets the reward start the interstitial cool-down.
    void ShowReward() { policy.ShowRewardAds(Note("reward"), Note("skip"), true); }
    /// A new host and policy and no calls yet: the start of each case of a table.
    void Renew() {
        // The policy is rebuilt from the new host, or it would go on writing to the old one. The
        // clock is left alone, so the cases of a table all run at 100 s.
        host = std::make_shared<RecordingHost>();
        policy = AdvertPolicy(host);
        calls.clear();
    }
    /// Runs `show` in the authoring environment when `authoring`, else outside it.
    template <class Show>
    void Authoring(bool authoring, Show show) {
        if (authoring) engine::Settings::Set("app.authoring", "true");
        show();
        engine::Settings::Erase("app.authoring");
    }
};

// "close" ends the list in all six cases, because the game waits for it to move on. The switches
// give "close" alone, while a failure or an absent service puts "cantShow" before it. The last
// column tells whether the service was asked at all, which a failed show also does.
TEST_F(AdvertPolicyTest, InterstitialCallbacksFollowTheSwitchesAndTheOutcome) {
    struct Case {
        const char* name;
        bool configNoAds, playerNoAds, editor, hasAds;
        bool success;
        std::vector<std::string> expected;
        bool shows;
    };
    const Case kCases[] = {
        {"shown", false, false, false, true, true, {"shown", "close"}, true},
        {"failed", false, false, false, true, false, {"cantShow", "close"}, true},
        {"build without adverts", true, false, false, true, true, {"close"}, false},
        {"player bought no ads", false, true, false, true, true, {"close"}, false},
        {"authoring environment", false, false, true, true, true, {"close"}, false},
        {"no advert service", false, false, false, false, true, {"cantShow", "close"}, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Renew();
        host->config.IsNoAds = c.configNoAds;
        host->data.isNoAds = c.playerNoAds;
        host->hasAds = c.hasAds;
        host->ads.interOutcome = c.success ? AdsEventArgs::DONE : AdsEventArgs::FAIL;
        Authoring(c.editor, [&] { policy.ShowFullAds(Note("close"), Note("shown"), Note("cantShow")); });
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(host->ads.calls.size(), c.shows ? 1u : 0u);
        // Just a show that succeeded stamps the time; the other cases keep the -1 of the fresh
        // host.
        EXPECT_EQ(host->lastFullAdsTime, c.success && c.shows ? 100.f : -1.f);
    }
}

// The first show stamps 100. At 129.5 the gap is 29.5, short of 30, so the show is refused; at 130
// the gap is exactly 30 and it passes, so the limit itself counts as elapsed.
TEST_F(AdvertPolicyTest, TheCoolDownCountsFromTheLastShownInterstitial) {
    EXPECT_TRUE(ShowWithTime(1e6f)) << "before any interstitial the time condition is ignored";
    EXPECT_EQ(calls, (std::vector<std::string>{"shown", "close"}));
    calls.clear();
    clock.Advance(29.5);
    EXPECT_FALSE(ShowWithTime(30));
    EXPECT_EQ(calls, std::vector<std::string>{"close"}) << "close runs at once";
    EXPECT_FALSE(policy.IsCanShowFullAdsWithTime(30));
    clock.Advance(0.5);
    EXPECT_TRUE(policy.IsCanShowFullAdsWithTime(30));
    EXPECT_TRUE(ShowWithTime(30));
    // Two requests for three attempts: the refused one never reached the service.
    EXPECT_EQ(host->ads.calls.size(), 2u);
}

// The result says that a show was attempted, not that it succeeded. Both shows happen at 100 s, so
// the second would be refused if the failure had stamped the time.
TEST_F(AdvertPolicyTest, AFailedShowLeavesTheCoolDownAlone) {
    host->ads.interOutcome = AdsEventArgs::FAIL;
    EXPECT_TRUE(ShowWithTime(30)) << "attempted";
    EXPECT_EQ(calls, std::vector<std::string>{"close"});
    calls.clear();
    host->ads.interOutcome = AdsEventArgs::DONE;
    EXPECT_TRUE(ShowWithTime(30));
    EXPECT_EQ(calls, (std::vector<std::string>{"shown", "close"}));
}

// The query and the show apply different conditions: the query looks at whether an advert is
// loaded, the show at the no-adverts switch and the time. Either can therefore say yes while the
// other says no.
TEST_F(AdvertPolicyTest, TheGateIgnoresWhetherAnInterstitialIsLoaded) {
    host->ads.interLoaded = false;
    EXPECT_FALSE(policy.IsCanShowFullAds());
    EXPECT_FALSE(policy.IsCanShowFullAdsWithTime(0));
    EXPECT_TRUE(ShowWithTime(0));
    host->data.isNoAds = true;
    host->ads.interLoaded = true;
    EXPECT_TRUE(policy.IsCanShowFullAds()) << "the loaded state does not look at the switches";
    EXPECT_FALSE(ShowWithTime(0));
}

TEST_F(AdvertPolicyTest, TheFiftiethInterstitialPushesItsMilestoneOnce) {
    // One show past the milestone proves that it isn't pushed again. The null callbacks must be
    // accepted too.
    for (int i = 0; i < 51; ++i) policy.ShowFullAds(nullptr, nullptr, nullptr);
    EXPECT_EQ(host->counts["show_full_ad"], 51);
    EXPECT_EQ(host->counts["inter_50"], 1);
    const auto at = std::find(host->pushed.begin(), host->pushed.end(), "inter_50");
    ASSERT_NE(at, host->pushed.end());
    // Indexes 0 to 49 hold the first fifty show_full_ad pushes, so the milestone sits at 50 and
    // the 51st show follows it.
    EXPECT_EQ(at - host->pushed.begin(), 50) << "right after the 50th show_full_ad";
}

// A success with the skip mark runs the skip callback, yet it is counted and starts the cool-down
// like a full watch. Without a report neither callback runs.
TEST_F(AdvertPolicyTest, RewardedOutcomes) {
    struct Case {
        const char* name;
        std::optional<AdsEventArgs> outcome;
        std::vector<std::string> expected;
        int rewardPushes;
        bool coolDownStarts;
    };
    const Case kCases[] = {
        {"watched to the reward", AdsEventArgs::DONE_NO_SKIP, {"reward"}, 1, true},
        {"success with the skip mark", AdsEventArgs::DONE_SKIP, {"skip"}, 1, true},
        {"failed", AdsEventArgs::FAIL, {"skip"}, 0, false},
        {"closed before the reward: no report", std::nullopt, {}, 0, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Renew();
        host->ads.rewardOutcome = c.outcome;
        ShowReward();
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(host->counts["show_reward_ad"], c.rewardPushes);
        EXPECT_EQ(host->lastFullAdsTime >= 0, c.coolDownStarts);
    }
}

// The first reward stamps 100, so at 110 the gap of 10 is too short. The second reward, also at
// 110, must not move the stamp: at 135 the gap from 100 is 35 and passes, while from 110 it would
// be 25 and fail.
TEST_F(AdvertPolicyTest, ARewardedAdvertWithTheResetStartsTheInterstitialCoolDown) {
    ShowReward();
    clock.Advance(10);
    EXPECT_FALSE(ShowWithTime(30));
    policy.ShowRewardAds(nullptr, nullptr, false);
    clock.Advance(25);
    EXPECT_TRUE(ShowWithTime(30)) << "a reward without the reset left the time of the first";
}

// Any one of the three switches grants the reward at once, with no request to the service and
// nothing pushed, so such rewards stay out of the counts.
TEST_F(AdvertPolicyTest, RewardsWithoutAnAdvert) {
    struct Case {
        const char* name;
        bool configNoAds, noAdsReward, editor;
    };
    const Case kCases[] = {
        {"build without adverts", true, false, false},
        {"rewards without adverts", false, true, false},
        {"authoring environment", false, false, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Renew();
        host->config.IsNoAds = c.configNoAds;
        host->data.isNoAdsReward = c.noAdsReward;
        Authoring(c.editor, [&] { ShowReward(); });
        EXPECT_EQ(calls, std::vector<std::string>{"reward"});
        EXPECT_TRUE(host->pushed.empty());
        EXPECT_TRUE(host->ads.calls.empty());
    }
}

// Without the fallback flag a missing rewarded advert means skip. With it, an interstitial is
// shown instead, and its outcome decides between reward and skip.
TEST_F(AdvertPolicyTest, AMissingRewardedAdvertFallsBackOrSkips) {
    host->ads.rewardLoaded = false;
    ShowReward();
    EXPECT_EQ(calls, std::vector<std::string>{"skip"});
    calls.clear();
    host->data.isInterFallbackForReward = true;
    ShowReward();
    EXPECT_EQ(calls, std::vector<std::string>{"reward"}) << "a shown interstitial grants it";
    EXPECT_EQ(host->counts["show_full_ad"], 1);
    calls.clear();
    host->ads.interOutcome = AdsEventArgs::FAIL;
    ShowReward();
    EXPECT_EQ(calls, std::vector<std::string>{"skip"});
}

TEST_F(AdvertPolicyTest, TheFifteenthRewardPushesItsMilestone) {
    // The sixteenth reward shows that passing the milestone doesn't push it again.
    for (int i = 0; i < 16; ++i) ShowReward();
    EXPECT_EQ(host->counts["show_reward_ad"], 16);
    EXPECT_EQ(host->counts["reward_15"], 1);
}

// The service reports twice per show here. The second report must change neither the callbacks nor
// the counts, or a player would be paid twice.
TEST_F(AdvertPolicyTest, ARepeatedReportRunsNoCallbackTwice) {
    host->ads.reportsPerShow = 2;
    ShowReward();
    // The reward has just stamped the current time, so the limit of 0 is what lets this show
    // through.
    ShowWithTime(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"reward", "shown", "close"}));
    EXPECT_EQ(host->counts["show_reward_ad"], 1);
    EXPECT_EQ(host->counts["show_full_ad"], 1);
}

// Switching adverts off stores the flag, saves and hides the bottom banner; switching them on
// again shows it.
TEST_F(AdvertPolicyTest, NoAdsSwitchesTheBanner) {
    policy.ActiveNoAds(true);
    EXPECT_TRUE(host->data.isNoAds);
    EXPECT_EQ(host->saves, 1);
    policy.SetActiveBanner(AdsEnum::BANNER_TOP, true);
    EXPECT_EQ(host->ads.calls, std::vector<std::string>{"hide BANNER_BOTTOM"}) << "a later show does nothing";
    policy.ActiveNoAds(false);
    EXPECT_EQ(host->ads.calls, (std::vector<std::string>{"hide BANNER_BOTTOM", "show BANNER_BOTTOM"}));
}

// Outside the authoring environment the argument is ignored and the service answers; inside it the
// argument is the answer.
TEST_F(AdvertPolicyTest, RewardLoadedAnswersTheEditorValueInTheAuthoringEnvironment) {
    host->ads.rewardLoaded = false;
    EXPECT_FALSE(policy.IsRewardLoaded(true));
    engine::Settings::Set("app.authoring", "true");
    EXPECT_TRUE(policy.IsRewardLoaded(true));
    EXPECT_FALSE(policy.IsRewardLoaded(false));
}

TEST_F(AdvertPolicyTest, TheConfigurationItLogsLeavesTheSdkKeysOut) {
    host->config.ApplovinConfig.android.appID = "secret-key-1";
    host->config.EcpmAds.push_back(EcpmAdConfig{});
    host->config.EcpmAds[0].Config.ios.appID = "secret-key-2";
    host->config.ApplovinConfig.ios.interstitialID = "inter_ios";
    engine::Log::Capture log;
    EXPECT_FALSE(policy.IsConfigNoAds());
    // This proves that the configuration was logged at all; without it the next check would also
    // pass on an empty log.
    EXPECT_TRUE(log.Contains("inter_ios"));
    EXPECT_FALSE(log.Contains("secret-key"));
}

}  // namespace
}  // namespace Korvo
