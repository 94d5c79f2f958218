// The real game played from the keyboard: keys injected into the engine's input as the window
// feeds them, acting through the HUD's own buttons.
#include "GameSceneWorld.h"

#include "devtools/cheat/CheatCode.h"
#include "devtools/cheat/ModuleController.h"
#include "engine/input/KeyboardCapture.h"
#include "engine/ui/EventSystem.h"
#include "ui/UIGroup.h"
#include "ui/end/GameEndGroup.h"

namespace assemblytest {
namespace {

// Launching in the constructor means every test body begins with the first level built and one
// frame run. A fatal failure in there makes gtest skip the body, so the tests use the row and the
// level without checking for null.
struct Keyboard : GameSceneWorld {
    Keyboard() { Launch(); }
    // The frame between the two injections lets the game see the key down, and the one after lets
    // the release act before the caller looks. A tap therefore costs two frames.
    void Tap(const std::string& key) {
        engine::Input::InjectKey(key, true);
        Frames(1);
        engine::Input::InjectKey(key, false);
        Frames(1);
    }
    /// Holds `key` until `done` holds (at most `limit` seconds), then lets go.
    template <class Pred>
    bool HoldUntil(const std::string& key, Pred done, double limit = 30.0) {
        engine::Input::InjectKey(key, true);
        // The result is taken while the key is still down, so nothing that happens in the release
        // frame can change it.
        const bool held = RunUntil(done, limit);
        engine::Input::InjectKey(key, false);
        Frames(1);
        return held;
    }
    static int Count(size_t button) { return Row()->listBtn.at(button)->ballCount; }
    // Counts the balls now in the current level, so it starts again from 0 when the level is
    // rebuilt.
    static int Dropped() { return int(CurrentLevel()->ListBalls().size()); }
};

TEST_F(Keyboard, DigitsHoldTheSpawnButtonsFromTheLeftWhilePressed) {
    // The amounts come from the level's configuration, so drops are measured as a difference from
    // these starting counts and not against fixed numbers.
    const int first = Count(0), second = Count(1);
    engine::Input::InjectKey("1", true);
    Run(0.5);
    EXPECT_TRUE(Game().isLockButton) << "held like a pressed button";
    engine::Input::InjectKey("1", false);
    Frames(1);
    EXPECT_FALSE(Game().isLockButton);
    const int dropped = first - Count(0);
    EXPECT_GT(dropped, 1) << "more than one ball in half a second held";
    Run(1.0);
    EXPECT_EQ(first - Count(0), dropped) << "nothing more once released";
    Tap("keypad 2");
    EXPECT_EQ(Count(1), second - 1) << "the keypad's digits too";
    Tap("4");  // the first level shows two buttons: a key past them does nothing
    // The first button gave `dropped` balls and the keypad tap one more: with 5 from the hold, the
    // level must hold 6, and a ball from "4" would make it 7.
    EXPECT_EQ(Dropped(), dropped + 1);
}

TEST_F(Keyboard, ActionKeysPressTheHudButtons) {
    Tap("1");
    Run(2.0);
    const int undos = Game().undoCount;
    Tap("z");
    EXPECT_EQ(Game().undoCount, undos - 1);
    Tap("1");
    Run(2.0);
    Tap("backspace");
    // Both keys are measured from the same starting count, so each has to spend exactly one undo:
    // from 3, "z" leaves 2 and backspace 1.
    EXPECT_EQ(Game().undoCount, undos - 2);

    ASSERT_FALSE(Player().isUsedFreeShakeTube);
    Tap("s");
    EXPECT_TRUE(Player().isUsedFreeShakeTube) << "the free shake was used";

    Tap("1");
    // The old pointer is only compared, never followed, because the restart replaces that level.
    Level* before = CurrentLevel();
    Tap("r");
    Run(0.5);
    EXPECT_NE(CurrentLevel(), before) << "the level was built again";
    EXPECT_EQ(Dropped(), 0);
}

TEST_F(Keyboard, ReturnPressesNextOnTheWonLevel) {
    // Read before the win, because it is the win that raises the level.
    const int level = Player().level;
    for (size_t i = 0; i < 2; ++i) {
        // Keys count from 1 and the row from 0, so key "1" empties button 0 and key "2" button 1.
        const std::string key = std::to_string(i + 1);
        ASSERT_TRUE(HoldUntil(key, [i] { return Count(i) == 0; })) << key;
    }
    GameController* flow = Controllers::Get<GameController>();
    ASSERT_TRUE(RunUntil([flow] { return flow->stateGame == StateGame::GameEnd; }, 30.0));
    GameEndGroup* end = Pool::Find<UIGroup>()->gameEndGroup();
    // The end state can come before the button is on show, so the test waits for both before it
    // presses the key.
    ASSERT_TRUE(RunUntil([end] { return end->btnNext->gameObject().activeInHierarchy(); }, 10.0));
    Run(1.0);  // the screen's entrance
    Tap("return");
    Run(1.0);
    // The win has already raised the level once; pressing next must move on without raising it
    // again.
    EXPECT_EQ(Player().level, level + 1);
    EXPECT_FALSE(end->gameObject().activeInHierarchy());
    EXPECT_EQ(flow->stateGame, StateGame::Play);
}

TEST_F(Keyboard, KeysAreIgnoredWhileSomethingElseHoldsTheKeyboard) {
    // The predicate always answers true, so the keyboard counts as taken from here until the token
    // is removed.
    const int token = engine::KeyboardCapture::Add([] { return true; });
    Tap("1");
    Tap("r");
    engine::KeyboardCapture::Remove(token);
    EXPECT_EQ(Dropped(), 0);

    engine::EventSystem::SetInputEnabled(false);  // an advert or a transition is up
    Tap("1");
    engine::EventSystem::SetInputEnabled(true);
    EXPECT_EQ(Dropped(), 0);

    // A key held when the keyboard is taken lets its button go.
    engine::Input::InjectKey("1", true);
    Frames(1);
    ASSERT_TRUE(Game().isLockButton);
    const int capture = engine::KeyboardCapture::Add([] { return true; });
    // The key is still down in this frame; only the capture can make the button let go.
    Frames(1);
    EXPECT_FALSE(Game().isLockButton);
    engine::KeyboardCapture::Remove(capture);
    engine::Input::InjectKey("1", false);
    Frames(1);
    Tap("1");
    // One ball comes from the key held before the capture and one from this last tap. The taps
    // made while the keyboard or the input was blocked add none.
    EXPECT_EQ(Dropped(), 2) << "free again";
}

// The menu's password holds digits: typing it drops no ball and restarts nothing.
TEST_F(Keyboard, TheDeveloperMenusPromptKeepsTheGameKeys) {
    using _KorvoModules::CheatCode;
    CheatCode* menu = _KorvoModules::ModuleController::cheatCode();
    ASSERT_NE(menu, nullptr);
    using State = CheatCode::ShowCheatCodeState;
    for (State state : {State::ShowPasswordInput, State::ShowCheatCode}) {
        SCOPED_TRACE(int(state));
        menu->SetCheatCodeState(state);
        for (const char* key : {"8", "4", "1", "r", "s", "z"}) Tap(key);
        EXPECT_EQ(Dropped(), 0);
        EXPECT_FALSE(Player().isUsedFreeShakeTube);
        menu->SetCheatCodeState(State::Hide);
    }
    // A ball here shows that the menu was what kept the keys silent above, not that they had
    // stopped working.
    Tap("1");
    EXPECT_EQ(Dropped(), 1) << "closed, the keys play again";
}

}  // namespace
}  // namespace assemblytest
