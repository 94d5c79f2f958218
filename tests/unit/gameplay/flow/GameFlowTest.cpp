// A level's life through the game-flow controller on the headless host: building, dropping,
// the win check, the win and the events the rest of the game raises.
#include "FlowWorld.h"
#include "engine/render/Material.h"
#include "gameplay/BallCheckRage.h"
#include "gameplay/Level.h"
#include "util/RandomHelper.h"

namespace {

using flowtest::FlowWorld;
using Events = EventList::GamePlay;

// The tests act as the rest of the game does: pointer events on the buttons, and game events
// raised on the bus with their values in an EventParam. Handlers run inside the raising call, so
// most results are checked on the next line; Run() or host.Step() is needed only where time or the
// end of a frame matters.
class GameFlowTest : public FlowWorld {};

TEST_F(GameFlowTest, StartBuildsTheProfilesLevelLargestBallFirst) {
    Start();
    ASSERT_NE(CurrentLevel(), nullptr);
    EXPECT_EQ(group->currentLevelConfig.levelPrefab.name, "Tube A");
    // Authored S, XL, M: the buttons and the level's kinds run XL, M, S.
    const BallSize order[] = {BallSize::XL, BallSize::M, BallSize::S};
    const int amounts[] = {1, 2, 2};
    ASSERT_EQ(row->listBtn.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Button(i).ball->ballSize, order[i]);
        EXPECT_EQ(Button(i).ballCount, amounts[i]);
        EXPECT_EQ(CurrentLevel()->config().ballConfigs[i].ballPrefab.name, flowtest::BallName(order[i]));
    }
    EXPECT_EQ(CurrentLevel()->totalBall, 5);
    EXPECT_EQ(flow->stateGame, StateGame::Play);
    // The level number seeds the draw, so level 1 always starts with the same gold.
    EXPECT_EQ(Game().goldCollect, Korvo::RandomHelper::RangeWithSeed(1, 10, 30));
    // First play of level 1: the first-play event, the level event and the milestone.
    EXPECT_EQ(Pushed(), (std::vector<std::string>{"play_level_first_time", "play_level", "play_level_1"}));
    EXPECT_EQ(IntParam(*LastPushed("play_level"), "level"), 1);
    EXPECT_EQ(IntParam(*LastPushed("play_level"), "count"), 1);  // through the services controller
    // A first play moves the highest level one past the level being played. Replaying level 1
    // would therefore no longer count as a first play.
    EXPECT_EQ(Player().highestLevel, 2);
    // The popups see every event, the level start included.
    EXPECT_NE(std::find(screens->popupEvents.begin(), screens->popupEvents.end(), Events::START_LEVEL),
              screens->popupEvents.end());
}

// The ball is dropped inside the press itself, not on the routine's first wait, so even a tap
// without a frame in between gives one. The second of game time afterwards shows that the release
// really ended the routine.
TEST_F(GameFlowTest, PressAndReleaseAtOnceDropsExactlyOneBall) {
    Start();
    Press(1);
    Release(1);
    EXPECT_EQ(Button(1).ballCount, 1);
    EXPECT_EQ(Listed(), 1);
    EXPECT_FALSE(Game().isLockButton);
    Run(1.0);
    EXPECT_EQ(Button(1).ballCount, 1);
    EXPECT_EQ(Listed(), 1);
}

TEST_F(GameFlowTest, HoldingDropsOneBallEveryIntervalWhileBallsAreLeft) {
    // The interval is looked up by the ball's template name. M is larger than S, so it sits on
    // button 0.
    Config().ballTimeConfig.ballTimes = {BallTime{TemplateRef{"Ball M"}, 0.2f}};
    Config().levelDatabase.levelNormal.listTutorial = {
        flowtest::LevelOf("Tube A", {flowtest::Balls(5, BallSize::M), flowtest::Balls(2, BallSize::S)})};
    Start();
    ASSERT_FLOAT_EQ(Button(0).timeInterval, 0.2f);
    Press(0);
    // The lock is held for as long as the button is down; a press on an empty button, further
    // below, must not take it.
    EXPECT_TRUE(Game().isLockButton);
    EXPECT_EQ(Listed(), 1);  // the first ball at once
    Run(0.5);                // then at 0.2 and 0.4
    EXPECT_EQ(Listed(), 3);
    EXPECT_EQ(Button(0).ballCount, 2);
    // The remaining two balls fall at 0.6 and 0.8 s, well inside this run.
    Run(1.0);  // the last two, then the routine ends with the count at 0
    EXPECT_EQ(Listed(), 5);
    EXPECT_EQ(Button(0).ballCount, 0);
    Release(0);
    Press(0);  // nothing left: nothing happens
    EXPECT_FALSE(Game().isLockButton);
    EXPECT_EQ(Listed(), 5);
    Release(0);
}

TEST_F(GameFlowTest, TutorialLevelPlayedToTheWin) {
    Start();
    const int gold = Game().goldCollect;
    // Buttons 0 and 1 hold one XL and two M balls; a hold of one second is long enough to empty
    // either of them.
    Hold(0, 1.0);
    Hold(1, 1.0);
    Run(3.0);  // settled, but a kind is still on its button
    EXPECT_EQ(flow->stateGame, StateGame::Play);
    Hold(2, 1.0);
    EXPECT_EQ(Listed(), 5);
    Run(8.0);  // the balls settle below the line; the check every second finds it
    ASSERT_EQ(flow->stateGame, StateGame::GameEnd);
    // The flag is raised by a win too, not just by a loss. It marks a level that is finishing, and
    // building the next level clears it.
    EXPECT_TRUE(Game().isGameOver);
    EXPECT_EQ(Player().level, 2);
    const Korvo::PushedEvent* over = LastPushed("game_over");
    // Asserted, because the event is dereferenced next and stays null if none was pushed.
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(IntParam(*over, "level"), 2);  // read after the level was raised
    EXPECT_GE(IntParam(*over, "time"), 3);
    // The level-won screen after one second of real time, with the level's gold.
    EXPECT_EQ(screens->Count("ShowGameEnd"), 1);
    EXPECT_EQ(screens->lastGold, gold);
    // The first win moves the gift bar by one step of 0.2.
    EXPECT_FLOAT_EQ(screens->lastGiftProgress, 0.2f);

    // What the level-won screen does: pay the gold, then ask for the next level.
    const int before = Player().gold;
    EventController::RaiseEvent(Events::GAME_ADD_GOLD, EventParam(nullptr, gold));
    EXPECT_EQ(Player().gold, before + gold);
    EventController::RaiseEvent(Events::GAME_INIT);
    // One frame lets the old level's removal take effect; the count of levels below would
    // otherwise still include it.
    host.Step(1);
    // The tutorial has one level, so level 2 is the first entry of the main list.
    EXPECT_EQ(group->currentLevelConfig.levelPrefab.name, "Tube B");
    EXPECT_FALSE(Game().isGameOver);
    EXPECT_EQ(engine::FindObjectsOfType<Level>(true).size(), 1u);
}

TEST_F(GameFlowTest, ReleaseOnACompleteTubeWinsAtOnce) {
    Config().levelDatabase.levelNormal.listTutorial = {
        flowtest::LevelOf("Tube A", {flowtest::Balls(1, BallSize::M)})};
    Start();
    Press(0);
    // Long enough for the only ball to settle. The tube is complete by then, so just the held
    // button keeps the level from being won.
    Run(4.0);  // held down: no win check runs
    EXPECT_EQ(flow->stateGame, StateGame::Play);
    Release(0);
    // No frame has passed since the release, so the check runs inside the release itself and does
    // not wait for the one made every second.
    EXPECT_EQ(flow->stateGame, StateGame::GameEnd);
}

TEST_F(GameFlowTest, ReleaseWhileTheLevelIsFinishingStartsNoCheck) {
    Config().levelDatabase.levelNormal.listTutorial = {
        flowtest::LevelOf("Tube A", {flowtest::Balls(1, BallSize::M)})};
    Start();
    Press(0);
    Run(4.0);
    // The tube is complete, so the release would win here but for this flag. The two seconds
    // afterwards would also reveal a repeated check started by mistake.
    Game().isGameOver = true;
    Release(0);
    Run(2.0);
    EXPECT_EQ(flow->stateGame, StateGame::Play);
    EXPECT_EQ(Player().level, 1);
}

TEST_F(GameFlowTest, AddGoldPaysAndFliesCoinsOnlyForGains) {
    Start();
    Player().gold = 100;
    Game().isHaveCoinFlyEffect = true;
    EventController::RaiseEvent(Events::GAME_ADD_GOLD, EventParam(nullptr, 25));
    EXPECT_EQ(Player().gold, 125);
    EXPECT_EQ(screens->Count("SpawnCoinEffect"), 1);
    EXPECT_EQ(screens->coinMoney, 25);
    // The effect gets the balance after the payment, 100 + 25 = 125, besides the amount gained.
    EXPECT_EQ(screens->coinEndMoney, 125);
    // A negative amount is taken from the balance through the same event, 125 - 40 = 85, but no
    // coins fly, so the count stays at 1.
    EventController::RaiseEvent(Events::GAME_ADD_GOLD, EventParam(nullptr, -40));
    EXPECT_EQ(Player().gold, 85);
    EXPECT_EQ(screens->Count("SpawnCoinEffect"), 1);
    Game().isHaveCoinFlyEffect = false;
    EventController::RaiseEvent(Events::GAME_ADD_GOLD, EventParam(nullptr, 5));
    EXPECT_EQ(Player().gold, 90);
    EXPECT_EQ(screens->Count("SpawnCoinEffect"), 1);
}

TEST_F(GameFlowTest, CheckUseMoneyRunsTheMatchingActionAndSpendsNothing) {
    Start();
    Player().gold = 50;
    struct Case {
        int price;
        const char* expected;
    };
    // A price equal to the gold held can still be paid, hence "buy" for 50.
    const Case cases[] = {{60, "poor"}, {50, "buy"}, {10, "buy"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        std::string ran;
        std::function<void()> buy = [&ran] { ran = "buy"; };
        std::function<void()> poor = [&ran] { ran = "poor"; };
        EventController::RaiseEvent(Events::CHECK_USE_MONEY, EventParam(nullptr, c.price, buy, poor, true));
        EXPECT_EQ(ran, c.expected);
        // The handler only chooses between the two actions. Spending the money is up to the
        // action, and these two only note that they ran.
        EXPECT_EQ(Player().gold, 50);
    }
    // Without actions nothing runs and nothing breaks.
    EventController::RaiseEvent(Events::CHECK_USE_MONEY, EventParam(nullptr, 10));
    EXPECT_EQ(Player().gold, 50);
}

TEST_F(GameFlowTest, DestroyedMainBallGoesBackToItsButton) {
    Start();
    Press(1);
    Release(1);
    Press(2);
    Release(2);
    ASSERT_EQ(Listed(), 2);
    Ball* first = CurrentLevel()->ListBalls()[0];
    // The id says which button gets the count back, so it has to be 1 here for the checks below to
    // mean anything.
    ASSERT_EQ(first->id, 1);
    EventController::RaiseEvent(Events::DESTROY_BALL, EventParam(first));
    // Button 1 goes from 2 to 1 on the drop and back to 2, while button 2 keeps its 1. The ball
    // leaves the level's list at once, before the frame ends.
    EXPECT_EQ(Button(1).ballCount, 2);
    EXPECT_EQ(Button(2).ballCount, 1);
    EXPECT_EQ(Listed(), 1);
    host.Step(1);
    EXPECT_EQ(CurrentLevel()->ListBalls().size(), 1u);

    // A boss ball is not the player's: no count comes back. A gone ball is ignored.
    CurrentLevel()->SpawnBall(BallSize::S);
    Ball* boss = nullptr;
    // Balls dropped by the boss are missing from ListBalls(), so this one has to be searched for
    // among the level's children.
    for (Ball* b : CurrentLevel()->gameObject().GetComponentsInChildren<Ball>())
        if (!b->isMainBall) boss = b;
    ASSERT_NE(boss, nullptr);
    // Held as a Ref and not as the raw pointer, because the event is raised with it once more
    // after the ball is gone.
    const engine::Ref<Ball> bossRef = boss;
    EventController::RaiseEvent(Events::DESTROY_BALL, EventParam(bossRef));
    // The boss ball is an S, the same size as button 2's, so a count wrongly given back would show
    // up here as 2.
    EXPECT_EQ(Button(2).ballCount, 1);
    host.Step(1);
    EventController::RaiseEvent(Events::DESTROY_BALL, EventParam(bossRef));  // gone by now
    EventController::RaiseEvent(Events::DESTROY_BALL, EventParam());
    EXPECT_EQ(Button(2).ballCount, 1);
}

TEST_F(GameFlowTest, DestroyedBallIsForgottenByTheCheckLine) {
    Start();
    Press(0);
    Release(0);
    Ball* ball = CurrentLevel()->ListBalls()[0];
    Checker* checker = CurrentLevel()->GetChecker();
    // The id is put in by hand, so no ball has to come to rest at the line. An id left behind
    // would keep IsNoBallStay() false after its ball is gone.
    checker->listBallStayId.push_back(ball->gameObject().GetInstanceID());
    EventController::RaiseEvent(Events::DESTROY_BALL, EventParam(ball));
    EXPECT_TRUE(checker->IsNoBallStay());
}

TEST_F(GameFlowTest, StopCoroutineEndsEveryDropRoutine) {
    Start();
    Press(1);
    EXPECT_EQ(Listed(), 1);
    // The button is still down and has one ball left, so its routine would drop again without this
    // event.
    EventController::RaiseEvent(Events::STOP_COROUTINE);
    EXPECT_FALSE(Button(1).spawnRoutine);
    Run(1.0);
    EXPECT_EQ(Listed(), 1);
    EXPECT_EQ(Button(1).ballCount, 1);
    // The release comes after its routine has already been ended from outside; it must cope with
    // that and drop nothing.
    Release(1);
    EXPECT_EQ(Listed(), 1);
}

TEST_F(GameFlowTest, UndoGivesTheLastBallBack) {
    Start();
    Game().undoCount = 3;
    Press(2);
    Release(2);
    EventController::RaiseEvent(Events::GAME_UNDO_LAST_BALL);
    // One undo costs one use, 3 to 2, and the ball returns to its button, which goes from 1 back
    // to 2.
    EXPECT_EQ(Game().undoCount, 2);
    EXPECT_EQ(Button(2).ballCount, 2);
    EXPECT_EQ(screens->Count("UpdateUIUndo"), 1);
    // Nothing left to undo: no count changes, the display is still refreshed.
    EventController::RaiseEvent(Events::GAME_UNDO_LAST_BALL);
    EXPECT_EQ(Game().undoCount, 2);
    EXPECT_EQ(Button(2).ballCount, 2);
    EXPECT_EQ(screens->Count("UpdateUIUndo"), 2);

    // This event takes a use although the tube is empty: it pays for a removal made elsewhere and
    // gives no ball back.
    EventController::RaiseEvent(Events::ON_LIMITED_TAP_REMOVE_BALL);
    EXPECT_EQ(Game().undoCount, 1);
    EXPECT_EQ(screens->Count("UpdateUIUndo"), 3);
}

TEST_F(GameFlowTest, RaiseCheckerIsOfferedOnlyWhenEnabledAndUnused) {
    Start();
    struct Case {
        bool feature, watched;
        int shown;
    };
    const Case cases[] = {{false, false, 0}, {true, true, 0}, {true, false, 1}};
    for (const Case& c : cases) {
        Game().isHaveWatchVideoRaiseChecker = c.feature;
        Game().isWatchVideoRaiseChecker = c.watched;
        // Cleared for each case, so the count below covers this event alone.
        screens->calls.clear();
        EventController::RaiseEvent(Events::SHOW_RAISE_CHECKER);
        EXPECT_EQ(screens->Count("ShowRaiseCheckerButton"), c.shown);
    }
    // Building a level clears the watched flag.
    Game().isWatchVideoRaiseChecker = true;
    flow->CreateLevel();
    EXPECT_FALSE(Game().isWatchVideoRaiseChecker);
}

TEST_F(GameFlowTest, ThemeChangeSwitchesTheCameraClear) {
    // Theme 2 is selected below, so the list needs at least three entries.
    Config().dataShop.themes.resize(3);
    Start();
    Player().idSelectTheme = 2;
    EventController::RaiseEvent(Events::RESET_MODEL, EventParam(nullptr, TypeItemShop::Theme));
    // The controller remembers the theme it applied last.
    EXPECT_EQ(flow->idOldTheme, 2);
    EXPECT_EQ(CurrentLevel()->levelCam->clearFlags, engine::CameraClearFlags::Depth);
    Player().idSelectTheme = 0;
    EventController::RaiseEvent(Events::RESET_MODEL, EventParam(nullptr, TypeItemShop::Theme));
    // Theme 0 goes back to a plain colour clear, so the switch works in both directions.
    EXPECT_EQ(CurrentLevel()->levelCam->clearFlags, engine::CameraClearFlags::SolidColor);
}

TEST_F(GameFlowTest, BuildingALevelTwiceLeavesOne) {
    Start();
    flow->CreateLevel();
    flow->CreateLevel();
    // Both rebuilds happen within one frame, so the replaced levels are counted out only after it
    // ends. The one left has to be the current level, not an earlier one.
    host.Step(1);
    EXPECT_EQ(engine::FindObjectsOfType<Level>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<Level>(true)[0], CurrentLevel());
}

TEST_F(GameFlowTest, MissingLevelLeavesNoLevelAndNoStart) {
    Config().levelDatabase.levelNormal.listTutorial = {
        flowtest::LevelOf("No Such Tube", {flowtest::Balls(1, BallSize::M)})};
    Start();
    // No level also means no level events: they are pushed only once a level has been built.
    // CurrentLevel() is null afterwards, so helpers such as Listed() cannot be used in this state.
    EXPECT_EQ(CurrentLevel(), nullptr);
    EXPECT_TRUE(Pushed().empty());
}

}  // namespace

namespace {

// Shares the world of the tests above and covers what surrounds a level: ball skins, the range
// remover and the effect pools.
class GameFlowSupportTest : public flowtest::FlowWorld {};

TEST_F(GameFlowSupportTest, SkinChangeReskinsOnlyWhenTheSkinChanged) {
    auto byDefault = std::make_shared<engine::Material>();
    AssetLibrary::AddMaterial("Default", byDefault);
    // All entries name the same material, so the result does not depend on which one a ball picks.
    Config().dataShop.materialBallDefault.assign(4, MaterialRef{"Default"});
    Start();
    auto marker = std::make_shared<engine::Material>();
    auto* display = Button(0).ball->GetComponent<engine::MeshRenderer>();
    // A material no skin uses, set by hand, so any re-skin would replace it and be noticed.
    display->SetSharedMaterial(marker);
    const auto resetBall = [] {
        EventController::RaiseEvent(EventList::GamePlay::RESET_MODEL,
                                    EventParam(nullptr, TypeItemShop::Ball));
    };

    resetBall();
    EXPECT_EQ(display->sharedMaterial(), marker);  // the same skin: no re-skin
    Player().idSelectBall = 3;                     // with the shop off a skin leaves the look alone
    resetBall();
    // The new skin is remembered even though nothing changed on screen. That makes the return to
    // skin 0 below count as a change and bring the default material back.
    EXPECT_EQ(flow->idOldBall, 3);
    Player().idSelectBall = 0;
    resetBall();
    EXPECT_EQ(flow->idOldBall, 0);
    EXPECT_EQ(display->sharedMaterial(), byDefault);
}

TEST_F(GameFlowSupportTest, RemoveRangePlacesTheRemoverUnderTheLevel) {
    // The remover's template has to exist before RemoveRangeBall() asks for it by name.
    engine::GameObject* range = flowtest::TemplateObject("Range");
    auto* remover = range->AddComponent<BallCheckRage>();
    remover->colliderBall = range->AddComponent<engine::SphereCollider>();
    remover->colliderBall->SetIsTrigger(true);
    remover->colliderBall->SetEnabled(false);
    Config().ballEffectConfig.ballRemoveRage = BallRemoveRage{TemplateRef{"Range"}, {1.f, 0.8f, 0.6f, 0.4f}};
    Start();
    flow->RemoveRangeBall(engine::Vector3(0.f, 2.f, 0.f), BallSize::M);
    EXPECT_EQ(CurrentLevel()->stateItemSuport, StateItemSuport::Done);
    // Searching from the level's own object also proves the remover is its child, so it goes away
    // together with the level.
    BallCheckRage* placed = CurrentLevel()->gameObject().GetComponentInChildren<BallCheckRage>();
    ASSERT_NE(placed, nullptr);
    EXPECT_FLOAT_EQ(placed->transform().position().y, 2.f);
    // The size chooses the radius: M takes the third of the four values, 0.6.
    EXPECT_FLOAT_EQ(placed->colliderBall->radius(), 0.6f);
}

TEST_F(GameFlowSupportTest, EffectPoolsArePreparedAndAMissingTemplateIsLogged) {
    flowtest::TemplateObject("Bubble");
    Config().ballEffectConfig.bubbleEffect = TemplateRef{"Bubble"};
    // Must exist before Start(), since the pools are prepared there. Only the bubble effect is
    // given a template, so the message comes from an effect left without one.
    engine::Log::Capture log;
    Start();
    EXPECT_NE(engine::SceneManager::ActiveScene().FindRoot("[Pool] Bubble"), nullptr);
    EXPECT_TRUE(log.Contains("prefab is null"));
    EXPECT_NE(CurrentLevel(), nullptr);  // the game goes on
}

}  // namespace
