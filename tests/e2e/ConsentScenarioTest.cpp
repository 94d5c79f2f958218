// The consent screen before the game starts, on the headless host.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Plumbix.h"

namespace {

// Calls with the same dir share its data folder, which is how an answer given in one launch
// reaches the next.
test::RunResult RunScript(const test::TempDir& dir, const std::string& text,
                          std::vector<std::string> extra = {}) {
    return test::RunScenarioText(dir.path, text, "data", std::move(extra));
}

// The null level shows that play is held back behind the panel, and the hidden spinner that
// loading is over and the game waits for the player.
constexpr const char* PANEL_UP =
    "wait 1\n"
    "expect ui.panelConsent.active == true\n"
    "expect ui.loadingObj.active == false\n"
    "expect level == null\n";

// Continues in the same run as PANEL_UP, so the panel must already be open. Opening the link is
// not an answer: the panel has to stay until btnAccept is clicked.
constexpr const char* ACCEPT =
    "click btnConsentURL\n"
    "wait 0.5\n"
    "expect ui.panelConsent.active == true\n"
    "click btnAccept\n"
    "wait 1\n"
    "expect ui.panelConsent.active == false\nexpect ui.loadingObj.active == false\n"
    "expect level.number == 1\n";

TEST(ConsentScenario, WhereTheRulesApplyThePlayerIsAskedOnceAndTheAnswerIsKept) {
    struct Case {
        const char* name;
        std::string script;
        std::vector<std::string> args;
    };
    // Four routes to the same panel. The unknown region is set by a script command, so it has to
    // stand before PANEL_UP, and that case has no arguments to repeat on the second launch.
    const Case kCases[] = {
        {"the SDK says the rules apply", PANEL_UP, {"--config", "ads.consent=applies"}},
        {"the SDK cannot tell the region", std::string("ads consent unknown\n") + PANEL_UP, {}},
        {"no SDK key is configured", PANEL_UP, {"--config", "ads.sdkKey="}},
        // The run starts once the spinner gives up on the SDK.
        {"the SDK never answers", PANEL_UP, {"--config", "ads.initDelay=600"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, since an answer kept from the one before would hide the panel.
        test::TempDir dir;
        const test::RunResult first = RunScript(dir, c.script + ACCEPT, c.args);
        // The second launch relies on the answer stored here, so a failure ends the test. That
        // launch waits only 0.1: with ads.initDelay=600 passed again, level 1 can be up by then
        // only if the stored answer is used without waiting for the SDK.
        ASSERT_EQ(first.exitCode, 0) << first.err;
        // Remembered: the next launch starts at once, whatever the SDK says.
        const test::RunResult second = RunScript(dir,
                                                 "wait 0.1\nexpect ui.panelConsent.active == false\nexpect "
                                                 "ui.loadingObj.active == false\nexpect level.number == 1\n",
                                                 c.args);
        EXPECT_EQ(second.exitCode, 0) << second.err;
    }
}

TEST(ConsentScenario, OutsideTheRegulatedRegionsThePanelNeverShows) {
    test::TempDir dir;
    const test::RunResult r =
        RunScript(dir,
                  "expect ui.panelConsent.active == false\n"
                  "wait 1\n"
                  "expect ui.panelConsent.active == false\n"
                  "expect ui.panelConsent.active == false\nexpect ui.loadingObj.active == false\n"
                  "expect level.number == 1\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

}  // namespace
