#pragma once
// The whole game on the headless host, as the program starts it: the real assets of assets/,
// the virtual clock, a fixed seed and a temporary data dir. A relaunch is a new process on
// the same data dir: everything in memory goes, the preference store is opened again.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/time/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "framework/Controllers.h"
#include "framework/Pool.h"
#include "game/Game.h"
#include "game/config/GameConfig.h"
#include "game/profile/PlayerSecret.h"
#include "gameplay/Level.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "gameplay/buttons/ButtonSpawnBall.h"
#include "gameplay/flow/GameController.h"
#include "gameplay/flow/GamePlayGroup.h"
#include "scene/assembly/GameScene.h"
#include "services/controller/EventHistory.h"
#include "support/GameProcess.h"
#include "unit/engine/platform/TempDir.h"

namespace assemblytest {

inline std::filesystem::path AssetsDir() {
    return std::filesystem::path(PLUMBIX_SOURCE_DIR) / "assets";
}

class GameSceneWorld : public ::testing::Test {
  protected:
    plumbix::test::TempDir dataDir;
    test::GameProcess game{dataDir.Path()};

    GameSceneWorld() { engine::Log::SetEcho(std::getenv("PLUMBIX_TEST_LOG") != nullptr); }
    ~GameSceneWorld() override {
        Stop();
        engine::Log::SetFilter(engine::LogLevel::Log);
        engine::Log::SetEcho(true);
    }

    /// Starts the game as the program does; the error when it does not start.
    std::optional<std::string> TryLaunch(const std::filesystem::path& assets = AssetsDir(),
                                         int startLevel = 0) {
        return game.Start({}, assets, startLevel);
    }
    /// Starts the game and runs its first frame (the first level is built).
    void Launch() {
        const std::optional<std::string> error = TryLaunch();
        ASSERT_FALSE(error) << *error;
        Frames(1);
    }
    /// The process ends without a quit notice (what was not saved is lost).
    void Stop() { game.Stop(); }
    void Relaunch() {
        Stop();
        Launch();
    }

    void Frames(int n) { game.Frames(n); }
    void Run(double seconds) { game.Run(seconds); }

    /// The centre of spawn button `i`'s pressable rect, in screen pixels.
    static engine::Vector2 ButtonCentre(size_t i) {
        engine::Canvas::ForceUpdateCanvases();
        ButtonSpawnBall& button = *Row()->listBtn.at(i);
        const engine::Rect r = button.btn->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
        return {r.x + 0.5f * r.width, r.y + 0.5f * r.height};
    }
    /// Holds spawn button `i` with the pointer, as a player's finger would, until its balls
    /// are all dropped (at most `limit` seconds), then lets go.
    void HoldUntilEmpty(size_t i, double limit = 60.0) {
        const engine::Vector2 at = ButtonCentre(i);
        engine::Input::InjectPointer(engine::PointerPhase::Down, at);
        ButtonSpawnBall& button = *Row()->listBtn.at(i);
        for (int frame = 0; frame < int(limit * 60) && button.ballCount > 0; ++frame) Frames(1);
        engine::Input::InjectPointer(engine::PointerPhase::Up, at);
        Frames(1);
    }
    /// Frames until `done` holds, at most `limit` seconds of game time; whether it held.
    template <class Pred>
    bool RunUntil(Pred done, double limit) {
        for (int frame = 0; frame < int(limit * 60) && !done(); ++frame) Frames(1);
        return done();
    }

    static PlayerSecret& Player() { return *Pool::Get<PlayerSecret>(); }
    static Korvo::Game& Game() { return *Pool::Get<Korvo::Game>(); }
    static GameConfig& Config() { return *Pool::Get<GameConfig>(); }
    static GamePlayGroup* Play() { return Pool::Find<GamePlayGroup>(); }
    static Level* CurrentLevel() {
        GamePlayGroup* play = Play();
        return play ? play->currentLevel.Get() : nullptr;
    }
    static BottomButtonGroup* Row() {
        GamePlayGroup* play = Play();
        return play ? play->ButtonRow() : nullptr;
    }
};

}  // namespace assemblytest
