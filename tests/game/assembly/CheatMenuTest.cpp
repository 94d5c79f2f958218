// The developer menu and the cheat commands on the whole game, as a tester uses them.
#include "GameSceneWorld.h"

#include "analytics/abtest/ABTestController.h"
#include "devtools/cheat/AnalyticsWindow.h"
#include "devtools/cheat/CheatCode.h"
#include "devtools/cheat/ModuleController.h"
#include "devtools/cheat/TestController.h"
#include "engine/core/Scene.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/time/Application.h"
#include "engine/time/Settings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "services/controller/ServiceData.h"
#include "ui/UIGroup.h"
#include "ui/effects/EffectCoinClaim.h"
#include "ui/end/ThemePick.h"
#include "ui/hud/InGameGroup.h"

namespace assemblytest {
namespace {

using _KorvoModules::CheatCode;
using _KorvoModules::ModuleController;
using State = CheatCode::ShowCheatCodeState;

// Launches the whole game and runs cheat entries by their displayed text, then checks the profile,
// flags, HUD and stored preferences they touch. An entry is found by that text, and some texts
// contain the current value, so running such an entry changes the name it must be looked up by
// next. Settings that steer a launch are set before Launch, and tests about what persists stop the
// game and launch it again. Most checks come a few frames after the cheat, while those made
// straight away show that the change takes effect inside the call.
class CheatMenu : public GameSceneWorld {
  protected:
    // Looked up at each call, so after a relaunch a test gets the current menu and not a pointer
    // kept from the earlier game.
    static CheatCode& Menu() {
        CheatCode* menu = ModuleController::cheatCode();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    /// Runs an entry; the test fails with the menu's answer when it refuses.
    static void Cheat(const std::string& text, const std::vector<std::string>& args = {}) {
        const std::optional<std::string> error = Menu().Run(text, args);
        // The streamed text is evaluated only when the expectation fails, which is exactly when
        // error holds a value.
        EXPECT_FALSE(error) << *error;
    }
    static bool CoinEffectPlaying() {
        // The argument true includes inactive objects in the search.
        for (EffectCoinClaim* effect : engine::FindObjectsOfType<EffectCoinClaim>(true))
            if (effect->IsPlaying()) return true;
        return false;
    }
    // Gives an empty text when any link on the way to the label is missing, so callers check for a
    // non-empty text before comparing.
    static std::string HudLevelText() {
        UIGroup* ui = Pool::Find<UIGroup>();
        return ui && ui->inGameGroup && ui->inGameGroup->levelTxt ? ui->inGameGroup->levelTxt->text : "";
    }
};

TEST_F(CheatMenu, AddGoldRaisesTheGoldWithoutTrackingAndFliesCoinsOnlyWhenTheFlagIsOn) {
    Launch();
    struct Case {
        const char* amount;
        bool coinFlag;
        int change;
        bool coins;
    };
    // The rows run in one game, one after the other, so the 100 spent in the last row comes out of
    // the 1000 added by the first two.
    const Case kCases[] = {
        {"500", false, 500, false},   // the shipped flags: no coin effect
        {"500", true, 500, true},     // the effect is the flag's
        {"-100", true, -100, false},  // spending never flies coins
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.amount) + (c.coinFlag ? " with coins" : ""));
        Run(5);  // any earlier effect is over
        Game().isHaveCoinFlyEffect = c.coinFlag;
        const int before = Player().gold;
        // Compares the number of recorded events before and after the cheat, with no frame run in
        // between.
        const size_t events = Korvo::EventHistory::Entries().size();
        Cheat("Add Gold", {c.amount});
        EXPECT_EQ(Player().gold, before + c.change);
        EXPECT_EQ(Korvo::EventHistory::Entries().size(), events) << "a cheat is no player action";
        Frames(2);
        EXPECT_EQ(CoinEffectPlaying(), c.coins);
    }
}

TEST_F(CheatMenu, AMalformedNumberChangesNothingAndSaysSo) {
    Launch();
    const int gold = Player().gold, level = Player().level;
    for (const char* entry : {"Add Gold", "Set Level", "Add Level"}) {
        SCOPED_TRACE(entry);
        // The text begins with valid digits, so a parser that stopped at the first bad character
        // would take it as 12.
        const std::optional<std::string> error = Menu().Run(entry, {"12x"});
        ASSERT_TRUE(error);
        EXPECT_NE(error->find("\"12x\" is not a whole number"), std::string::npos) << *error;
        EXPECT_NE(Menu().GetCheatCodeParam(entry)->message, "") << "shown under the entry";
    }
    EXPECT_EQ(Player().gold, gold);
    EXPECT_EQ(Player().level, level);
    // A well-formed number can still be refused: zero parses but lies below the first level.
    EXPECT_TRUE(Menu().Run("Set Level", {"0"})) << "levels start at 1";
    EXPECT_EQ(Player().level, level);
}

// Toggling twice must restore the starting value whichever it was, so the test compares with the
// value it found and assumes no default. The reward switch has to follow on both toggles.
TEST_F(CheatMenu, ToggleNoAdsTwiceComesBackWithTheRewardSwitchFollowing) {
    Launch();
    Korvo::ServiceData& data = *Pool::Get<Korvo::ServiceData>();
    const bool first = data.isNoAds;
    Cheat("Toggle NoAds");
    EXPECT_EQ(data.isNoAds, !first);
    EXPECT_EQ(data.isNoAdsReward, data.isNoAds);
    // The entry now carries the value in its text.
    const std::string text = std::string("NoAds: ") + (data.isNoAds ? "True" : "False");
    // The entry was run as "Toggle NoAds" but is now listed under its value, so the second toggle
    // has to use the new text.
    ASSERT_NE(Menu().GetCheatCodeParam(text), nullptr);
    Cheat(text);
    EXPECT_EQ(data.isNoAds, first);
    EXPECT_EQ(data.isNoAdsReward, first);
    EXPECT_NE(Menu().GetCheatCodeParam(std::string("NoAds: ") + (first ? "True" : "False")), nullptr);
}

TEST_F(CheatMenu, SetLevelBuildsTheLevelAtOnceAndTheHudCatchesUpAtTheNextStart) {
    Launch();
    const std::string hud = HudLevelText();
    ASSERT_FALSE(hud.empty());
    // The instance id tells a newly built level from the old one, whose object may be gone by the
    // time of the comparison.
    const int firstLevel = CurrentLevel()->gameObject().GetInstanceID();
    Cheat("Set Level", {"30"});
    EXPECT_EQ(Player().level, 30);
    ASSERT_NE(CurrentLevel(), nullptr);
    EXPECT_NE(CurrentLevel()->gameObject().GetInstanceID(), firstLevel) << "built at once";
    Frames(2);
    EXPECT_EQ(HudLevelText(), hud) << "built directly, not through GamePlay.GAME_INIT";
    // The HUD refreshes its level text on this event, which the cheat does not raise.
    EventController::RaiseEvent(EventList::GamePlay::GAME_INIT);
    Frames(1);
    EXPECT_NE(HudLevelText(), hud);
    EXPECT_NE(HudLevelText().find("30"), std::string::npos) << HudLevelText();
    Cheat("Add Level", {"2"});
    // Counts from the level just set: 30 + 2 = 32.
    EXPECT_EQ(Player().level, 32);
}

// Despite its name the entry ends the level as a win: the player moves from level 1 to 2 and the
// game is in its end state.
TEST_F(CheatMenu, SetGameOverWinsTheLevel) {
    Launch();
    Cheat("Set Game Over");
    EXPECT_EQ(Player().level, 2);
    EXPECT_EQ(Controllers::Get<GameController>()->stateGame, StateGame::GameEnd);
}

TEST_F(CheatMenu, UnlockAllThemeLeavesNoThemeToDraw) {
    Launch();
    const int themes = int(Config().dataShop.themes.size());
    ASSERT_GT(themes, 2);
    Cheat("Unlock All Theme");
    for (int id = 0; id < themes; ++id) EXPECT_TRUE(Player().idThemeUnlock.contains(id)) << id;
    // Pick answers 0 when no locked theme is left to offer.
    EXPECT_EQ(ThemePick::Pick(themes, Player().idThemeUnlock), 0);
}

// The reset has to hold against each later save: events still arrive after it, and the quit makes
// the services and the profile save once more. The store must stay empty through all of that, and
// the next launch must start as a new player.
TEST_F(CheatMenu, ResetLeavesAnEmptyStoreThatTheQuitDoesNotRefill) {
    Launch();
    Player().gold = 900;
    Cheat("Set Level", {"12"});
    // Puts saved data in the store first, so that the reset has something to erase.
    engine::Application::NotifyPause(true);  // everything saved once
    engine::Application::NotifyPause(false);
    Cheat("RESET Player Data!!!!!");
    EXPECT_TRUE(Game().isDebugReset);
    EXPECT_TRUE(engine::Application::QuitRequested());
    Cheat("Set Game Over");  // the game goes on until it closes: events count, retention ticks
    Run(3);
    engine::Application::NotifyQuit();  // the services and the profile save as the game closes
    Stop();
    // Opens the store again from its file once the game has stopped, so the keys checked are those
    // on disk and not values left in memory.
    engine::PreferenceStore::OpenInstance(dataDir / engine::PreferenceStore::FILE_NAME);
    EXPECT_TRUE(engine::PreferenceStore::Instance().Keys().empty());
    Launch();
    EXPECT_EQ(Player().level, 1);
    EXPECT_EQ(Player().gold, 0);
}

TEST_F(CheatMenu, OpeningListsTheGameStateAndTheProfileAsFieldEntries) {
    Launch();
    Menu().SetCheatCodeState(CheatCode::ShowCheatCodeState::ShowCheatCode);
    EXPECT_FALSE(engine::EventSystem::inputEnabled()) << "the game's UI is off under the menu";
    // A switch shows its value in the entry's text, so the text is built from the flag's current
    // state. A number such as gold keeps a fixed name and carries its value as an input parameter
    // instead.
    const std::string shop = std::string("Game/isHaveShop: ") + (Game().isHaveShop ? "True" : "False");
    ASSERT_NE(Menu().GetCheatCodeParam(shop), nullptr);
    ASSERT_NE(Menu().GetCheatCodeParam("PlayerSecret/gold"), nullptr);
    EXPECT_EQ(Menu().GetCheatCodeParam("PlayerSecret/gold")->inputParams.at(0).value,
              std::to_string(Player().gold));
    Cheat("PlayerSecret/gold", {"321"});
    EXPECT_EQ(Player().gold, 321);
    const bool shopBefore = Game().isHaveShop;
    // Uses the text taken when the menu opened; running the entry flips the flag, whichever way it
    // stood.
    Cheat(shop);
    EXPECT_NE(Game().isHaveShop, shopBefore);
    Menu().SetCheatCodeState(CheatCode::ShowCheatCodeState::Hide);
    EXPECT_TRUE(engine::EventSystem::inputEnabled());
}

TEST_F(CheatMenu, TheABDropdownStoresThePickAndLeavesTheFlags) {
    Launch();
    auto* ab = Controllers::Get<ABTestController>();
    ASSERT_TRUE(ab && ab->CurrentTest());
    const std::string key = ab->CurrentTest()->KeyName;
    // A snapshot of every listed flag, so that a change to any one of them by the pick would be
    // noticed.
    const nlohmann::json flags = Korvo::Game::Fields().ToJson(Game());
    _KorvoModules::CheatCodeParam* entry = Menu().GetCheatCodeParam(key);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->dropdownParam.options, ab->CurrentTest()->ListEventsAB);
    EXPECT_EQ(entry->dropdownParam.value, ab->CurrentValue());
    Cheat(key, {"2"});
    // The fallback of -1 would show that nothing was stored under the key.
    EXPECT_EQ(engine::PreferenceStore::Instance().GetInt(key, -1), 2);
    EXPECT_EQ(Korvo::Game::Fields().ToJson(Game()), flags);
    Relaunch();
    EXPECT_EQ(Menu().GetCheatCodeParam(key)->dropdownParam.value, 2) << "the next launch shows the pick";
}

// The menu's holder outlives a scene load, while the loaded scene brings its own objects. The same
// pointer, a single holder and an unchanged number of entries together show that neither the
// holder nor the commands pile up.
TEST_F(CheatMenu, OneHolderAcrossSceneLoadsAndTheTestControllerOnlyOnRequest) {
    Launch();
    ModuleController* holder = ModuleController::instance();
    const size_t entries = Menu().list().Entries().size();
    const auto tests = engine::FindObjectsOfType<_KorvoModules::TestController>(true);
    ASSERT_EQ(tests.size(), 1u);
    EXPECT_FALSE(tests[0]->gameObject().activeSelf()) << "a developer's tool, not a player's";
    EXPECT_EQ(Controllers::Get<_KorvoModules::TestController>(), nullptr);
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveScene().name());
    Frames(2);
    EXPECT_EQ(ModuleController::instance(), holder);
    EXPECT_EQ(engine::FindObjectsOfType<ModuleController>(true).size(), 1u);
    EXPECT_EQ(Menu().list().Entries().size(), entries) << "the commands replace their own entries";
}

TEST_F(CheatMenu, TheTestControllerReloadsTheSceneOnSpaceWhenSwitchedOn) {
    // Set before Launch, because the test controller decides at start-up whether it is active.
    engine::Settings::Set(_KorvoModules::TestController::ACTIVE_SETTING, "true");
    Launch();
    auto* test = Controllers::Get<_KorvoModules::TestController>();
    ASSERT_NE(test, nullptr);
    EXPECT_TRUE(test->gameObject().activeSelf());
    const int levelObject = CurrentLevel()->gameObject().GetInstanceID();
    // Lets plain log messages through, since the reload is recognised by one; the capture must
    // exist before the key goes down.
    engine::Log::SetFilter(engine::LogLevel::Log);
    engine::Log::Capture log;
    engine::Input::InjectKey("space", true);
    Frames(1);
    engine::Input::InjectKey("space", false);
    Frames(3);
    EXPECT_TRUE(log.Contains("Reload Scene"));
    ASSERT_NE(CurrentLevel(), nullptr);
    EXPECT_NE(CurrentLevel()->gameObject().GetInstanceID(), levelObject);
    engine::Settings::Erase(_KorvoModules::TestController::ACTIVE_SETTING);
}

TEST_F(CheatMenu, AFlagSettingOverridesTheABResultAndOnlyThatFlag) {
    Launch();
    const nlohmann::json asTested = Korvo::Game::Fields().ToJson(Game());
    // The flag must be off in the tested result, or switching it on by a setting would prove
    // nothing.
    ASSERT_FALSE(Game().isHaveShop);
    Stop();
    engine::Settings::Set("flags.isHaveShop", "true");
    engine::Settings::Set("flags.isHaveBossTimeAttack", "true");
    Launch();
    // Starts from the complete earlier flags and changes just the two that were set, so the
    // comparison also catches an override that spills over to another flag.
    nlohmann::json expected = asTested;
    expected["isHaveShop"] = true;
    expected["isHaveBossTimeAttack"] = true;
    nlohmann::json now = Korvo::Game::Fields().ToJson(Game());
    for (const char* live : {"bossType", "undoCount"}) {  // set by the level, not by the flags
        expected.erase(live);
        now.erase(live);
    }
    EXPECT_EQ(now, expected);
    engine::Settings::Erase("flags.isHaveShop");
    engine::Settings::Erase("flags.isHaveBossTimeAttack");
}

TEST_F(CheatMenu, TheAnalyticsWindowListsThisRunsEventsNewestFirstWithTheirSinks) {
    Launch();
    Cheat("Set Game Over");  // a won level pushes its events
    Run(3);
    const auto& events = Korvo::EventHistory::Entries();
    ASSERT_GE(events.size(), 2u);
    const engine::TableWindow::Rows all = _KorvoModules::AnalyticsWindow::Rows("");
    ASSERT_EQ(all.size(), events.size());
    // The history appends, so its last event is the newest and must be the first row. In a row,
    // column 0 is the event's name, column 2 its parameters and column 3 its sinks.
    EXPECT_EQ(all.front().at(0), events.back().name);
    EXPECT_EQ(all.back().at(0), events.front().name);
    EXPECT_NE(all.back().at(2).find("count="), std::string::npos) << all.back().at(2);
    EXPECT_NE(all.back().at(3).find("Firebase"), std::string::npos) << all.back().at(3);
    // The filter is given in capitals while the names are lower case, so the match must ignore
    // case.
    const engine::TableWindow::Rows play = _KorvoModules::AnalyticsWindow::Rows("PLAY_LEVEL");
    ASSERT_FALSE(play.empty());
    for (const auto& row : play) EXPECT_TRUE(row.at(0).starts_with("play_level")) << row.at(0);
    EXPECT_LT(play.size(), all.size());
}

TEST_F(CheatMenu, TheGamesButtonsTakeNoPressWhileTheMenuOrItsPromptIsOpen) {
    Launch();
    for (State state : {State::ShowPasswordInput, State::ShowCheatCode}) {
        SCOPED_TRACE(int(state));
        Menu().SetCheatCodeState(state);
        const int before = Row()->listBtn.at(0)->ballCount;
        // Holds the first drop button for half a second; with the menu or the prompt open its ball
        // count must not move.
        HoldUntilEmpty(0, 0.5);
        EXPECT_EQ(Row()->listBtn.at(0)->ballCount, before);
        Menu().SetCheatCodeState(State::Hide);
    }
    // The counter-check: the same kind of hold does drop balls once the menu is hidden, so the
    // unchanged counts above came from the menu and not from a press that misses.
    const int before = Row()->listBtn.at(0)->ballCount;
    HoldUntilEmpty(0, 0.3);
    EXPECT_LT(Row()->listBtn.at(0)->ballCount, before) << "closed, the button drops balls again";
}

}  // namespace
}  // namespace assemblytest
