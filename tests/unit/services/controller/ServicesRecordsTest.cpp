/*
 * Checks the data records and mock services around the controller without launching it.
 * ServiceData and ServicesConfig go through JSON both ways: ServiceData fills missing members with
 * defaults, while ServicesConfig refuses missing, mistyped and unknown ones with an error that
 * names file and member. AdsMock and AnalyticEventMock are called directly, and their immediate
 * reports or log lines are compared with what they were told.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/time/Log.h"
#include "services/controller/AdsMock.h"
#include "services/controller/AnalyticEventMock.h"
#include "services/controller/ServiceData.h"
#include "services/controller/ServicesConfig.h"
#include "services/data/JsonDotNetModule.h"
#include "unit/engine/platform/TempDir.h"

namespace Korvo::test {
namespace {

TEST(ServiceDataTest, CustomParameterEntriesAreSetOnceAndReplaced) {
    ServiceData data;
    data.SetDictEventParam("play_level", nullptr);
    EXPECT_FALSE(data.dictCustomParams) << "a null function creates nothing";
    data.SetDictEventParam("play_level", [] { return AnalyticParams{{"a", 1}}; });
    // Takes the place of the first function under the same key, so the map keeps one entry and
    // calling it yields b, not a.
    data.SetDictEventParam("play_level", [] { return AnalyticParams{{"b", 2}}; });
    ASSERT_TRUE(data.dictCustomParams);
    ASSERT_EQ(data.dictCustomParams->size(), 1u);
    EXPECT_EQ(data.dictCustomParams->at("play_level")().count("b"), 1u);

    JsonDotNetModule json;
    EXPECT_EQ(nlohmann::json::parse(json.ToJson(data))["dictCustomParams"], nullptr)
        << "functions are not data";
    // timeCheckType is stored as a number, and 2 reads back as Mix. The object given for
    // dictCustomParams is ignored, so a loaded record has no functions until they are registered
    // again.
    std::optional<ServiceData> back = json.FromJson<ServiceData>(
        R"({"isNoAds":true,"timeCheckType":2,"dictCustomParams":{"x":1}})", "ServiceData");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isNoAds);
    EXPECT_EQ(back->timeCheckType, TimeCheckType::Mix);
    EXPECT_FALSE(back->dictCustomParams);
    EXPECT_FALSE(back->isInterFallbackForReward) << "a missing member keeps the new record's value";
}

struct ServicesConfigTest : ::testing::Test {
    plumbix::test::TempDir dir;
    // Writes to the same services.json each time, replacing the former content. The stream is a
    // temporary, so it is flushed and closed at the end of its statement, before Load opens the
    // path.
    std::filesystem::path Write(const std::string& text) {
        std::filesystem::path file = dir / "services.json";
        std::ofstream(file) << text;
        return file;
    }
    // A default configuration with its members written out. Load rejects a missing member, so a
    // test has to start from this and change what it needs.
    static nlohmann::json Complete() { return ServicesConfig::Fields().ToJson(ServicesConfig{}); }
};

TEST_F(ServicesConfigTest, TheAssetReadsBackAndErrorsNameFileAndMember) {
    nlohmann::json asset = Complete();
    asset["bundleVersion"] = 42;
    ABTestConfig test;
    test.KeyName = "ab_shop";
    RemoteConfigData remote;
    remote.keyName = "fb_custom";
    asset["abTestConfigs"] = nlohmann::json::array({ABTestConfig::Fields().ToJson(test)});
    asset["remoteCustomEventFirebase"] = RemoteConfigData::Fields().ToJson(remote);
    engine::Result<ServicesConfig> config = ServicesConfig::Load(Write(asset.dump()));
    ASSERT_TRUE(config) << config.Error();
    EXPECT_EQ(config->bundleVersion, 42);
    ASSERT_EQ(config->abTestConfigs.size(), 1u);
    EXPECT_EQ(config->abTestConfigs[0].KeyName, "ab_shop");
    ASSERT_TRUE(config->remoteCustomEventFirebase);
    EXPECT_EQ(config->remoteCustomEventFirebase->keyName, "fb_custom");
    // Both sides are compared as parsed JSON, so the spacing and member order of the text do not
    // matter.
    EXPECT_EQ(nlohmann::json::parse(config->ToString()), asset);

    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        const char* message;
    };
    const Case kCases[] = {
        {"a missing member", [](nlohmann::json& j) { j.erase("IsNoAds"); }, "IsNoAds: is missing"},
        {"a wrong type deep inside", [](nlohmann::json& j) { j["ApplovinConfig"]["ios"]["appID"] = 3; },
         "ApplovinConfig.ios.appID"},
        {"a misspelt member", [](nlohmann::json& j) { j["isNoAds"] = true; }, "isNoAds: unknown member"},
    };
    // Each case breaks a new complete asset in one place. isNoAds differs from IsNoAds only in its
    // first letter and is still unknown, so names are matched by exact case. An error inside
    // nested objects carries the dotted path.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        nlohmann::json broken = Complete();
        c.change(broken);
        engine::Result<ServicesConfig> bad = ServicesConfig::Load(Write(broken.dump()));
        ASSERT_FALSE(bad);
        EXPECT_NE(bad.Error().find("services.json"), std::string::npos) << bad.Error();
        EXPECT_NE(bad.Error().find(c.message), std::string::npos) << bad.Error();
    }
    // This file is never written, so loading fails at opening; the next check gets past that and
    // fails at parsing.
    EXPECT_NE(ServicesConfig::Load(dir / "none.json").Error().find("cannot be opened"), std::string::npos);
    EXPECT_NE(ServicesConfig::Load(Write("{oops")).Error().find("not JSON"), std::string::npos);
}

// Show calls back before it returns, so the reports can be read straight away. Success and skip
// are independent flags: a loaded interstitial reports both as true, whereas an earned reward is
// success without skip.
TEST(AdsMockTest, ReportsWhatItWasToldAtOnce) {
    struct Case {
        bool fullLoaded, rewardLoaded;
        AdsEnum type;
        bool success, skip;
    };
    const Case kCases[] = {
        {false, true, AdsEnum::REWARD, true, false},        // the reward is earned at once
        {false, true, AdsEnum::INTERSTITIAL, false, true},  // no interstitial to show
        {false, false, AdsEnum::REWARD, false, true},       // nothing loaded
        {true, true, AdsEnum::INTERSTITIAL, true, true},    // the editor's "loaded" answer
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(EnumName(c.type));
        AdsMock ads(c.fullLoaded, c.rewardLoaded);
        std::vector<AdsEventArgs> reports;
        ads.Show(c.type, [&](const AdsEventArgs& a) { reports.push_back(a); });
        // A null callback is accepted and adds no report, which the size of 1 below confirms.
        ads.Show(c.type, nullptr);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].isSuccess(), c.success);
        EXPECT_EQ(reports[0].isSkip(), c.skip);
    }
    EXPECT_EQ(AdsEventArgs::FAIL_NOT_LOADED.message(), "Empty ads ID");
    EXPECT_FALSE(AdsEventArgs::DONE_NO_SKIP.isSkip());
    EXPECT_TRUE(AdsEventArgs::DONE.isSkip());
}

TEST(AnalyticEventMockTest, LogsEveryCallUnlessDisabled) {
    engine::Log::SetEcho(false);
    engine::Log::Capture log;
    AnalyticEventMock sink;
    sink.PushEvent(
        "play_level", 1,
        std::make_shared<AnalyticParams>(AnalyticParams{{"count", 1}, {"name", std::string("x")}}));
    sink.SetUserProperty("AB_Version", "v2");
    EXPECT_TRUE(log.Contains(R"(AnalyticMockEvent play_level: {"count":1,"name":"x"})"));
    EXPECT_TRUE(log.Contains("AnalyticMock SetUserProperty: AB_Version; v2"));
    // Emptied so that the last check covers only the push made while the sink is disabled.
    log.Clear();
    sink.SetIsDisable(true);
    sink.PushEvent("play_level", 1, std::make_shared<AnalyticParams>());
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace Korvo::test
