// The eCPM composite in front of scripted sources, on the virtual clock, and the configured
// waterfall order.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "services/ads/EcpmAdsModule.h"
#include "services/controller/ServicesConfig.h"
#include "support/ServicesHost.h"

namespace Korvo::test {
namespace {

/// A source that holds an advert when told, with a fixed eCPM; it counts its loads and shows.
class Source final : public IAdsService {
  public:
    Source(double ecpm, bool loaded, std::string id = "unit")
        : ecpm(ecpm), loaded(loaded), id(std::move(id)) {}
    double ecpm;
    bool loaded;
    std::string id;
    int loads = 0;
    int shows = 0;

    std::string GetInfo(AdsEnum) override { return id; }
    bool IsAcceptGDPR() override { return true; }
    // Leaves the loaded state as it was and drops the callback, so an empty source stays empty and
    // a walk has to go on to the next one.
    void Load(AdsEnum, Callback) override { ++loads; }
    // Counts the request even when the source is empty, and reports before it returns.
    void Show(AdsEnum, Callback callback) override {
        ++shows;
        if (callback) callback(loaded ? AdsEventArgs::DONE : AdsEventArgs::FAIL);
    }
    void SetOnClick(AdsEnum, std::function<void()>) override {}
    bool IsLoaded(AdsEnum) override { return loaded; }
    void Hide(AdsEnum) override {}
    double GetEcpm(AdsEnum) override { return ecpm; }
    float GetBannerHeight() override { return 0; }
};

struct BaseRunner : BaseBehaviour {};

// The services' host is a base class, so it is ready before the member below creates its game
// object. Tests move time with host.Run, which drives the walks started on the runner.
struct EcpmAdsModuleTest : ::testing::Test, ::test::ServicesHost {
    engine::Log::Capture log;
    BaseRunner* runner = engine::GameObject::Create("services")->AddComponent<BaseRunner>();
    Source defaultAds{0, false};
    std::vector<std::unique_ptr<Source>> sources;
    std::unique_ptr<EcpmAdsModule> ecpm;

    EcpmAdsModuleTest() : ServicesHost(EAST_OF_UTC) { engine::Log::SetEcho(false); }

    // Appends one source per pair of eCPM and loaded state, in the order given. The raw pointers
    // stay valid while the list grows because the sources live on the heap. Interstitials alone
    // are put in eCPM mode; a test that wants it for another kind has to switch it on.
    void Make(std::vector<std::pair<double, bool>> list) {
        std::vector<IAdsService*> raw;
        for (auto [value, loaded] : list) {
            sources.push_back(std::make_unique<Source>(value, loaded));
            raw.push_back(sources.back().get());
        }
        ecpm = std::make_unique<EcpmAdsModule>(*runner, defaultAds, raw);
        ecpm->SetUseEcpm(AdsEnum::INTERSTITIAL, true);
    }
    std::vector<int> Loads() const {
        std::vector<int> out;
        for (const auto& s : sources) out.push_back(s->loads);
        return out;
    }
};

// The first source is asked at once, the second between 2.4 and 2.6 s, and the third by 5.1 s,
// which fits steps of 2.5 s. After the last one the walk ends by itself, without starting over.
TEST_F(EcpmAdsModuleTest, AWalkAsksEachEmptySourceOnce25SecondsApartAndNeverCallsBack) {
    Make({{3, false}, {2, false}, {1, false}});
    bool called = false;
    ecpm->Load(AdsEnum::INTERSTITIAL, [&](const AdsEventArgs&) { called = true; });
    EXPECT_EQ(Loads(), (std::vector<int>{1, 0, 0}));
    host.Run(2.4);
    EXPECT_EQ(Loads(), (std::vector<int>{1, 0, 0}));
    host.Run(0.2);
    EXPECT_EQ(Loads(), (std::vector<int>{1, 1, 0}));
    host.Run(2.5);
    EXPECT_EQ(Loads(), (std::vector<int>{1, 1, 1}));
    host.Run(3);
    EXPECT_FALSE(ecpm->IsLoadRunning());
    EXPECT_EQ(Loads(), (std::vector<int>{1, 1, 1}));
    EXPECT_FALSE(called);
    EXPECT_EQ(defaultAds.loads, 0) << "the default is compared, never loaded by the walk";
}

// The default's 5 beats the source's 3 and is already loaded, so the walk stops before it asks
// even the first source.
TEST_F(EcpmAdsModuleTest, ALoadedDefaultWithTheBetterEcpmEndsTheWalkAtOnce) {
    defaultAds.ecpm = 5;
    defaultAds.loaded = true;
    Make({{3, false}});
    ecpm->Load(AdsEnum::INTERSTITIAL, nullptr);
    EXPECT_EQ(Loads(), std::vector<int>{0});
    EXPECT_TRUE(log.Contains("INTERSTITIAL Already Loaded default ads better ecpm: 5"));
    EXPECT_FALSE(ecpm->IsLoadRunning());
}

// The sources count loads of both kinds together. The interstitial walk loads the first source at
// 0 s, and the reward walk loads it again at 1 s. At 3 s the stopped walk's second step, due at
// 2.5 s, has not come; at 3.6 s the reward walk's own, due at 3.5 s, has.
TEST_F(EcpmAdsModuleTest, ALoadOfAnotherKindStopsTheRunningWalk) {
    Make({{3, false}, {2, false}});
    ecpm->SetUseEcpm(AdsEnum::REWARD, true);
    ecpm->Load(AdsEnum::INTERSTITIAL, nullptr);
    host.Run(1);
    ecpm->Load(AdsEnum::REWARD, nullptr);  // its own walk loads the first source again
    EXPECT_EQ(Loads(), (std::vector<int>{2, 0}));
    host.Run(2);  // past the interstitial walk's second source, had it gone on
    EXPECT_EQ(Loads(), (std::vector<int>{2, 0}));
    host.Run(0.6);
    EXPECT_EQ(Loads(), (std::vector<int>{2, 1})) << "the reward walk's own second step";
}

// Loaded sources are compared by eCPM and an empty one never wins, so a loaded 2 beats an empty 4.
// An equal value doesn't displace the earlier source.
TEST_F(EcpmAdsModuleTest, AShowGoesToTheLoadedSourceWithTheBestEcpm) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, bool>> list;
        bool defaultLoaded;
        int shown;  // source index, -1: the default
    };
    const Case kCases[] = {
        {"only the cheaper source holds one, the default none", {{2, true}, {4, false}}, false, 0},
        {"the better of two loaded", {{2, true}, {4, true}}, false, 1},
        {"a tie keeps the first", {{4, true}, {4, true}}, false, 0},
        {"none loaded: the default reports its own failure", {{2, false}}, false, -1},
        {"a loaded default beaten by a loaded source", {{1, true}}, true, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Make appends, so without this the expected index would point at a source of an earlier
        // case.
        sources.clear();
        // Assigning a new value also sets the show count back to 0.
        defaultAds = Source(0, c.defaultLoaded);
        Make(c.list);
        ecpm->Show(AdsEnum::INTERSTITIAL, nullptr);
        for (int i = 0; i < int(sources.size()); ++i) EXPECT_EQ(sources[i]->shows, i == c.shown ? 1 : 0) << i;
        EXPECT_EQ(defaultAds.shows, c.shown == -1 ? 1 : 0);
    }
}

// The mode is set per kind. Rewards were never switched on, so they ignore the loaded source and
// get the empty default's answer.
TEST_F(EcpmAdsModuleTest, OutOfEcpmModeEveryCallGoesToTheDefault) {
    Make({{9, true}});
    ecpm->Load(AdsEnum::REWARD, nullptr);
    ecpm->Show(AdsEnum::REWARD, nullptr);
    EXPECT_EQ(defaultAds.loads, 1);
    EXPECT_EQ(defaultAds.shows, 1);
    EXPECT_FALSE(ecpm->IsLoaded(AdsEnum::REWARD));
    EXPECT_TRUE(ecpm->IsLoaded(AdsEnum::INTERSTITIAL)) << "a listed source holds one";
}

TEST(EcpmAdsWaterfall, SortsTheConfiguredSourcesOnceHighestFirst) {
    ServicesConfig config;
    for (double value : {1.0, 3.0, 2.0}) config.EcpmAds.push_back(EcpmAdConfig{AdsConfig{}, value, 1});
    // A reference into the configuration's own array, not a copy, so the edit made through it
    // below is still there on the second call.
    std::vector<EcpmAdConfig>& first = config.GetEcpmAdsWaterfall();
    std::vector<double> order;
    for (const EcpmAdConfig& e : first) order.push_back(e.Ecpm);
    EXPECT_EQ(order, (std::vector<double>{3.0, 2.0, 1.0}));
    first[0].Ecpm = 0.5;  // unsorted now; a later call answers the same array as it is
    std::vector<EcpmAdConfig>& again = config.GetEcpmAdsWaterfall();
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again[0].Ecpm, 0.5);
}

}  // namespace
}  // namespace Korvo::test
