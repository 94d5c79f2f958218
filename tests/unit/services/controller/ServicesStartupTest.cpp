/*
 * Checks what the services controller has bound, read and announced once it has been launched.
 * Each test first sets its inputs, which are settings, factories in ServiceBindings and the
 * configure hook, because Launch() applies them before or while the controller wakes; changing
 * them later would not affect that launch. It then inspects the bound modules by their concrete
 * type, or the calls and events kept by the fakes, the sinks and the recorder. Tests that need a
 * second start save first and then relaunch on the same data directory. Tables of cases launch
 * several times and tear the scene down after each pass.
 */
#include <gtest/gtest.h>

#include "engine/sdk/FacebookSdk.h"
#include "framework/EventList.h"
#include "services/ads/ApplovinModule.h"
#include "services/ads/EcpmAdsModule.h"
#include "services/controller/AdsMock.h"
#include "services/controller/AnalyticABTestUnbound.h"
#include "services/controller/AnalyticEventMock.h"
#include "services/data/SecurePrefsDataModule.h"
#include "services/data/SecurePrefsUtilModule.h"
#include "services/time/TimeServerModule.h"
#include "unit/services/controller/ServicesFixture.h"

namespace Korvo::test {
namespace {

using Service = EventList::Service;

/// An A/B module that records its set-ups and reports `variant` for each.
struct FakeABTest : IAnalyticABTestService {
    struct SetUp {
        std::string key;
        int versionCode;
        bool isNewInstall;
    };
    // Points to a list owned by the test, because each launch makes a new module through the
    // factory and the record has to outlive it.
    std::vector<SetUp>* calls;
    std::string variant;
    FakeABTest(std::vector<SetUp>* calls_, std::string variant_)
        : calls(calls_), variant(std::move(variant_)) {}
    void SetUpTest(const ABTestConfig& config, int versionCode, bool isNewInstall,
                   std::function<void(const std::string&)> actionLog) override {
        calls->push_back({config.KeyName, versionCode, isNewInstall});
        // Reports before returning, so the events and user properties that follow from a variant
        // are already there when Launch() returns.
        actionLog(variant);
    }
    bool IsActive(const std::string&) override { return true; }
    bool HasValue(const std::string&) override { return true; }
    // Echoes the caller's default, so the fake never changes a tuned value.
    int GetValue(const std::string&, int defaultValue) override { return defaultValue; }
    std::optional<ABTestConfig> GetConfig(const std::string&) override { return std::nullopt; }
};

struct ServicesStartupTest : ServicesFixture {
    std::vector<FakeABTest::SetUp> abCalls;

    // Call before Launch(). The factory and the configure hook both stay installed, so a
    // Relaunch() gets the same two tests and the same version code, and appends to the same
    // abCalls.
    void UseFakeABTest(const std::string& variant) {
        ServiceBindings::SetABTestFactory(
            [this, variant](IDataService&) { return std::make_unique<FakeABTest>(&abCalls, variant); });
        configure = [](ServicesController& s) {
            s.config.bundleVersion = 17;
            s.config.abTestConfigs.resize(2);
            s.config.abTestConfigs[0].KeyName = "ab_tube";
            s.config.abTestConfigs[1].KeyName = "ab_boss";
        };
    }
};

TEST_F(ServicesStartupTest, AwakeBindsEveryModuleAndPublishesTheServiceData) {
    Launch();
    EXPECT_EQ(Controllers::Get<ServicesController>(), services);
    EXPECT_TRUE(services->isInit && services->isInitAllServices && services->isInitAwake);
    // Compares addresses, not contents: a change made through either route must be visible through
    // the other.
    EXPECT_EQ(Pool::Find<ServiceData>(), &services->GetServiceData()) << "one record, shared through Pool";
    EXPECT_NE(dynamic_cast<SecurePrefsDataModule*>(&services->DataSecure()), nullptr);
    EXPECT_EQ(services->DataRemote(), &services->DataNormal()) << "the remote store is the normal store";
    EXPECT_EQ(&services->DataNormal().Json(), &services->Json());
    EXPECT_NE(dynamic_cast<AnalyticABTestUnbound*>(services->ABTest()), nullptr);
    EXPECT_NE(services->LeaderBoard(), nullptr);
    EXPECT_NE(services->Score(), nullptr);
    EXPECT_NE(services->Login(), nullptr);
    ASSERT_EQ(services->Analytics().size(), 1u);
    EXPECT_NE(dynamic_cast<AnalyticEventMock*>(services->Analytics()[0].get()), nullptr)
        << "without the analytics layer every event goes to the logging sink";
    // Nothing has been stored in this fresh data directory, so the address is still the built-in
    // one.
    EXPECT_EQ(dynamic_cast<TimeServerModule&>(services->TimeServer()).serverURL,
              TimeServerModule::REQUEST_URL());
    EXPECT_EQ(services->GetServicesConfig(), &services->config);

    // The advert adapter is bound at once; until its SDK reports initialised nothing is
    // loaded and a rewarded advert fails instead of paying.
    IAdsService* ads = services->Ads();
    ASSERT_NE(dynamic_cast<ApplovinModule*>(ads), nullptr);
    EXPECT_NE(services->AdNetwork(), nullptr);
    EXPECT_FALSE(ads->IsLoaded(AdsEnum::INTERSTITIAL));
    EXPECT_FALSE(ads->IsLoaded(AdsEnum::REWARD));
    // Collecting the answers in a list checks their number as well: exactly one callback, made
    // before Show() returns, and not a success.
    std::vector<bool> rewarded;
    ads->Show(AdsEnum::REWARD,
              [&](const AdsEventArgs& a) { rewarded.push_back(a.isSuccess() && !a.isSkip()); });
    EXPECT_EQ(rewarded, std::vector<bool>{false});
}

TEST_F(ServicesStartupTest, AlternativeSourcesPutTheEcpmCompositeInFrontForInterstitials) {
    configure = [](ServicesController& s) {
        // Added in ascending order on purpose: the front entry can be 4.0 below only if the launch
        // has sorted the configured list itself.
        for (double ecpm : {1.0, 4.0}) {
            EcpmAdConfig source;
            source.Ecpm = ecpm;
            // Interstitial ids are the only ones filled in, which is why rewarded adverts stay
            // outside the composite. The values 1.0 and 4.0 give "inter1" and "inter4".
            source.Config.android.interstitialID = source.Config.ios.interstitialID =
                "inter" + std::to_string(int(ecpm));
            s.config.EcpmAds.push_back(source);
        }
    };
    Launch();
    auto* ecpm = dynamic_cast<EcpmAdsModule*>(services->Ads());
    ASSERT_NE(ecpm, nullptr);
    EXPECT_TRUE(ecpm->IsUseEcpm(AdsEnum::INTERSTITIAL));
    EXPECT_FALSE(ecpm->IsUseEcpm(AdsEnum::REWARD));
    // One default network plus the two sources added above.
    EXPECT_EQ(services->AdNetworks().size(), 3u) << "the default and one network per source";
    EXPECT_EQ(services->config.EcpmAds.front().Ecpm, 4.0) << "the waterfall, best first";
}

TEST_F(ServicesStartupTest, AStoredServerUrlReplacesTheTimeServiceAddress) {
    Launch();
    services->DataSecure().SetString(ServicesController::SERVER_URL_KEY, "http://127.0.0.1:9/t");
    services->GetServiceData().timeCheckType = TimeCheckType::Mix;
    // The address and the changed record must both reach the disk here, since the relaunch drops
    // whatever is unsaved. The address is then picked up while the new controller starts.
    services->SaveData();
    Relaunch();
    EXPECT_EQ(dynamic_cast<TimeServerModule&>(services->TimeServer()).serverURL, "http://127.0.0.1:9/t");
    EXPECT_EQ(services->GetServiceData().timeCheckType, TimeCheckType::Mix);
}

TEST_F(ServicesStartupTest, TheFirstLaunchIsANewInstallForTheABTests) {
    UseFakeABTest("ab_tube_v2");
    auto sinks = InstallRecordingSinks();
    Launch();
    // The default is true, so false can only come from a value that the launch itself has written.
    EXPECT_FALSE(services->DataNormal().GetBool(ServicesController::SERVICE_FIRST_TIME, true));
    ASSERT_EQ(abCalls.size(), 2u);
    EXPECT_EQ(abCalls[0].key, "ab_tube");
    EXPECT_EQ(abCalls[1].key, "ab_boss");
    EXPECT_EQ(abCalls[0].versionCode, 17);
    EXPECT_TRUE(abCalls[0].isNewInstall);

    // Each report: an event named after the test and the user property on every sink.
    const PushedEvent* report = EventHistory::Last("ab_tube");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->value, 1);
    // The count is 1 because this is the first time the event is pushed. It goes up to 2 after the
    // relaunch below, which shows that the counter is stored with the data.
    EXPECT_EQ(report->params, nlohmann::json::parse(R"({"version":"ab_tube_v2","count":1,"Dx":1,"Dy":1})"));
    for (const auto& sink : sinks) {
        // Two tests are configured and each reports once, so every sink holds two entries, the
        // first test's report coming first.
        EXPECT_EQ(sink->properties.size(), 2u);
        EXPECT_EQ(sink->properties[0], (std::pair<std::string, std::string>{"AB_Version", "ab_tube_v2"}));
    }

    // Without this save the first-launch mark and the event counter would be lost in the relaunch,
    // and the second launch would look like a new install.
    services->SaveData();
    // The list belongs to the test and survives the relaunch, so the first launch's two entries
    // have to go before counting again.
    abCalls.clear();
    Relaunch();
    ASSERT_EQ(abCalls.size(), 2u);
    EXPECT_FALSE(abCalls[0].isNewInstall) << "the second launch";
    EXPECT_EQ(EventHistory::Last("ab_tube")->params["count"], 2);
}

TEST_F(ServicesStartupTest, SinksComeFromTheAnalyticsLayerUnlessAnalyticsAreOff) {
    struct Case {
        const char* what;
        bool isTestNoAnalytic, authoring;
        size_t sinks;
    };
    const Case kCases[] = {
        {"bound sinks, in order", false, false, 3},
        {"analytics off in the configuration", true, false, 1},
        {"authoring environment", false, true, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // New sinks for each pass, so their Init counts start from 0. They are installed in the
        // switched-off cases too, to show that a bound factory is then passed over.
        auto sinks = InstallRecordingSinks();
        engine::Settings::Set("app.authoring", c.authoring ? "true" : "false");
        // The reference to the case is good for this pass: Launch() runs the hook straight away,
        // and the next pass replaces it.
        configure = [&c](ServicesController& s) { s.config.IsTestNoAnalytic = c.isTestNoAnalytic; };
        Launch();
        ASSERT_EQ(services->Analytics().size(), c.sinks);
        if (c.sinks == 3) {
            EXPECT_EQ(services->Analytics()[1], sinks[1]);
            for (const auto& sink : sinks) EXPECT_EQ(sink->inits, 1) << "Init once, after the adverts start";
        } else {
            EXPECT_NE(dynamic_cast<AnalyticEventMock*>(services->Analytics()[0].get()), nullptr);
            // A sink that was not chosen must not be started either.
            EXPECT_EQ(sinks[0]->inits, 0);
        }
        TearDownScene();
    }
}

TEST_F(ServicesStartupTest, TheAuthoringEnvironmentUsesPlainStoresAndTheEditorAdvertAnswer) {
    engine::Settings::Set("app.authoring", "true");
    configure = [](ServicesController& s) { s.config.IsEditorAdsLoaded = true; };
    Launch();
    EXPECT_NE(dynamic_cast<SecurePrefsUtilModule*>(&services->DataSecure()), nullptr);
    EXPECT_TRUE(services->Ads()->IsLoaded(AdsEnum::INTERSTITIAL));
    services->SaveData();
    // Read straight from the preference store under the plain key, bypassing the secure module.
    // Finding text there shows that the key's name is stored unchanged in this environment.
    EXPECT_NE(engine::PreferenceStore::Instance().GetString(ServicesController::SERVICE_DATA_KEY, ""), "")
        << "readable in the editor's preference viewer";
}

TEST_F(ServicesStartupTest, InitEventsWaitForTheStartStepThenGoOutInOrder) {
    Launch();
    services->RaiseInitEvent(Service::INIT_AD_DONE);
    services->RaiseInitEvent(Service::FIREBASE_LOADED);
    EXPECT_EQ(recorder->Count(Service::INIT_AD_DONE), 0) << "queued while initialising";
    host.Step();
    std::vector<std::string> order;
    for (const Heard& h : recorder->heard) {
        if (h.name == Service::INIT_AD_DONE || h.name == Service::FIREBASE_LOADED) {
            order.push_back(h.name);
            EXPECT_EQ(h.sender, services);
        }
    }
    // At least two, not exactly two, because the launch's own Firebase set-up can announce itself
    // as well. The first two entries are the ones queued above, in the order they were raised.
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[0], Service::INIT_AD_DONE);
    EXPECT_EQ(order[1], Service::FIREBASE_LOADED);

    services->RaiseInitEvent(Service::INIT_AD_DONE);
    // One from the queue and one from the call just above, with no frame in between.
    EXPECT_EQ(recorder->Count(Service::INIT_AD_DONE), 2) << "after the start step: at once";
}

TEST_F(ServicesStartupTest, SdkSetUpsAnnounceThemselves) {
    // The two flags say whether an announcement is expected, not whether the SDK started: a failed
    // Facebook start still expects one.
    struct Case {
        const char* what;
        const char* facebookFail;
        const char* firebaseStatus;
        bool facebookLoaded, firebaseLoaded;
    };
    const Case kCases[] = {
        {"both start", "false", "available", true, true},
        {"a failed Facebook start is still announced", "true", "available", true, true},
        {"a failed Firebase check is not", "false", "unavailable-missing", true, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        engine::Settings::Set("facebook.fail", c.facebookFail);
        engine::Settings::Set("firebase.status", c.firebaseStatus);
        auto sinks = InstallRecordingSinks();
        Launch();
        // Waits until both set-ups have left Initializing, whether they succeeded or failed, so
        // the failing cases end the wait too.
        StepUntil([&] {
            return services->SetUpFacebook()->GetState() != SdkState::Initializing &&
                   services->SetUpFirebase()->GetState() != SdkState::Initializing;
        });
        host.Step();
        EXPECT_EQ(recorder->Count(Service::FACEBOOK_LOADED), c.facebookLoaded ? 1 : 0);
        EXPECT_EQ(recorder->Count(Service::FIREBASE_LOADED), c.firebaseLoaded ? 1 : 0);
        EXPECT_EQ(recorder->Count(Service::REMOTE_CONFIG_LOADED), 0)
            << "the normal store never reports a load";
        // Each announcement flushes the sinks' caches.
        EXPECT_EQ(sinks[0]->cacheFlushes, (c.facebookLoaded ? 1 : 0) + (c.firebaseLoaded ? 1 : 0));
        TearDownScene();
    }
}

}  // namespace
}  // namespace Korvo::test
