// Building a level: the gold reward, the spawn buttons' press and release, the level's
// tracking events, the drop routine and the theme.
#include <string>

#include "engine/render/Camera.h"
#include "engine/time/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "gameplay/Level.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "gameplay/flow/FlowAnalytics.h"
#include "gameplay/flow/GameController.h"
#include "gameplay/flow/GamePlayGroup.h"
#include "gameplay/flow/ThemeSprites.h"
#include "util/RandomHelper.h"

namespace {
// A level's gold reward is drawn from [GOLD_MIN, GOLD_MAX) with the level number as seed.
constexpr int GOLD_MIN = 10;
constexpr int GOLD_MAX = 30;
// With draws of 10 to 29, a boss level pays 30 to 87 gold, in multiples of 3.
constexpr int BOSS_GOLD_FACTOR = 3;
}  // namespace

// The group builds the level before anything else is set up for it. When that fails, the method
// leaves early: the buttons are not rewired, no tracking event goes out, START_LEVEL is not
// raised, and goldCollect keeps its earlier value.
void GameController::CreateLevel() {
    Korvo::Game& game = Game();
    game.isWatchVideoRaiseChecker = false;
    game.isGameOver = false;
    // The previous level's win check must not judge the new one.
    StopCoroutine(m_CheckWinCorou);
    m_CheckWinCorou = {};
    m_TimeStart = engine::Time::realtimeSinceStartup();
    PlayerSecret& player = PlayerData();
    GamePlayGroup* group = GamePlay();
    if (!group || !group->CreateLevel(player.level)) {
        engine::Log::Error("level " + std::to_string(player.level) + " could not be built");
        return;
    }
    game.goldCollect = Korvo::RandomHelper::RangeWithSeed(player.level, GOLD_MIN, GOLD_MAX);
    if (game.IsLevelBoss(player.level)) game.goldCollect *= BOSS_GOLD_FACTOR;
    WireButtons();
    PushLevelEvents();
    // Raised last, so listeners find the level built, the reward set and the buttons wired.
    EventController::RaiseEvent(EventList::GamePlay::START_LEVEL);
}

// Needs a game-play group, which CreateLevel has checked before the call. The actions hold Refs
// and test them on each press or release, because the controller or the button may be gone by
// then.
void GameController::WireButtons() {
    BottomButtonGroup* row = GamePlay()->ButtonRow();
    if (!row) return;
    engine::Ref<GameController> self = engine::AsRef(this);
    for (size_t i = 0; i < row->listBtn.size(); ++i) {
        engine::Ref<ButtonSpawnBall> btn = row->listBtn[i];
        if (!btn) continue;
        // The button's place in the row is also the ball index given to Level::SpawnBall, as both
        // follow the order of the working configuration.
        const int index = int(i);
        btn->pressAction = [self, btn, index] {
            if (!self || !btn || btn->ballCount <= 0) return;
            self->Game().isLockButton = true;
            btn->StopAll();  // one drop routine per button, even for a second press without release
            btn->spawnRoutine = self->StartCoroutine(self->IE_SpawnBall(btn, index));
        };
        btn->releaseAction = [self, btn] {
            if (!self) return;
            self->Game().isLockButton = false;
            if (btn) btn->StopAll();
            // GameEnd sets isGameOver. Without this test, a button released after the win would
            // start a new check on the completed level, and GameEnd would raise the player's level
            // a second time.
            if (!self->Game().isGameOver) self->CheckWin();
        };
    }
}

void GameController::PushLevelEvents() {
    PlayerSecret& player = PlayerData();
    if (player.IsPlayLevelFirstTime()) {
        FlowAnalytics::PushPlayLevelFirstTime();
        // Moved on when the level starts, not when it is won: a first play of level 7 sets 8.
        player.highestLevel = player.level + 1;
    }
    FlowAnalytics::PushPlayLevel(player.level);
}

// Drops one ball at once, then one per timeInterval, until the button is empty or stopped. The
// level is looked up again on each pass, because it can be replaced during the wait.
engine::Routine GameController::IE_SpawnBall(engine::Ref<ButtonSpawnBall> btnSpawn, int index) {
    while (btnSpawn && btnSpawn->ballCount > 0) {
        GamePlayGroup* group = GamePlay();
        Level* level = group ? group->currentLevel.Get() : nullptr;
        if (!level) co_return;
        level->SpawnBall(index);
        // Counted before the wait, so stopping the routine between two drops leaves the count in
        // step with the balls dropped.
        btnSpawn->SetBallCount(btnSpawn->ballCount - 1);
        co_await engine::WaitForSeconds(btnSpawn->timeInterval);
    }
}

void GameController::ApplyTheme() {
    const int theme = PlayerData().idSelectTheme;
    GamePlayGroup* group = GamePlay();
    Level* level = group ? group->currentLevel.Get() : nullptr;
    if (level && level->levelCam) {
        // Clearing only depth keeps what earlier cameras have drawn, so it stays visible behind
        // the level. Theme 0 paints a plain colour instead.
        level->levelCam->clearFlags =
            theme == 0 ? engine::CameraClearFlags::SolidColor : engine::CameraClearFlags::Depth;
    }
    idOldTheme = theme;
    const auto& themes = Config().dataShop.themes;
    if (!group || !group->background) return;
    if (theme < 0 || size_t(theme) >= themes.size()) {
        engine::Log::Error("theme " + std::to_string(theme) + " is not in the shop data");
        return;
    }
    group->background->sprite = ThemeSprites::Get(themes[size_t(theme)].bgTheme);
}
