// The advert adapter over the advert network stand-in, on a virtual clock: the stand-in's
// worker delivers what is due when the test steps, and the reports reach the test through
// the main-thread dispatcher as they reach the game.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/SdkWorker.h"
#include "engine/time/Clock.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "engine/time/Time.h"
#include "services/ads/ApplovinModule.h"
#include "unit/engine/platform/TempDir.h"

namespace Korvo::test {
namespace {

using engine::AdFormat;

// Checks what the advert adapter reports, when it reloads and when it gives up waiting. A test
// calls Start to build the network and the adapter, then Load or Show with a callback from Record,
// and moves time with Step until the outcome lands in a vector of these reports. Start may run
// again within a test, which gives the next case a new network with fresh load counts. The thread
// is kept so that a test can check that the callback ran on its own thread.
struct Report {
    bool isSuccess;
    bool isSkip;
    std::thread::id thread;
};

/// The adapter over a stand-in on the game clock; Step(s) is s seconds of frames.
class ApplovinModuleTest : public ::testing::Test {
  protected:
    plumbix::test::TempDir dir;
    engine::VirtualClock clock;
    engine::Log::Capture log;
    std::shared_ptr<MainThreadDispatcher> dispatcher = std::make_shared<MainThreadDispatcher>();
    std::unique_ptr<engine::AdNetwork> network;
    std::unique_ptr<ApplovinModule> ads;

    ApplovinModuleTest() {
        engine::Log::SetEcho(false);
        engine::Settings::Set("app.dataDir", dir.Path().string());
        engine::Clock::Install(&clock);
        engine::Time::Writer::Reset();  // real time since start counts from this clock
        engine::SdkWorker::UseGameClock(true);
    }
    // The adapter works on the network, so it goes first, while the network and the game clock are
    // still in place. The settings are global and would carry over into the next test if they
    // weren't erased.
    ~ApplovinModuleTest() override {
        ads.reset();
        network.reset();
        engine::SdkWorker::UseGameClock(false);
        engine::Time::Writer::Reset();
        engine::Clock::Install(nullptr);
        for (const char* key : {"app.dataDir", "net.reachable", "app.screenDpi", "ads.showTimeout"})
            engine::Settings::Erase(key);
    }

    /// `edit` adjusts the stand-in's behaviour: by default every load fills after 0.5 s and
    /// an advert runs 5 s with nobody watching.
    void Start(const std::function<void(engine::AdBehaviour&)>& edit = {}, std::string sdkKey = "key") {
        engine::AdBehaviour b;
        b.fill = 1.0;
        b.headless = true;
        // Runs after the defaults are set, so a test can override them.
        if (edit) edit(b);
        // Assigning the new network destroys the old one, so an adapter left from an earlier Start
        // has to be gone by then.
        ads.reset();
        initReports.clear();
        network = std::make_unique<engine::AdNetwork>(b);
        ads = std::make_unique<ApplovinModule>(*network, dispatcher);
        AdsConfig config;
        // Both platforms get the same ids, so the tests don't depend on which one the adapter
        // picks. The spaces around two of them are there to be trimmed.
        for (AdsPlatformConfig* p : {&config.android, &config.ios})
            *p = {sdkKey, " inter ", "banner", " reward "};
        ads->Init(config, true, true, [this](bool ok) { initReports.push_back(ok); });
        // One second of frames gives the start-up report time to arrive before the test goes on.
        Step(1);
    }

    // Runs 60 frames a second. Adding 0.5 rounds to the nearest frame, so 0.1 s gives int(6.5) = 6
    // frames even if the product falls just below 6. Within a frame the clock moves first, then
    // the worker delivers what is due, then the queue runs, so a report can reach its callback in
    // the frame it falls due.
    void Step(double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) {
            clock.Advance(1.0 / 60);
            engine::SdkWorker::CatchUpAll(clock.RealSeconds());
            dispatcher->RunQueued();
            if (ads) ads->Update();
        }
    }

    // Holds the vector by reference, so the vector must outlive any report still to come. The
    // arguments are read inside the callback and kept as plain values.
    IAdsService::Callback Record(std::vector<Report>& into) {
        return [&into](const AdsEventArgs& a) {
            into.push_back({a.isSuccess(), a.isSkip(), std::this_thread::get_id()});
        };
    }

    // Returns a copy of the first entry of that format, or an empty entry if there is none. The
    // copy doesn't follow later loads, so the tests ask again after stepping.
    engine::DebuggerEntry Unit(AdFormat format) {
        for (const engine::DebuggerEntry& e : network->DebuggerEntries())
            if (e.format == format) return e;
        return {};
    }

    std::vector<bool> initReports;
};

TEST_F(ApplovinModuleTest, StartsOnceTheSdkReportsAndTrimsItsIds) {
    Start();
    EXPECT_EQ(initReports, std::vector<bool>{true});
    EXPECT_TRUE(network->HasUserConsent());
    EXPECT_EQ(ads->GetInfo(AdsEnum::REWARD), "reward");
    EXPECT_EQ(ads->GetInfo(AdsEnum::INTERSTITIAL), "inter");
}

// A key of blanks counts as no key. Start-up then never reports, not even a failure, and that
// still holds after three seconds in all.
TEST_F(ApplovinModuleTest, WithoutAnSdkKeyAdvertsStayOffAndEveryCallFails) {
    Start({}, "  ");
    Step(2);
    EXPECT_TRUE(initReports.empty());
    std::vector<Report> load, show;
    ads->Load(AdsEnum::INTERSTITIAL, Record(load));
    ads->Show(AdsEnum::REWARD, Record(show));
    // No step comes between the calls and these checks, so both failures must be reported before
    // the calls return.
    ASSERT_EQ(load.size(), 1u);
    ASSERT_EQ(show.size(), 1u);
    EXPECT_FALSE(load[0].isSuccess);
    EXPECT_FALSE(show[0].isSuccess);
    EXPECT_FALSE(ads->IsLoaded(AdsEnum::BANNER_BOTTOM));
}

// The second request comes 0.1 s into a load that takes 0.5 s. It replaces the callback and joins
// the running load, which is why the network counts one load for two requests.
TEST_F(ApplovinModuleTest, OfTwoLoadsWhileOneRunsOnlyTheSecondCallbackGetsTheResult) {
    Start();
    std::vector<Report> first, second;
    ads->Load(AdsEnum::INTERSTITIAL, Record(first));
    Step(0.1);
    ads->Load(AdsEnum::INTERSTITIAL, Record(second));
    Step(1);
    EXPECT_TRUE(first.empty());
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(second[0].isSuccess);
    EXPECT_EQ(Unit(AdFormat::Interstitial).loads, 1);
    EXPECT_TRUE(ads->IsLoaded(AdsEnum::INTERSTITIAL));
}

// With a fill of 0 no load succeeds. The first request and three immediate reloads make 4 loads;
// the later request adds a fifth and nothing more. Interstitials and rewarded adverts have
// separate counts, so the second type gets its own three reloads.
TEST_F(ApplovinModuleTest, FailedLoadsReloadAtOnceThreeTimesAProcessNotAFourth) {
    Start([](engine::AdBehaviour& b) { b.fill = 0; });
    for (AdsEnum type : {AdsEnum::INTERSTITIAL, AdsEnum::REWARD}) {
        SCOPED_TRACE(EnumNames<AdsEnum>::names[size_t(type)]);
        std::vector<Report> reports;
        ads->Load(type, Record(reports));
        Step(5);
        ASSERT_EQ(reports.size(), 1u);  // the first failure; the reloads have no callback
        EXPECT_FALSE(reports[0].isSuccess);
        EXPECT_EQ(Unit(type == AdsEnum::REWARD ? AdFormat::Rewarded : AdFormat::Interstitial).loads, 4);
        // A later request (the 3 s routine's) still loads, without an immediate reload.
        ads->Load(type, nullptr);
        Step(5);
        EXPECT_EQ(Unit(type == AdsEnum::REWARD ? AdFormat::Rewarded : AdFormat::Interstitial).loads, 5);
    }
    EXPECT_TRUE(log.Contains("Reload full ad after failed to load:3"));
    EXPECT_FALSE(log.Contains("Reload full ad after failed to load:4"));
    EXPECT_TRUE(log.Contains("Reload reward after failed to load:3"));
    EXPECT_FALSE(log.Contains("Reload reward after failed to load:4"));
}

// An empty reportSkip means that no report may come, which differs from false, a report without
// the skip mark. A failed display reports with the skip mark set and success unset.
TEST_F(ApplovinModuleTest, HowARewardedAdvertEndsDecidesItsOneReport) {
    struct Case {
        const char* name;
        engine::RewardOutcome outcome;
        std::optional<bool> reportSkip;  // nothing: no report at all
        bool success;
    };
    const Case kCases[] = {
        {"watched to the reward, then hidden: paid once", engine::RewardOutcome::Watch, false, true},
        {"closed early: nothing at all", engine::RewardOutcome::Close, std::nullopt, false},
        {"failed to display: a failure", engine::RewardOutcome::Fail, true, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Start([&c](engine::AdBehaviour& b) { b.reward = c.outcome; });
        ads->Load(AdsEnum::REWARD, nullptr);
        Step(1);
        ASSERT_TRUE(ads->IsLoaded(AdsEnum::REWARD));
        std::vector<Report> reports;
        ads->Show(AdsEnum::REWARD, Record(reports));
        // The advert runs for 5 s, so 8 s also covers its close and the reload that follows.
        Step(8);
        if (c.reportSkip) {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0].isSuccess, c.success);
            EXPECT_EQ(reports[0].isSkip, *c.reportSkip);
            // The callback must run on the test's thread, where the dispatcher is drained, and not
            // on the worker's.
            EXPECT_EQ(reports[0].thread, std::this_thread::get_id());
        } else {
            EXPECT_TRUE(reports.empty());
        }
        EXPECT_FALSE(network->CurrentAd().has_value());
        if (c.outcome != engine::RewardOutcome::Fail) {
            EXPECT_EQ(Unit(AdFormat::Rewarded).loads, 2) << "a reload after the close";
        }
    }
}

// At 2 s the 5 s advert is still running and blocks input; at 6 s it has closed. The second load
// is the one started for the next show.
TEST_F(ApplovinModuleTest, AnInterstitialReportsWhenClosedAndLoadsTheNext) {
    Start();
    ads->Load(AdsEnum::INTERSTITIAL, nullptr);
    Step(1);
    std::vector<Report> reports;
    ads->Show(AdsEnum::INTERSTITIAL, Record(reports));
    Step(2);
    EXPECT_TRUE(reports.empty()) << "still on screen";
    EXPECT_TRUE(network->BlocksInput());
    Step(4);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].isSuccess);
    EXPECT_EQ(Unit(AdFormat::Interstitial).loads, 2);
}

TEST_F(ApplovinModuleTest, WithoutNetworkAShowFailsBeforeItReturns) {
    Start();
    ads->Load(AdsEnum::INTERSTITIAL, nullptr);
    Step(1);
    // The advert is already loaded, so the missing connection is the one reason for the failure.
    // The report is checked without a step because it must come during the call.
    engine::Settings::Set("net.reachable", "false");
    std::vector<Report> reports;
    ads->Show(AdsEnum::INTERSTITIAL, Record(reports));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].isSuccess);
    EXPECT_FALSE(network->BlocksInput());
}

// The limit is 10 s: at 9 s the advert still blocks input, at 11 s it has been taken down. A
// given-up rewarded advert reports nothing, while an interstitial reports a failure so that the
// game waiting for its close can go on.
TEST_F(ApplovinModuleTest, AShowThatNeverReportsIsGivenUpWithoutAReward) {
    // A player-less window advert: nothing ends it, so no report ever comes by itself.
    engine::Settings::Set("ads.showTimeout", "10");
    Start([](engine::AdBehaviour& b) {
        b.headless = false;
        b.duration = 600;
    });
    ads->Load(AdsEnum::REWARD, nullptr);
    ads->Load(AdsEnum::INTERSTITIAL, nullptr);
    Step(1);
    std::vector<Report> reward, inter;
    ads->Show(AdsEnum::REWARD, Record(reward));
    Step(9);
    EXPECT_TRUE(network->BlocksInput());
    Step(2);
    EXPECT_FALSE(network->BlocksInput());
    EXPECT_TRUE(reward.empty());
    EXPECT_TRUE(log.Contains("no report from the rewarded advert"));
    Step(1);
    ads->Show(AdsEnum::INTERSTITIAL, Record(inter));
    Step(11);
    ASSERT_EQ(inter.size(), 1u) << "the game moves on past a stuck interstitial";
    EXPECT_FALSE(inter[0].isSuccess);
}

// The heights fit a base of 50 on a phone and 90 on a tablet, scaled by the density over 160: 320
// gives 2 x 50 = 100 and 2 x 90 = 180, and 160 gives 1 x 50 = 50.
TEST_F(ApplovinModuleTest, BannerHeightFollowsTheScreenDensityAndTheDevice) {
    struct Case {
        const char* dpi;
        bool tablet;
        float height;
    };
    const Case kCases[] = {{"320", false, 100.f}, {"320", true, 180.f}, {"160", false, 50.f}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.dpi) + (c.tablet ? " tablet" : " phone"));
        engine::Settings::Set("app.screenDpi", c.dpi);
        Start([&c](engine::AdBehaviour& b) { b.tablet = c.tablet; });
        EXPECT_FLOAT_EQ(ads->GetBannerHeight(), c.height);
    }
}

}  // namespace
}  // namespace Korvo::test
