// What the cameras of the assembled scene draw (the null backend's frame record) and where a
// press into the scene lands.
#include "GameSceneWorld.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRenderer.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "gameplay/Ball.h"
#include "gameplay/flow/ThemeSprites.h"
#include "scene/assembly/PlayAreaDesc.h"

namespace assemblytest {
namespace {

// Launches the real game, then adds the UI renderer and runs two more frames, so the last frame's
// record already holds overlay cameras when a test body starts. Tests change state, run frames and
// read the record again through `Drawn`.
struct ScenePicture : GameSceneWorld {
    ScenePicture() {
        Launch();
        engine::UIRenderer::Install();
        Frames(2);
    }
    // The reference points into the record of the last frame, so fetch it again after running more
    // frames. A missing camera throws, which gtest reports as a failure, since its ASSERT macros
    // cannot be used in a function that returns a value.
    static const engine::CameraRecord& Drawn(const std::string& camera) {
        const engine::CameraRecord* record = engine::Renderer::lastFrame().FindCamera(camera);
        if (!record) throw std::runtime_error("camera " + camera + " drew nothing this frame");
        return *record;
    }
    static engine::Camera* LevelCamera() { return CurrentLevel()->levelCam.Get(); }
    // The event carries only the item kind, not the theme, so the chosen id has to be in the
    // profile before the event is raised.
    static void PickTheme(int theme) {
        Player().idSelectTheme = theme;
        EventController::RaiseEvent(EventList::GamePlay::RESET_MODEL,
                                    EventParam(nullptr, TypeItemShop::Theme));
    }
};

TEST_F(ScenePicture, TheDefaultThemeIsTheSkyColourOverAnIdleMainCamera) {
    const engine::CameraRecord& main = Drawn("Main Camera");
    EXPECT_TRUE(main.items.empty()) << "the level camera clears over whatever it would draw";
    EXPECT_EQ(engine::Renderer::lastFrame().cameras.front().camera, "Main Camera") << "drawn first";
    EXPECT_EQ(LevelCamera()->clearFlags, engine::CameraClearFlags::SolidColor);
    // The expected colour is read from the asset, so retuning the play area does not break this
    // test.
    const PlayAreaDesc authored = PlayAreaDesc::Read(AssetsDir());
    EXPECT_EQ(LevelCamera()->backgroundColor, authored.backgroundColor);
}

TEST_F(ScenePicture, AnotherThemeShowsItsPictureUnderTheLevel) {
    // Theme 3 is an index into the shop's list, the fourth entry; `at(3)` below throws if the list
    // gets shorter.
    PickTheme(3);
    Frames(1);
    const engine::SpritePtr picture = ThemeSprites::Get(Config().dataShop.themes.at(3).bgTheme);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(Play()->background->sprite, picture);
    const engine::CameraRecord& main = Drawn("Main Camera");
    EXPECT_EQ(main.ObjectNames(), std::vector<std::string>{"Background"});
    auto* backdrop = Play()->background->gameObject().GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(backdrop->sprite, picture);
    // Clearing depth alone leaves the main camera's picture in place; a solid colour clear would
    // paint over it.
    EXPECT_EQ(LevelCamera()->clearFlags, engine::CameraClearFlags::Depth);
}

TEST_F(ScenePicture, TheRowCameraDrawsOneDisplayBallPerShownButtonInsideTheInterface) {
    const engine::CameraRecord& row = Drawn("Bottom Group Camera");
    EXPECT_TRUE(row.fromOverlay);
    int shown = 0;
    for (const auto& button : Row()->listBtn) shown += button->gameObject().activeInHierarchy() ? 1 : 0;
    // The two counts work together: with three buttons shown, three names must be "DisplayBall"
    // and the list must hold three names in total, which leaves no room for anything else.
    const std::vector<std::string> names = row.ObjectNames();
    EXPECT_EQ(int(std::count(names.begin(), names.end(), "DisplayBall")), shown);
    EXPECT_EQ(int(names.size()), shown) << "nothing but the display balls";
}

TEST_F(ScenePicture, TheMainCameraSeesWhatTheLevelCameraSeesAndATapReachesABallInTheGlass) {
    HoldUntilEmpty(0);
    Run(3.0);  // the balls settle
    engine::Camera* main = engine::Camera::main();
    ASSERT_EQ(main, Play()->mainCamera.Get());
    ASSERT_FALSE(CurrentLevel()->ListBalls().empty());
    Ball* ball = CurrentLevel()->ListBalls().back();
    // Both cameras must project the ball to the same pixel within half a pixel, because the tap
    // below uses the level camera's coordinates while the press is cast from the main camera.
    const engine::Vector3 seen = LevelCamera()->WorldToScreenPoint(ball->transform().position());
    const engine::Vector3 through = main->WorldToScreenPoint(ball->transform().position());
    EXPECT_NEAR(through.x, seen.x, 0.5f);
    EXPECT_NEAR(through.y, seen.y, 0.5f);

    Game().isHaveTapToRemoveBall = true;
    // Tracks the ball through its destruction; the raw pointer must not be used after the tap.
    const engine::Ref<Ball> tapped(ball);
    engine::Input::InjectPointer(engine::PointerPhase::Down, {seen.x, seen.y});
    Frames(1);
    engine::Input::InjectPointer(engine::PointerPhase::Up, {seen.x, seen.y});
    // The first of these frames handles the release, and the rest give the removal and its event
    // time to finish.
    Run(1.0);
    EXPECT_FALSE(tapped) << "the press went through the glass onto the ball";
    EXPECT_NE(Korvo::EventHistory::Last("tap_ball_undo"), nullptr) << "pushed through the services";
}

}  // namespace
}  // namespace assemblytest
