// The popups of the assembled game, opened as a player opens them, rendered offscreen and
// checked by pixel statistics at their widgets' rects.
#include "UiScreensFixture.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "ui/popups/GroupPopup.h"

namespace {
using uiscreens::UiScreensTest;

// Adds popup helpers to the offscreen game fixture. A test launches the game, brings a popup up by
// a click, a direct Show or a raised event, runs game time until its animation has settled, and
// calls Shoot. The pixel helpers then read that last picture at rects taken from the live scene,
// so no time should pass between a Shoot and the checks that belong to it.
class PopupScreensTest : public UiScreensTest {
  protected:
    // Calls the button's Click directly, with no pointer event, so the widget has to be active at
    // that moment for Find to return it. The ASSERT macros need a void function and return from
    // this helper alone: after a failure the calling test still goes on.
    static void Click(const std::string& name) {
        engine::GameObject* go = Find(name);
        ASSERT_NE(go, nullptr) << name << " is not shown";
        engine::Button* button = go->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->Click();
    }
    void OpenMenu() {
        // Needs a launched game. The flags and the gold are written before ShowUiMainMenu, so the
        // menu comes up with them already in place.
        Korvo::Game& game = *Pool::Get<Korvo::Game>();
        game.isHaveMenu = true;
        game.isHaveShop = true;
        Pool::Get<PlayerSecret>()->gold = 900;
        Controllers::Get<UIController>()->ShowUiMainMenu();
        Run(0.2);
    }
    /// How much the colours vary over a shown widget's rect: a drawn picture, not a flat fill.
    float Spread(const std::string& name) const {
        engine::GameObject* go = Find(name);
        if (!go) return 0.f;
        // Brings the layout up to date first, so that ScreenRect gives the place the widget has
        // now.
        engine::Canvas::ForceUpdateCanvases();
        const engine::Rect r = go->GetComponent<engine::RectTransform>()->ScreenRect();
        float sum = 0.f, sq = 0.f;
        int n = 0;
        // The rect is clamped to the picture, so a widget partly off screen is measured by its
        // visible part. A step of 2 both ways samples about a quarter of the pixels: a rect of 100
        // by 100 gives some 2,500.
        for (int y = std::max(0, int(r.y)); y < std::min(uiscreens::HEIGHT, int(r.yMax())); y += 2)
            for (int x = std::max(0, int(r.x)); x < std::min(uiscreens::WIDTH, int(r.xMax())); x += 2, ++n) {
                const engine::Color c = shot->GetPixel(x, y);
                // Weighted brightness on a 0..255 scale, as GetPixel gives channels from 0 to 1.
                const float l = 255.f * (0.3f * c.r + 0.59f * c.g + 0.11f * c.b);
                sum += l;
                sq += l * l;
            }
        if (n == 0) return 0.f;
        const float mean = sum / float(n);
        // Standard deviation as the root of the mean square less the squared mean. Half the
        // samples at 0 and half at 100 give 5000 - 2500 = 2500, so 50; a flat fill gives about 0.
        // The max keeps a tiny negative rounding error out of the root.
        return std::sqrt(std::max(0.f, sq / float(n) - mean * mean));
    }
    /// Share of the pixels over a shown widget's rect that are warm (red, orange, yellow):
    /// the default balls against the blue shop.
    float WarmShare(const std::string& name) const {
        engine::GameObject* go = Find(name);
        if (!go) return 0.f;
        const engine::Rect r = go->GetComponent<engine::RectTransform>()->ScreenRect();
        int warm = 0, all = 0;
        for (int y = std::max(0, int(r.y)); y < std::min(uiscreens::HEIGHT, int(r.yMax())); ++y)
            for (int x = std::max(0, int(r.x)); x < std::min(uiscreens::WIDTH, int(r.xMax())); ++x, ++all) {
                const engine::Color c = shot->GetPixel(x, y);
                // Warm means red above blue by more than 0.15. Pure orange passes, while white and
                // grey, with equal red and blue, do not count.
                warm += c.r > c.b + 0.15f ? 1 : 0;
            }
        // A rect wholly outside the picture has no pixels, and 0 is returned instead of dividing
        // by zero.
        return all ? float(warm) / float(all) : 0.f;
    }
    /// The pale blue-grey of a tab that is not selected.
    /// The mean colour of a thin band at `along` (0..1) across a shown widget's rect.
    engine::Vector3 ColourAt(const std::string& name, float along) const {
        engine::GameObject* go = Find(name);
        if (!go) return {};
        const engine::Rect r = go->GetComponent<engine::RectTransform>()->ScreenRect();
        const int x = int(r.x + r.width * along);
        // The band is 4 pixels wide and takes the middle 30 % of the height, which keeps clear of
        // the top and bottom edges. For a rect at x 100 with width 200, an `along` of 0.15 centres
        // it near x 130.
        return test::MeanRgb(*shot, x - 2, int(r.y + r.height * 0.35f), x + 2, int(r.y + r.height * 0.65f));
    }
    /// A patch of the backdrop left of the tube, clear of the HUD.
    engine::Vector3 Sky() const { return test::MeanRgb(*shot, 130, 690, 190, 740); }
    static bool Greyish(const engine::Vector3& c) {
        // Red and green must lie close together with blue a little higher: (150, 170, 200) passes,
        // while a neutral (200, 200, 200) fails because blue has to exceed red.
        return std::abs(c.x - c.y) < 40 && c.z > c.x && c.z - c.x < 80 && c.x > 100;
    }
};

TEST_F(PopupScreensTest, TheShopOpensOnTheBallPageWithThePreviewTubeDropping) {
    Launch();
    OpenMenu();
    Click("btnShop");
    Run(0.1);
    Shoot("visual_popups_shop_opening.png");
    // Run and the wait inside Shoot add up to 0.2 s, still short of the first drop, so the tube
    // must hold almost no warm pixels.
    EXPECT_LT(WarmShare("cameraViewTube"), 0.002f) << "the first ball waits 0.4 s";
    Run(2.4);  // the four preview balls have dropped
    Shoot("visual_popups_shop_balls.png");
    EXPECT_TRUE(Blueish(Colour("previewStage", 0.05f))) << "the shop's own backdrop, not the level";
    EXPECT_TRUE(Orangeish(Colour("tabBall", 0.25f))) << "the page shown";
    EXPECT_TRUE(Greyish(Colour("tabTheme", 0.25f))) << "the page behind";
    EXPECT_GT(WarmShare("cameraViewTube"), 0.01f) << "balls in the tube";
    EXPECT_GT(Spread("pageBall"), 20.f) << "the grid of skins";
    EXPECT_TRUE(Orangeish(Colour("btnUnlockRandom", 0.2f)));
    EXPECT_TRUE(Greenish(Colour("btnGoldReward", 0.2f)));
    EXPECT_EQ(Find("groupTop"), nullptr) << "the top bar waits under the shop";
}

TEST_F(PopupScreensTest, TheThemePageShowsTheThemeCards) {
    Launch();
    OpenMenu();
    Click("btnShop");
    Run(0.5);
    // The tab can be clicked once the shop is open, since Click looks among active widgets.
    Click("tabTheme");
    Run(0.5);
    Shoot("visual_popups_shop_themes.png");
    EXPECT_TRUE(Orangeish(Colour("tabTheme", 0.25f)));
    EXPECT_TRUE(Greyish(Colour("tabBall", 0.25f)));
    EXPECT_GT(Spread("pageTheme"), 20.f);
    // One page is active at a time, so choosing the theme tab must hide the ball page.
    EXPECT_EQ(Find("pageBall"), nullptr);
}

TEST_F(PopupScreensTest, TheGiftAtAStagesLastLevelCelebratesAndOffersTheReward) {
    Launch();
    Pool::Get<PlayerSecret>()->level = 15;  // the last level of the stage 11..15
    Pool::Find<UIGroup>()->GroupPopup()->PopupAge()->Show();
    Run(3.0);  // bar filled, pictures turned, buttons in
    Shoot("visual_popups_gift_evolve.png");
    const engine::Vector3 banner = Colour("banerBirthDay", 0.4f);
    EXPECT_GT(banner.x, banner.y + 60) << "the pink birthday ribbon";
    EXPECT_GT(Colour("rewardAge", 0.2f).z, Colour("rewardAge", 0.2f).y + 40) << "the purple reward button";
    EXPECT_TRUE(Greenish(Colour("btnCloseAge", 0.2f)));
    EXPECT_GT(Spread("iconAge"), 8.f) << "the next stage's age picture";
    EXPECT_EQ(Find("banner"), nullptr) << "the ordinary banner gives way";
}

TEST_F(PopupScreensTest, InsideAStageTheGiftShowsTheAgeItsToyAndTheBarFilling) {
    Launch();
    Pool::Get<PlayerSecret>()->level = 13;  // 60 % into the stage 11..15
    Pool::Find<UIGroup>()->GroupPopup()->PopupAge()->Show();
    Run(2.5);
    Shoot("visual_popups_gift_progress.png");
    EXPECT_NE(Find("banner"), nullptr) << "the ordinary banner";
    EXPECT_GT(Spread("iconToy"), 8.f) << "the toy's picture";
    EXPECT_GT(Spread("iconAge"), 8.f);
    // The pink fill covers the bar's left part, not its right end.
    const engine::Vector3 left = ColourAt("progressAge", 0.15f), right = ColourAt("progressAge", 0.9f);
    EXPECT_GT(left.x, left.y + 60);
    EXPECT_LT(right.x, right.y + 30);
}

TEST_F(PopupScreensTest, TheRatingPromptShowsAtLevelThirty) {
    Launch();
    Pool::Get<PlayerSecret>()->level = 30;
    // Nothing here shows the popup directly; the raised event has to bring it up, so the level is
    // set beforehand.
    EventController::RaiseEvent(EventList::GamePlay::GAME_INIT);
    Run(0.6);
    Shoot("visual_popups_rating.png");
    EXPECT_TRUE(Greenish(Colour("buttonRate", 0.2f)));
    const engine::Vector3 stars = Colour("stars", 0.35f);
    // Yellow has red far above blue, whereas a white or grey row would have them nearly equal.
    EXPECT_GT(stars.x, stars.z + 60) << "a row of yellow stars";
    EXPECT_TRUE(Orangeish(Colour("ribbon", 0.3f)));
}

TEST_F(PopupScreensTest, TheSettingsWindowShowsEachSwitchInItsState) {
    Launch();
    // Both switches are set before the window opens, one off and one on, so the picture tells the
    // two states apart.
    Pool::Get<PlayerSecret>()->isSoundOn = false;
    Pool::Get<PlayerSecret>()->isVibrateOn = true;
    Click("btnSetting");
    Run(0.5);
    Shoot("visual_popups_settings.png");
    EXPECT_TRUE(Greyish(Colour("btnSound", 0.3f))) << "sound off";
    EXPECT_TRUE(Greenish(Colour("btnVibrate", 0.3f))) << "vibration on";
    Click("btnSound");
    Run(0.1);
    Shoot("visual_popups_settings_sound_on.png");
    EXPECT_TRUE(Greenish(Colour("btnSound", 0.3f))) << "the switch flips as it is pressed";
}

TEST_F(PopupScreensTest, TheSkinAndThemeChosenInTheShopDressThePlayingLevel) {
    Launch();
    Pool::Get<Korvo::Game>()->isHaveShop = true;
    PlayerSecret& player = *Pool::Get<PlayerSecret>();
    Shoot("visual_popups_default_level.png");
    // Read now, because the next Shoot replaces the picture that Sky measures.
    const engine::Vector3 before = Sky();
    player.idBallUnlock[7] = true;
    player.idThemeUnlock[6] = true;
    player.idSelectBall = 7;
    player.idSelectTheme = 6;
    // Unlocks and selections are written first; the two events, one for balls and one for themes,
    // then make the running level take them up.
    EventController::RaiseEvent(EventList::GamePlay::RESET_MODEL, EventParam(nullptr, TypeItemShop::Ball));
    EventController::RaiseEvent(EventList::GamePlay::RESET_MODEL, EventParam(nullptr, TypeItemShop::Theme));
    HoldFirstSpawnButton(1.5);
    Run(2.0);
    Shoot("visual_popups_dressed_level.png");
    // The night theme darkens the sky behind the tube.
    const engine::Vector3 after = Sky();
    // The three channels are summed, so the drop must average more than 50 per channel.
    EXPECT_LT(after.x + after.y + after.z, before.x + before.y + before.z - 150);
}

}  // namespace
