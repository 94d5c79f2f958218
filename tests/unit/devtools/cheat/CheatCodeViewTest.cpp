// The menu drawn by the developer GUI on the headless host: what it takes and what a click
// on it does.
#include <gtest/gtest.h>
#include <imgui.h>

#include "devtools/cheat/AnalyticsWindow.h"
#include "devtools/cheat/CheatCode.h"
#include "engine/core/GameObject.h"
#include "engine/gui/DevGui.h"
#include "engine/input/Input.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Log.h"
#include "engine/ui/EventSystem.h"
#include "support/TestHost.h"

namespace {

using _KorvoModules::CheatCode;
using _KorvoModules::CheatCodeParam;
using State = CheatCode::ShowCheatCodeState;

// Floats, so that points can be written as fractions of the screen; the host's screen size takes
// them as integers.
constexpr float W = 540.f, H = 960.f;

// A bare menu without a holder, with the event system and the developer GUI hooked into the loop,
// so that clicks go through the same frames as drawing.
struct CheatCodeViewTest : ::testing::Test {
    test::TestHost host;
    CheatCode* menu = nullptr;

    CheatCodeViewTest() {
        engine::Log::SetEcho(false);
        engine::Input::Reset();
        engine::Input::SetScreenSize(int(W), int(H));
        engine::EventSystem::ResetForTests();
        host.loop.Add(engine::FramePhase::PollInput, [] { engine::Input::BeginFrame(); });
        engine::EventSystem::Install(host.loop);
        // An EXPECT, since a fatal assertion returns from its function and cannot be used in a
        // constructor.
        EXPECT_TRUE(engine::DevGui::Init());
        engine::DevGui::Install(host.loop);
        menu = engine::GameObject::Create("CheatCode")->AddComponent<CheatCode>();
    }
    ~CheatCodeViewTest() override {
        // Done in the body, while the host and the loop that the GUI was installed in still exist.
        engine::DevGui::Shutdown();
        engine::EventSystem::ResetForTests();
        engine::Input::Reset();
        engine::Log::SetEcho(true);
    }
    /// A click at a GUI point (origin top-left), spread over frames as a finger would.
    void Click(float x, float y) {
        // Injected pointers count y from the bottom and the GUI from the top: a GUI y of 20
        // becomes 960 - 20 = 940.
        const engine::Vector2 at{x, H - y};
        engine::Input::InjectPointer(engine::PointerPhase::Down, at);
        // Leaves the GUI a frame to take in the press and one to react before the release arrives.
        host.Step(2);
        engine::Input::InjectPointer(engine::PointerPhase::Up, at);
        host.Step(2);
    }
};

TEST_F(CheatCodeViewTest, TheOpenMenuTakesEveryPressAndItsCloseButtonHidesIt) {
    host.Step(1);
    EXPECT_FALSE(engine::DevGui::WantsPointer({W / 2, H / 2})) << "nothing drawn while hidden";
    menu->SetCheatCodeState(State::ShowCheatCode);
    host.Step(2);
    EXPECT_TRUE(engine::DevGui::WantsPointer({W / 2, H / 2}));
    // Far from the rows in the middle: the open menu claims the whole screen, so no press reaches
    // the game beneath it.
    EXPECT_TRUE(engine::DevGui::WantsPointer({5.f, 5.f}));
    const float h = CheatCode::ButtonSize().y;
    // The button's top is 20 below the screen's, and half a button height further down is its
    // middle.
    Click(30.f, 20.f + h / 2);
    EXPECT_EQ(menu->showCheatCodeState(), State::Hide);
    host.Step(2);
    EXPECT_FALSE(engine::DevGui::WantsPointer({W / 2, H / 2}));
}

TEST_F(CheatCodeViewTest, ARowsButtonRunsItsEntryAndAPressOutsideThePromptHidesIt) {
    int runs = 0;
    menu->AddCheatCodeButton("Only Entry", [&](CheatCodeParam&) { ++runs; });
    menu->SetSearchText("only");  // the one entry shown: row 0
    menu->SetCheatCodeState(State::ShowCheatCode);
    host.Step(2);
    const float h = CheatCode::ButtonSize().y;
    // With H = 960 both terms are 96, which puts the click at 192 plus half a button height, the
    // middle of row 0.
    Click(W / 2, 0.1f * H + 0.1f * H + h / 2);  // the scroll view's top plus row 0's place in it
    EXPECT_EQ(runs, 1);
    // Hidden in between, so the prompt is opened afresh and the final Hide can come from the click
    // alone.
    menu->SetCheatCodeState(State::Hide);
    menu->SetCheatCodeState(State::ShowPasswordInput);
    host.Step(2);
    // 0.8 * 960 = 768 from the top, which is below the prompt and so counts as outside it.
    Click(W / 2, 0.8f * H);
    EXPECT_EQ(menu->showCheatCodeState(), State::Hide);
}

TEST_F(CheatCodeViewTest, EveryKindOfEntryDrawsWithAnOpenDropDown) {
    // The callbacks may be null because these entries are drawn and never run. The empty label is
    // there to see that it draws as well.
    menu->AddCheatCodeButtonWithInput("Two Inputs", nullptr, {{"Second", "10"}, {"", "x"}});
    CheatCodeParam& drop = menu->AddCheatCodeButtonWithDropdown("Variant", nullptr, {"a", "b", "c"}, 1);
    // Opens the option list without a click, so that the next frames draw it.
    drop.dropdownParam.isShowOption = true;
    menu->GetCheatCodeParam("Time Scale")->message = "\"x\" is not a number; the time scale is unchanged";
    menu->SetCheatCodeState(State::ShowCheatCode);
    host.Step(3);
    EXPECT_GT(engine::DevGui::framesBuilt(), 0);
    // The rectangle is filled in by drawing, so its x at half the width, 270, shows that the entry
    // really was laid out.
    EXPECT_EQ(drop.dropdownParam.dropdownRect.x, W / 2);
    EXPECT_GE(drop.dropdownParam.dropdownRect.width, 3 * CheatCode::ButtonSize().y);
}

TEST_F(CheatCodeViewTest, TheAnalyticsEntryOpensItsWindowInPlaceOfTheMenu) {
    // Placed below the menu's object, where the search through its children further down finds it.
    engine::GameObject::Create("Analytics", &menu->transform())
        ->AddComponent<_KorvoModules::AnalyticsWindow>();
    menu->SetCheatCodeState(State::ShowCheatCode);
    // Run answers with an optional error, so false means that the entry ran.
    EXPECT_FALSE(menu->Run("Analytics", {}));
    auto* window = menu->gameObject().GetComponentInChildren<_KorvoModules::AnalyticsWindow>(true);
    EXPECT_TRUE(window->visible());
    EXPECT_EQ(menu->showCheatCodeState(), State::Hide);
    host.Step(2);
    EXPECT_TRUE(engine::DevGui::WantsPointer({W / 2, H / 2})) << "the window is drawn over the game";
}

}  // namespace
