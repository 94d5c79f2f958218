// The main menu, a level in play and the level-won screen of the assembled game, rendered
// offscreen and checked by pixel statistics at the widgets' own screen rects.
#include "UiScreensFixture.h"

namespace {
using uiscreens::UiScreensTest;

TEST_F(UiScreensTest, TheMainMenuOffersTapToPlayAndTheShop) {
    Launch();
    Korvo::Game& game = *Pool::Get<Korvo::Game>();
    game.isHaveMenu = true;
    game.isHaveShop = true;
    Pool::Get<PlayerSecret>()->gold = 1250;
    Controllers::Get<UIController>()->ShowUiMainMenu();
    Run(0.7);  // the play button breathes at its widest
    Shoot("visual_ui_screens_menu.png");
    EXPECT_TRUE(Greenish(Colour("btnTapPlay", 0.15f)));
    EXPECT_GT(WhiteShare("btnTapPlay"), 0.05f) << "its white lettering";
    const engine::Vector3 shop = Colour("btnShop", 0.12f);  // mostly the body round the white bag
    // Orangeish would reject a yellow like (250, 240, 60), so red and green are each compared with
    // blue instead.
    EXPECT_GT(shop.x, shop.z + 60) << "a yellow shop button";
    EXPECT_GT(shop.y, shop.z + 30);
    EXPECT_TRUE(Orangeish(Colour("btnRestart")));
    EXPECT_GT(WhiteShare("levelTxt"), 0.08f);
    EXPECT_EQ(Find("groupUiGamePlay"), nullptr);
}

TEST_F(UiScreensTest, ALevelInPlayShowsTheHudOverTheTube) {
    Launch();
    Korvo::Game& game = *Pool::Get<Korvo::Game>();
    game.isHaveUndo = true;
    game.isHaveShakeTube = true;
    game.isHaveVibration = true;
    Ui()->UpdateUIAbtest();
    Ui()->UpdateUIShakeTube();
    HoldFirstSpawnButton(1.5);
    Run(2.5);
    Shoot("visual_ui_screens_play.png");
    EXPECT_TRUE(Orangeish(Colour("btnRestart")));
    EXPECT_TRUE(Blueish(Colour("btnUndo")));
    EXPECT_GT(Colour("btnShakeTube").x, Colour("btnShakeTube").y + 60) << "a pink shake button";
    EXPECT_GT(WhiteShare("levelTxt"), 0.08f) << "LEVEL 1 in white";
    EXPECT_EQ(Find("groupUiMainMenu"), nullptr);
    EXPECT_FALSE(Pool::Find<GamePlayGroup>()->currentLevel->ListBalls().empty());
}

TEST_F(UiScreensTest, TheLevelWonScreenPaysAndFillsTheGift) {
    Launch();
    Pool::Get<Korvo::Game>()->isHaveRewardEndScreen = true;
    // Set before GameEnd so that the end screen starts from this progress.
    Pool::Get<PlayerSecret>()->giftProgress = 0.4f;
    Controllers::Get<GameController>()->GameEnd();
    Run(3.2);  // the end screen after a second, its bar filled and its buttons in
    Shoot("visual_ui_screens_won.png");
    EXPECT_TRUE(Greenish(Colour("btnRewardx3", 0.2f)));
    EXPECT_TRUE(Blueish(Colour("btnNext", 0.2f)));
    const engine::Vector3 card = Colour("rewardCard", 0.35f);
    // The sum of three channels above 600 means an average above 200 out of 255.
    EXPECT_GT(card.x + card.y + card.z, 3 * 200.f) << "the white reward card";
    EXPECT_TRUE(Orangeish(Colour("ribbon", 0.35f)));
    // The bar's orange fill covers about 60 % of its track.
    engine::GameObject* bar = Find("progressTheme");
    ASSERT_NE(bar, nullptr);
    const engine::Rect r = bar->GetComponent<engine::RectTransform>()->ScreenRect();
    // Only the middle 40 % of the bar's height is sampled, away from its top and bottom edges.
    const float y0 = r.y + r.height * 0.3f, y1 = r.y + r.height * 0.7f;
    // One sample ends at 30 % of the width and the other starts at 85 %, so the edge of the fill,
    // expected near 60 %, falls between them and need not be exact.
    const engine::Vector3 filled =
        test::MeanRgb(*shot, int(r.x + r.width * 0.2f), int(y0), int(r.x + r.width * 0.3f), int(y1));
    const engine::Vector3 empty =
        test::MeanRgb(*shot, int(r.x + r.width * 0.85f), int(y0), int(r.x + r.width * 0.95f), int(y1));
    EXPECT_TRUE(Orangeish(filled));
    EXPECT_FALSE(Orangeish(empty));
}

}  // namespace
