// Banners and the mediation debugger's model.
#include <gtest/gtest.h>

#include <memory>

#include "AdEventLog.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"

using namespace engine;
using sdktest::AdEventLog;
using Names = std::vector<std::string>;

namespace {

// Runs banners against a network whose adverts load without delay. Tests call Initialise()
// themselves, since one of them checks what happens before it; Settled() then gives the events
// raised so far.
class AdNetworkBannerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Settings::Clear();
        AdBehaviour b;
        b.fill = 1.0;  // every load finds an advert
        b.latency = 0.0;
        b.initDelay = 0.0;
        b.headless = true;
        b.duration = 0.0;
        // The behaviour is passed in directly, so the tests do not depend on settings.
        ads = std::make_unique<AdNetwork>(b);
        log = std::make_unique<AdEventLog>(*ads);
    }

    // Initialisation is reported by an event, so this waits for it before a test goes on to load
    // anything.
    void Initialise() {
        ads->SetSdkKey("key");
        ads->Initialize();
        ASSERT_TRUE(log->WaitFor("initialized"));
    }

    // Waits until nothing is pending before reading the log, as events may still be on their way
    // when a call returns. Initialisation events are dropped, so that tests compare only what
    // their own calls raised.
    Names Settled() {
        EXPECT_TRUE(ads->WaitIdle(std::chrono::seconds(10)));
        Names names = log->Names();
        std::erase(names, "initialized");
        return names;
    }

    // Starts from the current behaviour, so the zero delays chosen in SetUp() stay in force.
    void SetFill(double fill) {
        AdBehaviour b = ads->Behaviour();
        b.fill = fill;
        ads->SetBehaviour(b);
    }

    // Members are destroyed in reverse order, so the log, which was built on the network, goes
    // before it.
    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<AdEventLog> log;
};

TEST_F(AdNetworkBannerTest, CreatedBannerLoadsAndShowsWithItsColourAndPosition) {
    Initialise();
    ads->CreateBanner("banner", BannerPosition::BottomCenter);
    // Loading begins with CreateBanner(), not with ShowBanner(); the banner can be loaded while it
    // is still hidden.
    ASSERT_TRUE(log->WaitFor("banner.loaded"));
    ads->SetBannerBackgroundColor("banner", AdColor{255, 255, 255, 255});
    ads->ShowBanner("banner");

    auto banners = ads->Banners();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].adUnitId, "banner");
    EXPECT_EQ(banners[0].position, BannerPosition::BottomCenter);
    EXPECT_EQ(banners[0].background, (AdColor{255, 255, 255, 255}));
    EXPECT_TRUE(banners[0].visible);
    EXPECT_TRUE(banners[0].loaded);

    ads->HideBanner("banner");
    EXPECT_FALSE(ads->Banners()[0].visible);
    EXPECT_EQ(Settled(), Names{"banner.loaded"});  // showing a loaded banner loads nothing more
}

TEST_F(AdNetworkBannerTest, ClickOnAVisibleBannerExpandsAndCollapses) {
    Initialise();
    ads->CreateBanner("banner", BannerPosition::TopCenter);
    ASSERT_TRUE(log->WaitFor("banner.loaded"));
    ads->ClickBanner("banner");  // hidden: not clickable
    ads->ShowBanner("banner");
    ads->ClickBanner("banner");
    // Two clicks were made but one is listed: the click on the hidden banner raised nothing.
    // Expanding and collapsing both follow from the single click that counted.
    EXPECT_EQ(Settled(), (Names{"banner.loaded", "banner.clicked", "banner.expanded", "banner.collapsed"}));
}

TEST_F(AdNetworkBannerTest, BannerWithoutAnAdvertLoadsAgainWhenShown) {
    Initialise();
    SetFill(0.0);
    ads->CreateBanner("banner", BannerPosition::BottomCenter);
    // The failure has to arrive before the fill is raised, or the first load might be answered
    // with the new value.
    ASSERT_TRUE(log->WaitFor("banner.loadFailed"));
    EXPECT_FALSE(ads->Banners()[0].loaded);
    SetFill(1.0);
    ads->ShowBanner("banner");
    EXPECT_EQ(Settled(), (Names{"banner.loadFailed", "banner.loaded"}));
    EXPECT_TRUE(ads->Banners()[0].loaded);
}

// Calls with an id that was never created leave errors in the log and raise no event. An empty id
// is refused by CreateBanner() with a load failure, and no banner is kept for it.
TEST_F(AdNetworkBannerTest, BannerCallsOnUnknownIdsAreReportedNotCrashes) {
    Initialise();
    Log::Capture capture;
    ads->ShowBanner("nope");
    ads->HideBanner("nope");
    ads->SetBannerBackgroundColor("nope", AdColor{});
    ads->CreateBanner("", BannerPosition::TopCenter);
    EXPECT_EQ(Settled(), Names{"banner.loadFailed"});
    EXPECT_EQ(log->Events().back().code, AdErrorCode::NO_AD_UNIT);
    // The capture begins after initialisation, so messages from there are not counted.
    EXPECT_EQ(capture.Count(LogLevel::Error), 3);
    EXPECT_TRUE(capture.Contains("\"nope\""));
    EXPECT_TRUE(ads->Banners().empty());
}

TEST_F(AdNetworkBannerTest, MediationDebuggerListsEveryUnitWithItsState) {
    ads->ShowMediationDebugger();
    EXPECT_FALSE(ads->isDebuggerOpen);  // not before initialisation
    Initialise();
    ads->ShowMediationDebugger();
    EXPECT_TRUE(ads->isDebuggerOpen);

    ads->CreateBanner("banner", BannerPosition::BottomCenter);
    ads->Load(AdFormat::Interstitial, "inter");
    // Both loads must have ended before the fill drops to zero, so that only the rewarded unit
    // fails. The size counts events, one for each load.
    ASSERT_EQ(Settled().size(), 2u);
    SetFill(0.0);
    ads->Load(AdFormat::Rewarded, "reward");
    ASSERT_EQ(Settled().size(), 3u);

    auto entries = ads->DebuggerEntries();
    // Must be an ASSERT, because the loop below uses the same index for the entries and the
    // expected rows.
    ASSERT_EQ(entries.size(), 3u);
    struct Expected {
        AdFormat format;
        const char* id;
        AdUnitState state;
        int lastErrorCode, loads, fills;
    };
    // The rows stand in the order in which the units were created. A unit without a failure has
    // the error code 0, and a failed load counts as a load but not as a fill.
    const Expected EXPECTED[] = {
        {AdFormat::Banner, "banner", AdUnitState::Ready, 0, 1, 1},
        {AdFormat::Interstitial, "inter", AdUnitState::Ready, 0, 1, 1},
        {AdFormat::Rewarded, "reward", AdUnitState::Failed, AdErrorCode::NO_FILL, 1, 0},
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(EXPECTED[i].id);
        EXPECT_EQ(entries[i].format, EXPECTED[i].format);
        EXPECT_EQ(entries[i].adUnitId, EXPECTED[i].id);
        EXPECT_EQ(entries[i].state, EXPECTED[i].state);
        EXPECT_EQ(entries[i].lastErrorCode, EXPECTED[i].lastErrorCode);
        EXPECT_EQ(entries[i].loads, EXPECTED[i].loads);
        EXPECT_EQ(entries[i].fills, EXPECTED[i].fills);
    }
}

// These flags work without initialisation. Steer() answers with an empty optional when it accepts
// a value, hence the check for no value.
TEST_F(AdNetworkBannerTest, ConsentFlagAndTabletQuery) {
    EXPECT_FALSE(ads->HasUserConsent());
    ads->SetHasUserConsent(true);
    EXPECT_TRUE(ads->HasUserConsent());
    EXPECT_FALSE(ads->IsTablet());
    ASSERT_FALSE(ads->Steer("tablet", "true").has_value());
    EXPECT_TRUE(ads->IsTablet());
}

}  // namespace
