/*
 * Runs the autoplay bot against small fake games and checks what it reports and what really
 * reached the game. PlayLevel plays one level through pointer input and returns a LevelOutcome,
 * which Ended and Describe then interpret. The fake games vary what stands in the bot's way: a
 * popup, a menu, a tube that stays overfull, an advert or the developer menu's corner gesture.
 * Most checks pair the bot's own count with one kept by the game, so a press that was counted but
 * never arrived would show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "FakeGame.h"
#include "app/AutoplayBot.h"
#include "app/PointerDriver.h"
#include "devtools/cheat/CornerGesture.h"
#include "engine/input/Input.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/SdkWorker.h"
#include "engine/time/Time.h"
#include "engine/ui/AdOverlay.h"
#include "support/UiBox.h"

TEST(AutoplayBot, DropsEveryBallThroughTheButtonsAndGoesOnToTheNextLevel) {
    test::FakeGame game;
    app::AutoplayBot bot(game);
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        // The same bot plays both levels, so it has to notice the new level by itself after
        // pressing btnNext.
        const app::LevelOutcome o = bot.PlayLevel();
        EXPECT_EQ(o.level, level);
        EXPECT_EQ(o.result, "won");
        // Two buttons with 3 balls each make 6 per level; the outcome starts from zero for the
        // second level.
        EXPECT_EQ(o.balls, 2 * game.ballsPerButton);
        EXPECT_GT(o.simulatedSeconds, 0);
        EXPECT_EQ(game.nextClicks, level);
    }
    // Taps, one ball each: every ball came from its own press.
    EXPECT_EQ(game.buttons[0].presses, 2 * game.ballsPerButton);
}

TEST(AutoplayBot, SaysWhichBossALevelWas) {
    test::FakeGame game;
    app::AutoplayBot bot(game);
    const app::LevelOutcome plain = bot.PlayLevel();
    EXPECT_EQ(plain.boss, "None");
    // An ordinary level has the type "None", and the description leaves the word out rather than
    // printing it.
    EXPECT_EQ(app::AutoplayBot::Describe(plain).find("boss"), std::string::npos);
    game.bossType = "TimeAttack";
    const app::LevelOutcome boss = bot.PlayLevel();
    EXPECT_EQ(boss.result, "won");
    EXPECT_EQ(boss.boss, "TimeAttack");
    EXPECT_NE(app::AutoplayBot::Describe(boss).find("boss TimeAttack"), std::string::npos);
}

TEST(AutoplayBot, AWonLevelWithoutAWayOnEndsTheRun) {
    test::FakeGame game;
    // btnNext is the only button under the end screen. The screen is still hidden at this point,
    // so the search has to take in inactive objects.
    game.endScreen->GetComponentsInChildren<engine::Button>(true)[0]->SetInteractable(false);
    app::AutoplayBot bot(game, {.levelTimeLimit = 60, .stuckAfter = 20});
    const app::LevelOutcome o = bot.PlayLevel();
    EXPECT_EQ(o.result, "won (no next level)");
    // The level is won, yet it doesn't count as ended, because there is no next level to go on to.
    EXPECT_FALSE(app::AutoplayBot::Ended(o));
    // The bound of 30 lies between stuckAfter (20) and levelTimeLimit (60), so it tells which of
    // the two stopped the bot.
    EXPECT_LT(o.simulatedSeconds, 30);  // waited out the end screen, not the time limit
    EXPECT_NE(app::AutoplayBot::Describe(o).find("level   1"), std::string::npos);
}

TEST(AutoplayBot, PlayForStopsAtTheGivenGameTime) {
    test::FakeGame game;
    game.ballsPerButton = 1000;  // never runs out
    app::AutoplayBot(game).PlayFor(5);
    EXPECT_NEAR(engine::Time::time(), 5, 0.1);
    EXPECT_GT(game.buttons[0].presses, 3);
}

TEST(AutoplayBot, RefusesAPopupThatCoversTheButtons) {
    test::FakeGame game;
    // At height 800 around -600 the popup spans -1000 to -200, which covers the button row around
    // -800. It is also added after the row, so it lies on top.
    engine::GameObject* popup = test::UiBox("popupRate", game.canvas, {0, -600}, {1080, 800});
    popup->AddComponent<engine::Image>();
    engine::GameObject* refuse = test::UiBox("buttonNoThank", popup, {0, 200}, {300, 120});
    refuse->AddComponent<engine::Image>();
    refuse->AddComponent<engine::Button>()->onClick.AddListener([popup] { popup->SetActive(false); });
    app::AutoplayBot bot(game);
    const app::LevelOutcome o = bot.PlayLevel();
    EXPECT_EQ(o.result, "won");
    // Only the refuse button's listener hides the popup, so this shows that the bot pressed that
    // button.
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(o.balls, 2 * game.ballsPerButton);
}

TEST(AutoplayBot, TapsToPlayWhenTheMenuHidesTheButtons) {
    test::FakeGame game;
    // Both spawn buttons share this parent, so hiding it makes both inactive in the hierarchy
    // while their own active flags stay set.
    engine::GameObject* row = &game.buttons[0].object->transform().parent()->gameObject();
    row->SetActive(false);
    engine::GameObject* play = test::UiBox("btnTapPlay", game.canvas, {0, 0}, {400, 200});
    play->AddComponent<engine::Image>();
    play->AddComponent<engine::Button>()->onClick.AddListener([row, play] {
        play->SetActive(false);
        row->SetActive(true);
    });
    const app::LevelOutcome o = app::AutoplayBot(game).PlayLevel();
    EXPECT_EQ(o.result, "won");
    EXPECT_FALSE(play->activeSelf());
}

// A tube that stays over the line whatever the bot does, with no undo to spend.
struct OverfullGame : test::FakeGame {
    // Changes the view only, not the game: balls still drop and buttons still count. Outside
    // "Play" the view passes through untouched, so the end screen looks normal.
    std::optional<app::LevelView> Level() const override {
        std::optional<app::LevelView> v = FakeGame::Level();
        if (v && v->stateGame == "Play") v->touching = {1};
        return v;
    }
};

TEST(AutoplayBot, StuckWithNoHelpLeftItSkipsTheLevelWhenTheGameOffersASkip) {
    // The level is equally hopeless in both passes; only the skip button differs, so the different
    // outcomes come from it alone.
    for (const bool offersSkip : {true, false}) {
        SCOPED_TRACE(offersSkip);
        OverfullGame game;
        for (test::FakeGame::SpawnButton& b : game.buttons) b.ballCount = 1000;  // never a win
        if (offersSkip) {
            engine::GameObject* skip = test::UiBox("btnSkip", game.canvas, {400, 800}, {150, 150});
            skip->AddComponent<engine::Image>();
            skip->AddComponent<engine::Button>()->onClick.AddListener([&game] { game.OnNext(); });
        }
        app::AutoplayBot bot(game, {.levelTimeLimit = 200, .stuckAfter = 10});
        const app::LevelOutcome o = bot.PlayLevel();
        EXPECT_EQ(o.result, offersSkip ? "skipped" : "unfinished");
        EXPECT_EQ(o.skips, offersSkip ? 1 : 0);
        // Ended tells whether the run can go on: true for a skipped level, false for one left
        // unfinished.
        EXPECT_EQ(app::AutoplayBot::Ended(o), offersSkip) << "a skipped level lets the run go on";
        EXPECT_EQ(app::AutoplayBot::Describe(o).find("skip 1") != std::string::npos, offersSkip);
        EXPECT_EQ(game.levelNumber, offersSkip ? 2 : 1);
    }
}

TEST(AutoplayBot, TapsASkipThatBroughtNoNextLevelAgain) {
    OverfullGame game;
    for (test::FakeGame::SpawnButton& b : game.buttons) b.ballCount = 1000;
    int taps = 0;
    engine::GameObject* skip = test::UiBox("btnSkip", game.canvas, {400, 800}, {150, 150});
    skip->AddComponent<engine::Image>();
    skip->AddComponent<engine::Button>()->onClick.AddListener([&] {
        if (++taps == 2) game.OnNext();  // the first tap found no advert to watch
    });
    const app::LevelOutcome o = app::AutoplayBot(game, {.levelTimeLimit = 300, .stuckAfter = 10}).PlayLevel();
    EXPECT_EQ(o.result, "skipped");
    // Two taps count as one skip, since only the second brought a new level.
    EXPECT_EQ(o.skips, 1);
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(game.levelNumber, 2);
}

// The skip is paid for with a rewarded advert of the stand-in (5 s, ending by itself): the
// next level comes only once the advert is over, and no press reaches the game meanwhile.
struct AdvertSkipGame : OverfullGame {
    std::unique_ptr<engine::AdNetwork> network;
    int undoClicks = 0;
    bool wasUp = false;

    // The SDK steps depend on each other: the worker goes on the game clock before the network
    // exists, and a frame runs after Initialize and after Load so that each can finish. Frame
    // called here is this class's own override, not that of a further derived class.
    AdvertSkipGame() {
        for (test::FakeGame::SpawnButton& b : buttons) b.ballCount = 1000;  // never a win
        engine::SdkWorker::UseGameClock(true);
        engine::AdBehaviour ads;
        ads.fill = 1;
        ads.latency = ads.initDelay = 0;
        ads.headless = true;
        network = std::make_unique<engine::AdNetwork>(ads);
        engine::AdOverlay::Attach(network.get());
        network->SetSdkKey("key");
        network->Initialize();
        Frame();
        network->Load(engine::AdFormat::Rewarded, "unit");
        Frame();
        Button("btnSkip", {400, 800})->onClick.AddListener([this] {
            network->Show(engine::AdFormat::Rewarded, "unit");
        });
        Button("btnUndo", {400, 0})->onClick.AddListener([this] { ++undoClicks; });
    }
    // The overlay lets go of the network before it is destroyed, so it never holds a dangling
    // pointer. The clock switch is shared by the process and has to be put back for later tests.
    ~AdvertSkipGame() override {
        engine::AdOverlay::Detach(network.get());
        network.reset();
        engine::SdkWorker::UseGameClock(false);
    }
    engine::Button* Button(const char* name, engine::Vector2 at) {
        engine::GameObject* b = test::UiBox(name, canvas, at, {150, 150});
        b->AddComponent<engine::Image>();
        return b->AddComponent<engine::Button>();
    }
    void Frame() override {
        // The base frame runs first, so the overlay is read as this frame left it.
        OverfullGame::Frame();
        const bool up = engine::AdOverlay::Current().has_value();
        // Fires once, on the frame where the overlay goes from up to gone. Testing only for its
        // absence would start a new level on every frame without an advert.
        if (wasUp && !up) OnNext();  // the reward
        wasUp = up;
    }
};

TEST(AutoplayBot, WaitsOutTheSkipsAdvertAndGoesOnToTheNextLevel) {
    AdvertSkipGame game;
    app::AutoplayBot bot(game, {.levelTimeLimit = 200, .stuckAfter = 10});
    const app::LevelOutcome o = bot.PlayLevel();
    EXPECT_EQ(o.result, "skipped");
    EXPECT_TRUE(app::AutoplayBot::Ended(o));
    EXPECT_EQ(game.levelNumber, 2);
    // Every undo it counts reached the game: none was pressed behind the advert.
    EXPECT_EQ(o.undos, game.undoClicks);
}

TEST(AutoplayBot, AClickBehindAnAdvertFailsAndReachesNothing) {
    AdvertSkipGame game;
    app::PointerDriver pointer(game);
    // Click returns nothing on success and an error text on failure. The advert must be up before
    // the second click means anything.
    ASSERT_EQ(pointer.Click("btnSkip"), std::nullopt);
    ASSERT_TRUE(engine::AdOverlay::Current().has_value());
    const std::optional<std::string> error = pointer.Click("btnUndo");
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("advert"), std::string::npos) << *error;
    EXPECT_EQ(game.undoClicks, 0);
}

// Every ball on the spawn button in the bottom-left corner, none on the other; the developer
// menu's gesture counts the releases as the menu does, in all four corners.
struct CornerGame : test::FakeGame {
    _KorvoModules::CornerGesture gesture;
    int longestRun = 0;
    bool opened = false;

    CornerGame() {
        gesture.positionActivate = 15;
        buttons[0].object->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-450, -850});
        // Both numbers are set because the buttons were already filled by the base constructor;
        // ballsPerButton alone would change only later levels. With the other button empty, the
        // level is won when these 20 balls are gone.
        ballsPerButton = buttons[0].ballCount = 20;
        buttons[1].ballCount = 0;
    }
    void Frame() override {
        FakeGame::Frame();
        if (!engine::Input::GetMouseButtonUp(0)) return;
        const engine::Vector2 screen{float(engine::Input::screenWidth()),
                                     float(engine::Input::screenHeight())};
        // Once set, the flag stays set, so a later release that gives None can't hide that the
        // gesture fired.
        opened |= gesture.Release(engine::Input::mousePosition(), screen, false) !=
                  _KorvoModules::CornerGesture::Result::None;
        // The gesture's own count can fall back, so the peak is kept here.
        longestRun = std::max(longestRun, gesture.count());
    }
};

TEST(AutoplayBot, NeverTapsTheDeveloperMenusCornerGesture) {
    CornerGame game;
    const app::LevelOutcome o = app::AutoplayBot(game).PlayLevel();
    EXPECT_EQ(o.result, "won");
    EXPECT_EQ(game.buttons[0].presses, 20);
    // Guards the check below: a bot that never tapped the corner would also leave the gesture
    // unopened and prove nothing.
    EXPECT_GT(game.longestRun, 2) << "the corner button was tapped in runs";
    EXPECT_FALSE(game.opened) << "eight corner releases in a row open the menu's password prompt";
}
