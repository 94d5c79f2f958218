// The assembled game rendered offscreen, with helpers that read a shown widget's pixels.
#pragma once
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
#include "support/GameProcess.h"
#include "ui/UIController.h"
#include "ui/UIGroup.h"
#include "unit/engine/platform/TempDir.h"
#include "visual/PixelStats.h"

namespace uiscreens {

// Size of the offscreen picture. Shoot asserts it, the pixel loops clamp to it, and tests with
// fixed pixel positions depend on it.
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

// Runs one game per test in its own data directory. Launch comes first, Run advances the game,
// Shoot stores a picture, and the colour helpers read that picture at the rects of active widgets
// found by name.
class UiScreensTest : public ::testing::Test {
  protected:
    // Declared before the game, which takes its path on construction; members are destroyed in
    // reverse, so the directory outlives the game.
    plumbix::test::TempDir dataDir;
    test::GameProcess game{dataDir.Path()};
    // The latest picture, empty until the first Shoot and replaced by the next.
    engine::TexturePtr shot;

    UiScreensTest() { engine::Log::SetEcho(false); }
    ~UiScreensTest() override {
        // Stops the game while the members are still alive, then turns the log echo back on for
        // whatever runs afterwards in this process.
        game.Stop();
        engine::Log::SetEcho(true);
    }

    void Launch() {
        const std::optional<std::string> error = game.StartOffscreen(WIDTH, HEIGHT);
        // The message is evaluated only if the assertion fails, so the optional is dereferenced
        // only when it holds an error.
        ASSERT_FALSE(error) << *error;
        Run(0.1);
    }
    void Run(double seconds) { game.Run(seconds); }
    void Shoot(const std::string& name) {
        // Adds 0.1 s to whatever the test has already run, which counts when timing an animation.
        Run(0.1);
        const std::string path = std::string(PLUMBIX_BINARY_DIR) + "/" + name;
        std::string error;
        ASSERT_TRUE(engine::Renderer::Screenshot(path, &error)) << error;
        // The checks read the saved file back, so the picture on disk is the one that was
        // measured.
        shot = engine::Texture::Load(path, &error);
        ASSERT_TRUE(shot) << error;
        ASSERT_EQ(shot->width(), WIDTH);
        ASSERT_EQ(shot->height(), HEIGHT);
        EXPECT_GT(test::LumaSpread(*shot), 20.f) << "close to blank";
    }

    /// Presses the first spawn button where it is on screen, holds it, and lets go.
    void HoldFirstSpawnButton(double seconds) {
        BottomButtonGroup* row = Pool::Find<GamePlayGroup>()->ButtonRow();
        ASSERT_NE(row, nullptr);
        engine::Canvas::ForceUpdateCanvases();
        const engine::Rect button =
            row->listBtn.at(0)->btn->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
        // The centre is worked out once and used for both press and release, with the button held
        // down while the game runs in between.
        const engine::Vector2 at{button.x + button.width / 2, button.y + button.height / 2};
        engine::Input::InjectPointer(engine::PointerPhase::Down, at);
        Run(seconds);
        engine::Input::InjectPointer(engine::PointerPhase::Up, at);
    }
    static UIGroup* Ui() { return Pool::Find<UIGroup>(); }
    static engine::GameObject* Find(const std::string& name) {
        // Breadth-first from the UI root, so the shallowest active match wins. Null means hidden
        // as well as absent.
        std::vector<engine::Transform*> all{&Ui()->gameObject().transform()};
        // Goes by index because push_back may move the vector's storage while it is being walked.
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
        engine::Canvas::ForceUpdateCanvases();
        const engine::Rect r = go->GetComponent<engine::RectTransform>()->ScreenRect();
        // The inset is cut from all four sides: 0.3 leaves the middle 40 % of width and height,
        // 0.05 leaves 90 %. It must stay below 0.5 or nothing remains.
        return test::MeanRgb(*shot, int(r.x + r.width * inset), int(r.y + r.height * inset),
                             int(r.xMax() - r.width * inset), int(r.yMax() - r.height * inset));
    }
    /// Share of pixels inside a shown widget's rect that are near white (its lettering).
    float WhiteShare(const std::string& name) const {
        engine::GameObject* go = Find(name);
        if (!go) return 0.f;
        const engine::Rect r = go->GetComponent<engine::RectTransform>()->ScreenRect();
        int white = 0, all = 0;
        for (int y = std::max(0, int(r.y)); y < std::min(HEIGHT, int(r.yMax())); ++y)
            for (int x = std::max(0, int(r.x)); x < std::min(WIDTH, int(r.xMax())); ++x, ++all) {
                const engine::Color c = shot->GetPixel(x, y);
                // All three channels must be high, so a bright yellow with low blue is not
                // counted.
                white += c.r > 0.93f && c.g > 0.93f && c.b > 0.93f ? 1 : 0;
            }
        return all ? float(white) / float(all) : 0.f;
    }
    // These compare channels on a 0..255 scale by their gaps, not by exact values, so shading and
    // some lettering within the rect are tolerated. For example, (90, 200, 80) is greenish: 200
    // exceeds 90 + 40 and 80 + 20.
    static bool Greenish(const engine::Vector3& c) { return c.y > c.x + 40 && c.y > c.z + 20; }
    static bool Orangeish(const engine::Vector3& c) { return c.x > c.z + 90 && c.x > c.y + 15; }
    static bool Blueish(const engine::Vector3& c) { return c.z > c.x + 60; }
};

}  // namespace uiscreens
