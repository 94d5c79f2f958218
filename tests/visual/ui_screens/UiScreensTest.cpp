// The main menu, a level in play and the level-won screen of the assembled game, rendered
// offscreen and checked by pixel statistics at the widgets' own screen rects.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/time/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "framework/Controllers.h"
#include "framework/Pool.h"
#include "game/Game.h"
#include "game/profile/PlayerSecret.h"
#include "gameplay/Level.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "gameplay/flow/GameController.h"
#include "gameplay/flow/GamePlayGroup.h"
#include "ui/UIController.h"
#include "ui/UIGroup.h"
#include "support/GameProcess.h"
#include "unit/engine/platform/TempDir.h"
#include "visual/PixelStats.h"

namespace {

// The size asked of the renderer, and the pixel bounds that the screenshot checks rely on.
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

// Each test launches the game, sets up a screen, lets game time run, takes a shot and then samples
// it at the rects of widgets found by name. dataDir is declared before game because game is built
// from its path, and members are destroyed in reverse order, so the directory outlives the game.
class UiScreensTest : public ::testing::Test {
  protected:
    plumbix::test::TempDir dataDir;
    test::GameProcess game{dataDir.Path()};
    engine::TexturePtr shot;

    UiScreensTest() { engine::Log::SetEcho(false); }
    ~UiScreensTest() override {
        // Stopping comes first, so the game's shutdown still runs with the log echo off.
        game.Stop();
        engine::Log::SetEcho(true);
    }

    // Launch and Shoot return void because the ASSERT macros need it; their results go into the
    // fixture's members instead.
    void Launch() {
        engine::Host::Options options;
        options.backend = engine::Backend::GL;
        options.renderer.width = WIDTH;
        options.renderer.height = HEIGHT;
        options.renderer.hidden = true;
        options.renderer.videoDriver = "offscreen";
        const std::optional<std::string> error =
            game.Start(options, std::filesystem::path(PLUMBIX_SOURCE_DIR) / "assets");
        ASSERT_FALSE(error) << *error;
        Run(0.1);
    }
    void Run(double seconds) { game.Run(seconds); }
    void Shoot(const std::string& name) {
        // This adds to the caller's own wait: Run(0.7) before Shoot means the picture is taken
        // after 0.8 seconds.
        Run(0.1);
        const std::string path = std::string(PLUMBIX_BINARY_DIR) + "/" + name;
        std::string error;
        ASSERT_TRUE(engine::Renderer::Screenshot(path, &error)) << error;
        shot = engine::Texture::Load(path, &error);
        ASSERT_TRUE(shot) << error;
        // Widget rects are used directly as pixel coordinates, which holds only while the picture
        // has exactly the requested size.
        ASSERT_EQ(shot->width(), WIDTH);
        ASSERT_EQ(shot->height(), HEIGHT);
        EXPECT_GT(test::LumaSpread(*shot), 20.f) << "close to blank";
    }

    static UIGroup* Ui() { return Pool::Find<UIGroup>(); }
    // Searches breadth first from the UI root, so the shallowest active match wins. Null means
    // either that no such object exists or that it or a parent is inactive, which is how the tests
    // check that a screen is hidden.
    static engine::GameObject* Find(const std::string& name) {
        std::vector<engine::Transform*> all{&Ui()->gameObject().transform()};
        // The list grows while it is walked, so it is indexed: push_back may reallocate and would
        // invalidate iterators.
        for (size_t i = 0; i < all.size(); ++i)
            for (engine::Transform* child : all[i]->children()) all.push_back(child);
        for (engine::Transform* t : all)
            if (t->gameObject().name == name && t->gameObject().activeInHierarchy()) return &t->gameObject();
        return nullptr;
    }
    /// The mean colour over the middle of a shown widget's rect.
    engine::Vector3 Colour(const std::string& name, float inset = 0.3f) const {
        engine::GameObject* go = Find(name);
        EXPECT_NE(go, nullptr) << name << " is not shown";
        if (!go) return {};
        // Brings the layout up to date before the rect is read.
        engine::Canvas::ForceUpdateCanvases();
        const engine::Rect r = go->GetComponent<engine::RectTransform>()->ScreenRect();
        // The inset is cut from every side as a share of the size. With 0.3, a rect from x 50 to
        // 150 is sampled from 80 to 120; at 0.5 or more nothing would be left.
        return test::MeanRgb(*shot, int(r.x + r.width * inset), int(r.y + r.height * inset),
                             int(r.xMax() - r.width * inset), int(r.yMax() - r.height * inset));
    }
    /// Share of pixels inside a shown widget's rect that are near white (its lettering).
    float WhiteShare(const std::string& name) const {
        engine::GameObject* go = Find(name);
        if (!go) return 0.f;
        const engine::Rect r = go->GetComponent<engine::RectTransform>()->ScreenRect();
        int white = 0, all = 0;
        // The rect is clamped to the picture, and only the pixels visited are counted, so a widget
        // partly off screen is judged by its visible part and one wholly outside gives 0.
        for (int y = std::max(0, int(r.y)); y < std::min(HEIGHT, int(r.yMax())); ++y)
            for (int x = std::max(0, int(r.x)); x < std::min(WIDTH, int(r.xMax())); ++x, ++all) {
                const engine::Color c = shot->GetPixel(x, y);
                // Channels here run from 0 to 1, so 0.93 is about 237 on the 0 to 255 scale that
                // the colour tests below use.
                white += c.r > 0.93f && c.g > 0.93f && c.b > 0.93f ? 1 : 0;
            }
        return all ? float(white) / float(all) : 0.f;
    }
    // The margins compare channels with each other, not with fixed levels, so shading matters
    // less. For example (80, 200, 90) passes: 200 is above both 120 and 110.
    static bool Greenish(const engine::Vector3& c) { return c.y > c.x + 40 && c.y > c.z + 20; }
    // Red must also beat green by 15, which keeps yellow out: (250, 150, 40) passes, (250, 240,
    // 40) does not.
    static bool Orangeish(const engine::Vector3& c) { return c.x > c.z + 90 && c.x > c.y + 15; }
    static bool Blueish(const engine::Vector3& c) { return c.z > c.x + 60; }
};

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
    BottomButtonGroup* row = Pool::Find<GamePlayGroup>()->ButtonRow();
    ASSERT_NE(row, nullptr);
    // The button's rect is needed for the press, so the layout is updated before it is read.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Rect button =
        row->listBtn.at(0)->btn->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Vector2 at{button.x + button.width / 2, button.y + button.height / 2};
    // The pointer goes down and up at the button's centre, held for 1.5 seconds of game time; the
    // later wait lets the result play out before the shot.
    engine::Input::InjectPointer(engine::PointerPhase::Down, at);
    Run(1.5);
    engine::Input::InjectPointer(engine::PointerPhase::Up, at);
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
