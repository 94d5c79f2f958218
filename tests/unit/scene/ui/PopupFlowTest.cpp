// The rating prompt and the settings window over the real game flow and the authored
// interface.
#include "UiGameWorld.h"
#include "engine/audio/Audio.h"
#include "engine/platform/UrlOpener.h"
#include "engine/time/Application.h"
#include "engine/time/Settings.h"
#include "framework/EventList.h"
#include "game/sound/GameSounds.h"
#include "ui/popups/PopupRating.h"

namespace uigame {
namespace {

// Brings up the rating prompt by playing chosen levels, answers it, and flips the switches of the
// settings window. PlayLevel() sets the profile's level and raises the event that builds it, and
// the prompt is decided then. What the prompt remembers lives in two profile fields, the levels it
// was shown at and whether it was answered, and tests reset these to be asked again. Opened links,
// settings and sound counts are static and outlive a test, so they are cleared around the tests
// that use them.
class PopupFlowTest : public UiGameWorld {
  protected:
    PopupFlowTest() { engine::UrlOpener::ClearOpened(); }
    // Runs even when an assertion has ended the test early, so a store address set here cannot
    // reach a later test.
    ~PopupFlowTest() override { engine::Settings::Erase(PopupRating::STORE_URL_SETTING); }
    /// Builds the profile's level `level`, as a skip or a win leads to it.
    void PlayLevel(int level) {
        Player().level = level;
        EventController::RaiseEvent(EventList::GamePlay::GAME_INIT);
        // Gives the level and the prompt two frames to appear before a test looks for them.
        host.Step(2);
    }
    /// Whether the look `look` (a child) of the switch `button` is shown.
    bool LookShown(const std::string& button, const std::string& look) const {
        engine::GameObject* go = Find(button);
        // Both switches have children with the same names, "on" and "off", so the look is searched
        // for below its own button and not in the whole interface.
        engine::Transform* t = go ? go->transform().Find(look) : nullptr;
        // The whole parent chain has to be active, so with the settings window closed neither look
        // counts as shown.
        return t && t->gameObject().activeInHierarchy();
    }
    std::vector<bool> Looks() const {
        // The order is sound on, sound off, vibration on, vibration off; the expected lists below
        // follow it.
        return {LookShown("btnSound", "on"), LookShown("btnSound", "off"), LookShown("btnVibrate", "on"),
                LookShown("btnVibrate", "off")};
    }
};

TEST_F(PopupFlowTest, ThePromptComesAtEveryThirtiethLevelOnceUntilAnswered) {
    struct Step {
        int level;
        const char* then;  // "" to leave it, else the button pressed
        bool shown;
    };
    // One player's road: closed at 30, restarted at 30, closed again at 60, answered at 90.
    const Step road[] = {
        {29, "", false},        {30, "btnClose", true},      {30, "", false},  {31, "", false},
        {60, "btnClose", true}, {90, "buttonNoThank", true}, {120, "", false},
    };
    Start();
    int shows = 0;
    for (const Step& step : road) {
        SCOPED_TRACE("level " + std::to_string(step.level));
        PlayLevel(step.level);
        EXPECT_EQ(Shown("PopupRating"), step.shown);
        // The running total must match the pushed events after each step: 0, 1, 1, 1, 2, 3, 3
        // along the road above.
        shows += step.shown ? 1 : 0;
        EXPECT_EQ(Pushed("popup_rating_show"), shows);
        if (*step.then) Click(step.then);
        EXPECT_FALSE(Shown("PopupRating"));
    }
    // Level 30 is played twice but listed once. This list is what keeps the prompt from returning
    // on a restart.
    EXPECT_EQ(Player().levelShowRate, (std::vector<int>{30, 60, 90}));
    // Refusing counts as an answer too, which is why level 120 no longer asks.
    EXPECT_TRUE(Player().haveAlreadyRate);
    EXPECT_EQ(Pushed("popup_rating_no_thank"), 1);
}

TEST_F(PopupFlowTest, AnAnswerAtThirtyEndsThePromptForGood) {
    Start();
    for (const char* answer : {"buttonRate", "buttonNoThank"}) {
        SCOPED_TRACE(answer);
        // Makes the profile look as if it had never been asked, so the second answer gets its own
        // prompt. The event counts are not reset, so each answer must have been recorded exactly
        // once by the end.
        Player().haveAlreadyRate = false;
        Player().levelShowRate.clear();
        PlayLevel(30);
        ASSERT_TRUE(Shown("PopupRating"));
        Click(answer);
        for (int level : {60, 90}) {
            PlayLevel(level);
            EXPECT_FALSE(Shown("PopupRating")) << level;
        }
    }
    EXPECT_EQ(Pushed("popup_rating_love_it"), 1);
    EXPECT_EQ(Pushed("popup_rating_no_thank"), 1);
}

TEST_F(PopupFlowTest, RatingOpensTheStorePageOfThisApplication) {
    Start();
    PlayLevel(30);
    Click("buttonRate");
    // Has to be fatal, since the next line reads the first element.
    ASSERT_EQ(engine::UrlOpener::Opened().size(), 1u);
    EXPECT_EQ(engine::UrlOpener::Opened()[0], "market://details?id=" + engine::Application::identifier());
}

TEST_F(PopupFlowTest, TheStorePageIsASettingAndAFailureToOpenItIsOnlyLogged) {
    engine::Settings::Set(PopupRating::STORE_URL_SETTING, "https://store.example/plumbix");
    Start();
    PlayLevel(30);
    Click("buttonRate");
    EXPECT_EQ(engine::UrlOpener::Opened(), std::vector<std::string>{"https://store.example/plumbix"});
    // Changed while the game is running: the address is read when the button is pressed, so the
    // second prompt already uses this one.
    engine::Settings::Set(PopupRating::STORE_URL_SETTING, "-not a link");
    // The first rating has marked the profile as answered, and level 60 would not ask without
    // this.
    Player().haveAlreadyRate = false;
    PlayLevel(60);
    Click("buttonRate");
    // The list still holds just the first address. The failed opening adds nothing to it, yet the
    // player counts as having answered.
    EXPECT_EQ(engine::UrlOpener::Opened().size(), 1u) << "refused, not started";
    EXPECT_FALSE(Shown("PopupRating")) << "the prompt closes all the same";
    EXPECT_TRUE(Player().haveAlreadyRate);
}

TEST_F(PopupFlowTest, TheSettingsSwitchesFlipTheirFlagAndTheirLookAtOnce) {
    // The two flags start out different, so a switch that changed the wrong flag or picked the
    // wrong look would show in the lists.
    Player().isSoundOn = false;
    Player().isVibrateOn = true;
    Start();
    Click("btnSetting");
    ASSERT_TRUE(Shown("PopupSetting"));
    EXPECT_EQ(Looks(), (std::vector<bool>{false, true, true, false}));
    Click("btnVibrate");
    EXPECT_FALSE(Player().isVibrateOn);
    EXPECT_FALSE(Player().isSoundOn) << "only the pressed switch changes";
    EXPECT_EQ(Looks(), (std::vector<bool>{false, true, false, true})) << "shown as it is pressed";
    EXPECT_TRUE(Shown("vibrationOff")) << "the HUD's vibration button agrees";
    Click("btnSound");
    EXPECT_TRUE(Player().isSoundOn);
    EXPECT_EQ(Looks(), (std::vector<bool>{true, false, false, true}));
    Click("btnClose");
    EXPECT_FALSE(Shown("PopupSetting"));
}

TEST_F(PopupFlowTest, TheSoundSwitchTurnsTheGamesSoundsOnAndOff) {
    GameSounds::Install();
    // The counters are static, so plays left over from an earlier test would spoil the exact
    // counts below.
    engine::Audio::ResetCounts();
    Player().isSoundOn = false;  // a new player's default
    Start();
    Press(0);
    Release(0);
    Click("btnSetting");
    EXPECT_EQ(engine::Audio::PlayCount(GameSounds::DROP), 0);
    EXPECT_EQ(engine::Audio::PlayCount(GameSounds::CLICK), 0);
    Click("btnSound");
    // The press is sounded, or not, by the flag as it stood before the flip. The close button is
    // therefore the first click to be heard.
    EXPECT_EQ(engine::Audio::PlayCount(GameSounds::CLICK), 0) << "the switch's own press was still silent";
    Click("btnClose");
    EXPECT_EQ(engine::Audio::PlayCount(GameSounds::CLICK), 1);
    Press(0);
    Release(0);
    EXPECT_EQ(engine::Audio::PlayCount(GameSounds::DROP), 1);
    Player().level = 1;
    // Called directly instead of through Win(), so no time passes and the win sound has to come
    // with the call itself.
    flow->GameEnd();
    EXPECT_EQ(engine::Audio::PlayCount(GameSounds::WIN), 1);
}

}  // namespace
}  // namespace uigame
