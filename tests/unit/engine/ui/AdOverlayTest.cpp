// What a player sees of the advert stand-in and how presses reach it: on the game clock, a
// 540x960 screen, a game button under the advert.
#include <gtest/gtest.h>

#include <memory>

#include "UiTestScene.h"
#include "engine/input/KeyboardCapture.h"
#include "engine/render/Renderer.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/SdkWorker.h"
#include "engine/ui/AdOverlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIDrawList.h"

using namespace engine;

namespace {

struct AdOverlayTest : test::UiScene {
    std::unique_ptr<AdNetwork> network;
    int gameClicks = 0;
    // The centre of the screen, where the advert lies over the game's button.
    Vector2 gameButton{270, 480};

    AdOverlayTest() {
        Renderer::SetScreenSize(540, 960);
        // Puts the SDK worker on game time, so the countdown follows the stepped frames and not
        // the wall clock.
        SdkWorker::UseGameClock(true);
        AdBehaviour b;
        b.fill = 1;
        b.latency = 0;
        b.initDelay = 0;
        b.duration = 5;
        b.headless = false;  // a player closes the advert
        network = std::make_unique<AdNetwork>(b);
        AdOverlay::Attach(network.get());
        AdOverlay::Install();
        Box("game", nullptr, {0, 0}, {1080, 1920})->AddComponent<Image>();
        canvasObject->transform().Find("game")->gameObject().AddComponent<Button>()->onClick.AddListener(
            [this] { ++gameClicks; });
        // The key is set before Initialize, and the frame stepped afterwards lets the start-up
        // finish.
        network->SetSdkKey("key");
        network->Initialize();
        Step(1);
    }
    ~AdOverlayTest() override {
        AdOverlay::Uninstall();
        // The overlay was handed a raw pointer to the network, so it is detached before the
        // network is destroyed.
        AdOverlay::Detach(network.get());
        network.reset();
        SdkWorker::UseGameClock(false);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            host.Step();
            // Brings the worker up to the host's clock after each frame; without it the network's
            // pending work would lag behind the frames.
            SdkWorker::CatchUpAll(host.clock.RealSeconds());
        }
    }
    void Up(AdFormat format) {
        network->Load(format, "unit");
        Step(2);
        network->Show(format, "unit");
        Step(2);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(AdOverlay::Current().has_value());
    }
    Vector2 Close() const {
        // Asks the overlay for its own layout and takes the middle of the close box, so the tap
        // follows if the layout moves.
        const AdOverlay::Layout l = AdOverlay::LayoutFor(540, 960, AdOverlay::BannerHeight());
        return {l.close.x + l.close.width / 2, l.close.y + l.close.height / 2};
    }
};

TEST_F(AdOverlayTest, AnInterstitialTakesEveryPressAndClosesOnlyOnceItsCountdownEnded) {
    Tap(gameButton);
    ASSERT_EQ(gameClicks, 1) << "the game's button works before the advert";
    Up(AdFormat::Interstitial);
    // The countdown line is at index 1 and the close button's label at index 4, so these checks
    // depend on the order of Texts.
    EXPECT_EQ(AdOverlay::Texts(540, 960)[1], "Advert ends in 5 s");
    Tap(gameButton);
    Tap(Close());  // its countdown still runs
    Step(2);
    EXPECT_EQ(gameClicks, 1);
    EXPECT_TRUE(AdOverlay::Current().has_value());
    EXPECT_TRUE(KeyboardCapture::Captured()) << "the game's keys are quiet too";
    // Five seconds at 60 frames a second, enough to use up the countdown set in the constructor.
    Step(5 * 60);
    EXPECT_EQ(AdOverlay::Texts(540, 960)[4], "Close");
    Tap(Close());
    Step(2);
    EXPECT_FALSE(AdOverlay::Current().has_value());
    Tap(gameButton);
    EXPECT_EQ(gameClicks, 2) << "the game has its input back";
    EXPECT_FALSE(KeyboardCapture::Captured());
}

TEST_F(AdOverlayTest, ARewardedAdvertCanBeClosedAtOnceAndThenPaysNothing) {
    Up(AdFormat::Rewarded);
    EXPECT_EQ(AdOverlay::Texts(540, 960)[1], "Reward in 5 s");
    // Unlike the interstitial, this one offers its close button while the countdown still runs,
    // and the label warns of the cost.
    EXPECT_EQ(AdOverlay::Texts(540, 960)[4], "Close (no reward)");
    Tap(Close());
    Step(2);
    EXPECT_FALSE(AdOverlay::Current().has_value());
    for (const DebuggerEntry& e : network->DebuggerEntries()) EXPECT_EQ(e.rewards, 0);
}

TEST_F(AdOverlayTest, TheBannerIsDrawnMarkedAsATestAdvertAndLeavesTheGameItsPresses) {
    network->CreateBanner("banner", BannerPosition::BottomCenter);
    network->ShowBanner("banner");
    Step(2);
    EXPECT_EQ(AdOverlay::Texts(540, 960).front(), "TEST AD");
    UIDrawList list;
    AdOverlay::Build(list, 540, 960);
    // One rectangle takes two triangles, so more than two means that something is drawn besides a
    // single box.
    EXPECT_GT(list.triangleCount(), 2u);
    // The banner does not take over the whole screen, so a press in the middle still reaches the
    // game.
    Tap(gameButton);
    EXPECT_EQ(gameClicks, 1);
}

}  // namespace
