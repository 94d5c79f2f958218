/*
 * Tests the developer menu without drawing it: entries are started through Run, corner taps are
 * injected through Input, and the test host steps the frames. The fixture puts the menu, a log
 * viewer and a frame-rate display under a holder and switches the holder on last. Taps lead from
 * Hide to the password prompt and from there to the menu, while a refused entry answers with a
 * text, which the fixture's Run turns into "" on success. Input, EventSystem, Settings and Log are
 * reached through static calls, so the destructor puts back what the tests change there.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "devtools/cheat/CheatCode.h"
#include "devtools/cheat/CheatCodeFromObject.h"
#include "devtools/cheat/ModuleController.h"
#include "engine/core/GameObject.h"
#include "engine/gui/FpsDisplay.h"
#include "engine/gui/LogViewer.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "support/TestHost.h"
#include "unit/engine/platform/TempDir.h"
#include "util/RecordFields.h"

namespace {

using _KorvoModules::CheatCode;
using _KorvoModules::CheatCodeParam;
using State = CheatCode::ShowCheatCodeState;

/// A record of every kind a field entry handles, and one it leaves out.
struct Tuning {
    bool isOn = false;
    int32_t count = 3;
    // Lies beyond the top of a 32-bit integer, 2147483647, so an entry that went through 32 bits
    // would lose it.
    int64_t big = 5000000000;
    // Exact in binary, like 0.25 below, so the text expected for it later is plainly "0.5" with no
    // rounding digits.
    float speed = 0.5f;
    double ratio = 0.25;
    std::string name = "skipped";
    // The menu learns the fields from this table. name is listed as well, so its absence from the
    // menu comes from its type and not from a missing row.
    PX_RECORD_FIELDS(Tuning, PX_FIELD(isOn) PX_FIELD(count) PX_FIELD(big) PX_FIELD(speed) PX_FIELD(ratio)
                                 PX_FIELD(name))
};

/// The menu under a module holder with a log viewer and a frame-rate display, on a portrait
/// screen, with the preference store in a fresh folder.
struct CheatCodeTest : ::testing::Test {
    // Declared first and so destroyed last: the destructor's body and the other members go while
    // the host still exists.
    test::TestHost host;
    plumbix::test::TempDir dir;
    // Borrowed from the object it is a component of; nothing here deletes it.
    CheatCode* menu = nullptr;

    CheatCodeTest() {
        engine::Log::SetEcho(false);
        engine::Input::Reset();
        // Corner zones are fifths of this size, ending at x = 216 and 864 and at y = 384 and 1536.
        // The points used by TapCorners lie well inside two of them.
        engine::Input::SetScreenSize(1080, 1920);
        engine::EventSystem::ResetForTests();
        // Opened before a component is added, so whatever reads preferences at start-up finds the
        // fresh folder and no values of another test.
        engine::PreferenceStore::OpenInstance(dir / engine::PreferenceStore::FILE_NAME);
        // Begins an input frame in each pass of the loop, which is why Tap injects one event and
        // then steps.
        host.loop.Add(engine::FramePhase::PollInput, [] { engine::Input::BeginFrame(); });
        engine::GameObject* holder = engine::GameObject::Create("ModuleController");
        // Kept inactive while the tree is put together. Switched on last, the menu and the
        // controller come up with the viewer and the frame-rate display already below them.
        holder->SetActive(false);
        engine::GameObject* object = engine::GameObject::Create("CheatCode", &holder->transform());
        engine::GameObject::Create("Reporter", &object->transform())->AddComponent<engine::LogViewer>();
        engine::GameObject::Create("FPS", &object->transform())->AddComponent<engine::FpsDisplay>();
        menu = object->AddComponent<CheatCode>();
        holder->AddComponent<_KorvoModules::ModuleController>();
        holder->SetActive(true);
    }
    // Undoes state that would outlive the test. The filter matters because two tests end with it
    // at Warning, which would hide plain log lines from the tests after them.
    ~CheatCodeTest() override {
        engine::EventSystem::ResetForTests();
        engine::Input::Reset();
        engine::Settings::Erase(CheatCode::PASSWORD_SETTING);
        engine::Log::SetFilter(engine::LogLevel::Log);
        engine::Log::SetEcho(true);
    }

    // Press and release get a step each, so they fall into different frames and the gesture sees a
    // finished tap.
    void Tap(engine::Vector2 at) {
        engine::Input::InjectPointer(engine::PointerPhase::Down, at);
        host.Step(1);
        engine::Input::InjectPointer(engine::PointerPhase::Up, at);
        host.Step(1);
    }
    // Alternates between top right and bottom left, beginning at the top right on each call; n = 3
    // gives (1040, 1880), (40, 40), (1040, 1880). The menu's count carries over between calls, so
    // seven taps followed by one make eight.
    void TapCorners(int n) {
        for (int i = 0; i < n; ++i)
            Tap(i % 2 ? engine::Vector2{40.f, 40.f} : engine::Vector2{1040.f, 1880.f});
    }
    // Flattens the optional error into a string for easy comparison. "" stands for success, so an
    // error with an empty text would read as success too.
    std::string Run(const std::string& text, const std::vector<std::string>& args = {}) {
        const std::optional<std::string> error = menu->Run(text, args);
        return error ? *error : "";
    }
};

TEST_F(CheatCodeTest, TheHolderPublishesItsMenu) {
    EXPECT_EQ(_KorvoModules::ModuleController::cheatCode(), menu);
    // A second holder (a scene loaded again) removes itself.
    engine::GameObject* second = engine::GameObject::Create("ModuleController");
    second->AddComponent<_KorvoModules::ModuleController>();
    // Gives the second holder a frame to go. As the published menu is still the first one and a
    // single controller is left, the newcomer must be the one that went.
    host.Step(1);
    EXPECT_EQ(_KorvoModules::ModuleController::cheatCode(), menu);
    EXPECT_EQ(engine::FindObjectsOfType<_KorvoModules::ModuleController>(true).size(), 1u);
}

// opened counts the ways out of Hide, two here, and closed the returns to it, one here, while
// changes records all four steps between states.
TEST_F(CheatCodeTest, EightTapsAndThePasswordOpenTheMenuThenThreeTapsDo) {
    std::vector<State> changes;
    int opened = 0, closed = 0;
    menu->onCheatCodeStateChange.push_back([&](State s) { changes.push_back(s); });
    menu->onCheatCodeOpen.push_back([&] { ++opened; });
    menu->onCheatCodeClose.push_back([&] { ++closed; });
    // One short of the eight that are needed, so the state must not have moved yet.
    TapCorners(7);
    EXPECT_EQ(menu->showCheatCodeState(), State::Hide);
    TapCorners(1);
    EXPECT_EQ(menu->showCheatCodeState(), State::ShowPasswordInput);
    EXPECT_FALSE(engine::EventSystem::inputEnabled()) << "the prompt switches the game's UI off";
    EXPECT_TRUE(menu->haveOpenedCheatCode);
    EXPECT_EQ(opened, 1);
    // Blanks around the text and the case of its letters do not matter, and no confirming call
    // follows.
    menu->SetPasswordText("  MBT840273 ");
    EXPECT_EQ(menu->showCheatCodeState(), State::ShowCheatCode) << "accepted as soon as it matches";
    EXPECT_EQ(opened, 1) << "prompt to menu is no new opening";
    menu->SetCheatCodeState(State::Hide);
    EXPECT_TRUE(engine::EventSystem::inputEnabled());
    EXPECT_EQ(closed, 1);
    TapCorners(3);
    EXPECT_EQ(menu->showCheatCodeState(), State::ShowCheatCode) << "the password is asked once a run";
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(changes, (std::vector<State>{State::ShowPasswordInput, State::ShowCheatCode, State::Hide,
                                           State::ShowCheatCode}));
}

TEST_F(CheatCodeTest, ThePasswordIsASettingAndNeverLogged) {
    struct Case {
        const char* setting;  ///< nullptr: the shipped default
        const char* typed;
        bool opens;
    };
    // Blanks are dropped at the ends but count inside the text: the tab and newline around the
    // second entry pass, the space within the fourth does not.
    const Case kCases[] = {
        {nullptr, "mbt840273", true},   {nullptr, "\tMbT840273\n", true},
        {nullptr, "mbt84027", false},  // a prefix is no match
        {nullptr, "mbt 840273", false}, {"owl123", "OWL123", true},
        {"owl123", "mbt840273", false},  // a set password replaces the default
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.setting ? c.setting : "default") + " / " + c.typed);
        if (c.setting) engine::Settings::Set(CheatCode::PASSWORD_SETTING, c.setting);
        // Lives for one round, from before the prompt opens until after the step, so the messages
        // of different cases do not mix.
        engine::Log::Capture log;
        // The prompt is requested as a state and not by taps: once an earlier case has entered the
        // password, three taps would go straight to the menu.
        menu->SetCheatCodeState(State::ShowPasswordInput);
        menu->SetPasswordText(c.typed);
        host.Step(1);
        EXPECT_EQ(menu->showCheatCodeState(), c.opens ? State::ShowCheatCode : State::ShowPasswordInput);
        // Searches for the password in force in this round, the set one or else the default.
        for (const engine::LogEntry& e : log.Entries())
            EXPECT_EQ(e.message.find(c.setting ? c.setting : CheatCode::DEFAULT_PASSWORD), std::string::npos);
        // Each round ends hidden and without a setting, since the next case may rely on the
        // default.
        menu->SetCheatCodeState(State::Hide);
        engine::Settings::Erase(CheatCode::PASSWORD_SETTING);
    }
}

// The callbacks write what they receive into seen, so a refused run must leave nothing there
// besides returning its error.
TEST_F(CheatCodeTest, RunFillsInputsPicksOptionsAndNamesWhatDoesNotFit) {
    std::vector<std::string> seen;
    // Inputs are given as label and starting value; the callback finds them in inputParams in the
    // order of registration.
    menu->AddCheatCodeButtonWithInput(
        "Pair",
        [&](CheatCodeParam& e) { seen.push_back(e.inputParams[0].value + "," + e.inputParams[1].value); },
        {{"A", "1"}, {"B", "2"}});
    menu->AddCheatCodeButtonWithDropdown(
        "Pick", [&](CheatCodeParam& e) { seen.push_back(e.dropdownParam.selected()); },
        {"red", "green", "blue"}, 0);
    menu->AddCheatCodeButton("Plain", [&](CheatCodeParam&) { seen.push_back("plain"); });
    struct Case {
        const char* text;
        std::vector<std::string> args;
        const char* error;  ///< part of the answer; "" when it runs
    };
    // Arguments fill the inputs from the first one on, and more arguments than inputs are refused.
    // A drop-down takes either an option's text or its index counted from 0, so "1" picks "green".
    const Case kCases[] = {
        {"Pair", {"7"}, ""},  // the second input keeps its value
        {"Pair", {"7", "8", "9"}, "has 2 input(s), given 3"},
        {"Pick", {"blue"}, ""},
        {"Pick", {"1"}, ""},
        {"Pick", {"pink"}, "has no option \"pink\""},
        {"Pick", {}, "is a drop-down"},
        {"Plain", {}, ""},
        {"Plain", {"x"}, "takes no input"},
        {"Nothing", {}, "no developer-menu entry \"Nothing\""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const std::string error = Run(c.text, c.args);
        // The expected error is a fragment, and a search for "" succeeds in every string. Success
        // therefore needs a branch of its own that insists on an empty answer.
        if (*c.error == '\0') {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    // Four of the nine cases run. "7,2" joins the given first argument with the registered value
    // of the second input.
    EXPECT_EQ(seen, (std::vector<std::string>{"7,2", "blue", "green", "plain"}));
    EXPECT_EQ(menu->showCheatCodeState(), State::Hide) << "a run opens and closes the menu";
}

TEST_F(CheatCodeTest, FieldEntriesEditBooleansAndNumbersThroughTheFieldTable) {
    Tuning t;
    // The entries write into t itself, as the checks on its fields show, so t has to be alive
    // whenever one of them runs.
    menu->AddCheatCodeFromObject("Tuning", t);
    EXPECT_NE(menu->GetCheatCodeParam("Toggle Tuning Params"), nullptr);
    EXPECT_EQ(menu->GetCheatCodeParam("Tuning/name"), nullptr) << "text fields are not edited here";
    EXPECT_EQ(menu->GetCheatCodeParam("Tuning/speed")->inputParams[0].value, "0.5");
    // A boolean entry carries its value in its text and flips it when run, so the text to run it
    // by changes too: after this run it ends in "True".
    EXPECT_EQ(Run("Tuning/isOn: False"), "");
    EXPECT_TRUE(t.isOn);
    EXPECT_NE(menu->GetCheatCodeParam("Tuning/isOn: True"), nullptr) << "the text shows the new value";
    struct Case {
        const char* field;
        const char* typed;
        bool accepted;
    };
    // The text as a whole has to be a number that fits the field: "4.5" is no integer, and
    // 99999999999 exceeds 2147483647. The cases share one t, so later ones start from what earlier
    // ones left.
    const Case kCases[] = {
        {"Tuning/count", " 42 ", true},
        {"Tuning/count", "4.5", false},
        {"Tuning/count", "99999999999", false},  // beyond a 32-bit integer
        {"Tuning/big", "-7000000000", true},
        {"Tuning/speed", "1.25", true},
        {"Tuning/speed", "fast", false},
        {"Tuning/ratio", "1e-3", true},
        {"Tuning/ratio", "", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.field) + " <- '" + c.typed + "'");
        // Copied in each round, because accepted cases have already moved t away from its
        // defaults.
        const Tuning before = t;
        const std::string error = Run(c.field, {c.typed});
        EXPECT_EQ(error.empty(), c.accepted) << error;
        // A refusal must leave all four numbers alone, not just the named one, and the entry's
        // message has to say so.
        if (!c.accepted) {
            EXPECT_EQ(t.count, before.count);
            EXPECT_EQ(t.big, before.big);
            EXPECT_EQ(t.speed, before.speed);
            EXPECT_EQ(t.ratio, before.ratio);
            EXPECT_NE(menu->GetCheatCodeParam(c.field)->message.find("unchanged"), std::string::npos);
        }
    }
    // What remains is the last accepted value of each field: "4.5" and "99999999999" came after "
    // 42 " and changed nothing.
    EXPECT_EQ(t.count, 42);
    EXPECT_EQ(t.big, -7000000000);
    EXPECT_FLOAT_EQ(t.speed, 1.25f);
    EXPECT_DOUBLE_EQ(t.ratio, 0.001);
}

TEST_F(CheatCodeTest, RegisteringAnObjectAgainLeavesOneEntryPerFieldAndKeepsAHiddenClassHidden) {
    Tuning t;
    menu->AddCheatCodeFromObject("Tuning", t);
    // Taken after the first registration, so it covers the built-in entries, the toggle and the
    // fields; later counts must come back to exactly this.
    const size_t count = menu->list().Entries().size();
    t.isOn = true;  // changed elsewhere: the old "False" entry must not stay behind
    // The boolean's text has gone from "False" to "True". Replacing old entries by an equal text
    // would miss it and leave two entries for one field.
    menu->AddCheatCodeFromObject("Tuning", t);
    EXPECT_EQ(menu->list().Entries().size(), count);
    EXPECT_EQ(menu->GetCheatCodeParam("Tuning/isOn: False"), nullptr);
    ASSERT_NE(menu->GetCheatCodeParam("Tuning/isOn: True"), nullptr);

    // Hiding takes the field entries off the list but leaves the toggle, which is the way to bring
    // them back.
    EXPECT_EQ(Run("Toggle Tuning Params"), "");
    EXPECT_NE(menu->GetCheatCodeParam("Toggle Tuning Params: False"), nullptr);
    EXPECT_EQ(menu->GetCheatCodeParam("Tuning/count"), nullptr);
    menu->AddCheatCodeFromObject("Tuning", t);  // the next opening
    EXPECT_EQ(menu->GetCheatCodeParam("Tuning/count"), nullptr) << "still hidden";
    // The short name still runs the toggle although its text now ends in the state.
    EXPECT_EQ(Run("Toggle Tuning Params"), "");
    EXPECT_NE(menu->GetCheatCodeParam("Toggle Tuning Params: True"), nullptr);
    EXPECT_EQ(menu->list().Entries().size(), count) << "the fields come back once each";
}

TEST_F(CheatCodeTest, BuiltInToolsComeFirstAndDoTheirJobs) {
    const std::vector<std::string> first = {"Show Reporter",           "Show FPS",
                                            "Toggle Debug Log",        "Time Scale",
                                            "Applovin Verbose Log: 0", "Applovin MAX Mediation Debugger"};
    // Stops the test on failure, as the loop below would index past the end of a shorter list.
    ASSERT_GE(menu->list().Entries().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(menu->list().Entries()[i]->buttonText, first[i]);
    engine::PreferenceStore& store = engine::PreferenceStore::Instance();

    // The text names what the next run will do, so the same entry has to be run as "Hide FPS"
    // afterwards.
    EXPECT_EQ(Run("Show FPS"), "");
    auto* fps = engine::FindObjectsOfType<engine::FpsDisplay>(true).at(0);
    EXPECT_TRUE(fps->visible());
    EXPECT_EQ(Run("Hide FPS"), "");
    EXPECT_FALSE(fps->visible());
    EXPECT_NE(menu->GetCheatCodeParam("Show FPS"), nullptr);

    // Starts from Warning so that the switch to Log is a visible change.
    engine::Log::SetFilter(engine::LogLevel::Warning);
    EXPECT_EQ(Run("Toggle Debug Log"), "");
    EXPECT_EQ(engine::Log::Filter(), engine::LogLevel::Log);
    // The fallback of -1 tells a key that was never written from a stored 0 or 1.
    EXPECT_EQ(store.GetInt(_KorvoModules::ModuleController::LOG_ENABLED_KEY, -1), 1);
    EXPECT_EQ(Run("Debug Log: enabled"), "");
    EXPECT_EQ(engine::Log::Filter(), engine::LogLevel::Warning);
    EXPECT_EQ(store.GetInt(_KorvoModules::ModuleController::LOG_ENABLED_KEY, -1), 0);
    EXPECT_NE(menu->GetCheatCodeParam("Debug Log: disabled"), nullptr);

    EXPECT_EQ(Run("Time Scale"), "");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.f) << "the default input";
    // Text that is no number and a negative scale are both refused, and the 2 from the run before
    // has to survive them.
    EXPECT_NE(Run("Time Scale", {"quick"}), "");
    EXPECT_NE(Run("Time Scale", {"-1"}), "");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.f);

    EXPECT_EQ(Run("Applovin Verbose Log: 0"), "");
    // The fallback is the opposite of the value expected, here and two lines on, so a missing key
    // would fail the check.
    EXPECT_EQ(store.GetInt(CheatCode::APPLOVIN_VERBOSE_LOGGING, 0), 1);
    EXPECT_EQ(Run("Applovin Verbose Log: 1"), "");
    EXPECT_EQ(store.GetInt(CheatCode::APPLOVIN_VERBOSE_LOGGING, 1), 0);

    // Nothing in the fixture initialises what this entry needs, so it has to answer with an error.
    EXPECT_NE(Run("Applovin MAX Mediation Debugger").find("not initialised"), std::string::npos);
    // Opened by hand, because a run that starts at Hide ends at Hide anyway and the last check
    // would show nothing.
    menu->SetCheatCodeState(State::ShowCheatCode);
    EXPECT_EQ(Run("Show Reporter"), "");
    EXPECT_TRUE(engine::FindObjectsOfType<engine::LogViewer>(true).at(0)->visible());
    EXPECT_EQ(menu->showCheatCodeState(), State::Hide) << "the viewer takes the screen";
}

TEST_F(CheatCodeTest, TheLoggingSwitchIsReadAtStartUp) {
    engine::PreferenceStore::Instance().SetInt(_KorvoModules::ModuleController::LOG_ENABLED_KEY, 1);
    // Called directly instead of through another holder, which would remove itself. A stored 1
    // lets everything from Log up through, a 0 only what is Warning or above.
    _KorvoModules::ModuleController::ApplyLogFilter();
    EXPECT_EQ(engine::Log::Filter(), engine::LogLevel::Log);
    engine::PreferenceStore::Instance().SetInt(_KorvoModules::ModuleController::LOG_ENABLED_KEY, 0);
    _KorvoModules::ModuleController::ApplyLogFilter();
    EXPECT_EQ(engine::Log::Filter(), engine::LogLevel::Warning);
}

}  // namespace
