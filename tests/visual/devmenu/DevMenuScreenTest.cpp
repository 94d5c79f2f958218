// The developer menu opened over the assembled game as a tester opens it (corner taps, the
// password, a search typed into its field), rendered offscreen and checked by pixel statistics.
#include <gtest/gtest.h>

#include <string>

#include "devtools/cheat/CheatCode.h"
#include "devtools/cheat/ModuleController.h"
#include "engine/gui/DevGui.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/time/Log.h"
#include "engine/ui/EventSystem.h"
#include "support/GameProcess.h"
#include "unit/engine/platform/TempDir.h"
#include "visual/PixelStats.h"

namespace {

using _KorvoModules::CheatCode;
using State = CheatCode::ShowCheatCodeState;

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

class DevMenuScreenTest : public ::testing::Test {
  protected:
    plumbix::test::TempDir dataDir;
    test::GameProcess game{dataDir.Path()};

    DevMenuScreenTest() { engine::Log::SetEcho(false); }
    ~DevMenuScreenTest() override {
        game.Stop();
        engine::DevGui::Shutdown();
        engine::Log::SetEcho(true);
    }

    void Launch() {
        const std::optional<std::string> error = game.StartOffscreen(WIDTH, HEIGHT);
        ASSERT_FALSE(error) << *error;
        ASSERT_TRUE(engine::DevGui::Init());
        engine::DevGui::Install(game.host->loop());
        game.Run(0.5);
    }
    /// A tap at a GUI point (origin top-left), held for a few frames as a finger is.
    void Tap(float x, float y) {
        const engine::Vector2 at{x, float(HEIGHT) - y};
        engine::Input::InjectPointer(engine::PointerPhase::Down, at);
        game.Frames(3);
        engine::Input::InjectPointer(engine::PointerPhase::Up, at);
        game.Frames(3);
    }
    engine::TexturePtr Shoot(const std::string& name) {
        game.Run(0.2);
        const std::string path = std::string(PLUMBIX_BINARY_DIR) + "/" + name;
        std::string error;
        EXPECT_TRUE(engine::Renderer::Screenshot(path, &error)) << error;
        engine::TexturePtr shot = engine::Texture::Load(path, &error);
        EXPECT_TRUE(shot) << error;
        return shot;
    }
};

TEST_F(DevMenuScreenTest, OpenedByTheGestureTheMenuDimsTheGameAndListsWhatTheSearchFinds) {
    Launch();
    const engine::TexturePtr before = Shoot("visual_devmenu_game.png");
    CheatCode& menu = *_KorvoModules::ModuleController::cheatCode();
    // The top-right and bottom-left corners, clear of the HUD's buttons.
    for (int i = 0; i < 8; ++i) Tap(i % 2 ? 10.f : WIDTH - 10.f, i % 2 ? HEIGHT - 10.f : 170.f);
    ASSERT_EQ(menu.showCheatCodeState(), State::ShowPasswordInput);
    Tap(WIDTH / 2.f, 100.f);  // into the password field
    engine::Input::InjectText("MBT84027");
    game.Frames(3);
    EXPECT_EQ(menu.showCheatCodeState(), State::ShowPasswordInput) << "not yet the password";
    const engine::TexturePtr prompt = Shoot("visual_devmenu_password.png");
    engine::Input::InjectText("3");
    game.Frames(3);
    ASSERT_EQ(menu.showCheatCodeState(), State::ShowCheatCode) << "accepted as typed";
    Tap(WIDTH - 100.f, 10.f + CheatCode::ButtonSize().y / 2);  // into the search field
    engine::Input::InjectText("level");
    game.Frames(3);
    EXPECT_EQ(menu.searchText(), "level");
    const size_t shown = menu.ShownEntries().size();
    EXPECT_GE(shown, 3u);
    EXPECT_LT(shown, menu.list().Entries().size());
    EXPECT_EQ(_KorvoModules::ModuleController::cheatCode(), &menu);
    const engine::TexturePtr open = Shoot("visual_devmenu_search.png");
    ASSERT_TRUE(before && open);
    // The whole screen is dimmed by the menu's box; its lettering is bright on it.
    const engine::Vector3 gameMean = test::MeanRgb(*before, 0, 0, WIDTH, HEIGHT);
    const engine::Vector3 menuMean = test::MeanRgb(*open, 0, 0, WIDTH, HEIGHT);
    EXPECT_LT(menuMean.x + menuMean.y + menuMean.z, 0.8f * (gameMean.x + gameMean.y + gameMean.z));
    EXPECT_GT(test::CountNear(*open, engine::Color::White(), 0.1f), 500) << "the entries' text";
    EXPECT_FALSE(engine::EventSystem::inputEnabled()) << "the game takes no presses under the menu";
}

}  // namespace
