// The consent step over the advert stand-in: its screen's parts, the SDK's answer for the
// region, the player's accept and the remembered answer.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/UrlOpener.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/time/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/consent/ConsentController.h"
#include "services/controller/ServicesConfig.h"
#include "support/ServicesHost.h"
#include "unit/engine/platform/TempDir.h"

namespace Korvo::test {
namespace {

// Builds the controller and its screen by hand, without a bus or a scene, so a test drives the
// flow by calling Start() and clicking the buttons. The screen parts are children of the canvas,
// and Shown() asks for activeInHierarchy, so hiding the canvas alone also makes the panel count as
// hidden.
struct ConsentControllerTest : ::testing::Test, ::test::ServicesHost {
    plumbix::test::TempDir dir;
    engine::Log::Capture log;
    ConsentController* consent = nullptr;
    ServicesConfig config;
    int done = 0;

    ConsentControllerTest() : ServicesHost(EAST_OF_UTC) {
        engine::Log::SetEcho(false);
        engine::Settings::Set("app.headless", "true");
        engine::Settings::Set("ads.initDelay", "0");
        engine::PreferenceStore::OpenInstance(dir / engine::PreferenceStore::FILE_NAME);
        engine::UrlOpener::ClearOpened();
        // Both platforms get the same key, so the outcome does not depend on which platform's
        // entry is read.
        config.ApplovinConfig.android.appID = config.ApplovinConfig.ios.appID = "key";
        consent = engine::GameObject::Create("Consent")->AddComponent<ConsentController>();
        engine::GameObject* canvas = engine::CreateUIObject("canvasConsent");
        consent->canvasConsent = canvas;
        consent->loadingObj = engine::CreateUIObject("loadingObj", &canvas->transform());
        consent->panelConsent = engine::CreateUIObject("panelConsent", &canvas->transform());
        consent->btnConsentURL =
            engine::CreateUIObject("btnConsentURL", &canvas->transform())->AddComponent<engine::Button>();
        consent->btnAccept =
            engine::CreateUIObject("btnAccept", &canvas->transform())->AddComponent<engine::Button>();
    }
    ~ConsentControllerTest() override {
        // Settings are shared by the whole process. The list also holds the keys that single tests
        // set, so none of them reaches the next test.
        for (const char* key : {"app.headless", "ads.initDelay", "ads.consent", "consent.timeout"})
            engine::Settings::Erase(key);
    }

    void Start() {
        // Counting the calls, instead of setting a flag, lets a test notice a callback that comes
        // twice.
        consent->StartGetConsent(&config, [this] { ++done; });
    }
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object->activeInHierarchy(); }
    // Looks for the presence of the key, not for its value.
    bool Stored() const {
        return engine::PreferenceStore::Instance().HasKey(IConsentService::IS_ACCEPT_CONSENT);
    }
};

TEST_F(ConsentControllerTest, WhereTheRulesApplyThePanelWaitsForTheAccept) {
    engine::Settings::Set("ads.consent", "applies");
    Start();
    // No frame has run since Start(), so this is the state while the SDK's answer is still
    // pending.
    EXPECT_TRUE(Shown(consent->loadingObj));
    EXPECT_FALSE(Shown(consent->panelConsent));
    StepUntil([&] { return Shown(consent->panelConsent); });
    EXPECT_FALSE(Shown(consent->loadingObj));
    consent->btnConsentURL->onClick.Invoke();
    EXPECT_EQ(engine::UrlOpener::Opened(), std::vector<std::string>{ConsentController::DEFAULT_PRIVACY_URL});
    EXPECT_TRUE(Shown(consent->panelConsent)) << "the policy leaves the panel up";
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(Stored());
    consent->btnAccept->onClick.Invoke();
    // No frame runs after the click: the callback, the stored answer and the hidden canvas must
    // all be there when Invoke() returns.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Stored());
    EXPECT_FALSE(Shown(consent->canvasConsent));
}

TEST_F(ConsentControllerTest, OutsideTheRegulatedRegionsConsentIsRecordedWithoutAsking) {
    Start();
    StepUntil([&] { return done == 1; });
    EXPECT_TRUE(Stored());
    EXPECT_FALSE(Shown(consent->canvasConsent));
}

TEST_F(ConsentControllerTest, ARememberedAnswerSettlesAtOnceWithoutTheSdk) {
    engine::PreferenceStore::Instance().SetInt(IConsentService::IS_ACCEPT_CONSENT, 1);
    // With the rules set to apply, ignoring the stored answer would leave done at 0 and wait for
    // the panel, so the two outcomes cannot be confused.
    engine::Settings::Set("ads.consent", "applies");
    Start();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(consent->Network() == nullptr || !consent->Network()->IsInitialized())
        << "the SDK was not started";
}

TEST_F(ConsentControllerTest, WithoutAKeyOrAnAnswerThePlayerIsAsked) {
    struct Case {
        const char* name;
        const char* key;
        const char* initDelay;
    };
    // In the second case the SDK needs 600 s and the timeout is 2 s, so after the 2.5 s run below
    // the timeout alone can have brought up the panel.
    for (const Case c : {Case{"no SDK key", "", "0"}, Case{"an SDK that never answers", "key", "600"}}) {
        SCOPED_TRACE(c.name);
        config.ApplovinConfig.android.appID = config.ApplovinConfig.ios.appID = c.key;
        engine::Settings::Set("ads.initDelay", c.initDelay);
        engine::Settings::Set("consent.timeout", "2");
        Start();
        host.Run(2.5);
        EXPECT_TRUE(Shown(consent->panelConsent));
        EXPECT_EQ(done, 0);
        consent->btnAccept->onClick.Invoke();
        EXPECT_EQ(done, 1);
        // Both passes share one controller and one store. Without this reset the second Start()
        // would find the remembered answer and finish at once instead of asking.
        done = 0;
        engine::PreferenceStore::Instance().DeleteKey(IConsentService::IS_ACCEPT_CONSENT);
    }
}

}  // namespace
}  // namespace Korvo::test
