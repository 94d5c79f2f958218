// The end of a level: the win check, the win with its end sequence, and a boss's loss.
#include <cmath>

#include "engine/time/Time.h"
#include "framework/Controllers.h"
#include "game/profile/DataController.h"
#include "game/sound/GameSounds.h"
#include "gameplay/Level.h"
#include "gameplay/flow/FlowAnalytics.h"
#include "gameplay/flow/FlowScreens.h"
#include "gameplay/flow/GameController.h"
#include "gameplay/flow/GamePlayGroup.h"

namespace {
constexpr float CHECK_WIN_INTERVAL = 1.f;     // game seconds between two win checks
constexpr float SHOW_END_SCREEN_DELAY = 1.f;  // real seconds from the win to the end screen
constexpr float GIFT_PROGRESS_PER_WIN = 0.2f;
// A bar summed in floats may land a hair below 1; it still counts as full.
constexpr float GIFT_FULL = 1.f - 1e-4f;

// A level's end is kept at once: a crash or kill right after it loses nothing.
void SaveProfile() {
    if (auto* data = Controllers::Get<DataController>()) data->SaveData();
}
}  // namespace

void GameController::CheckWin() {
    StopCoroutine(m_CheckWinCorou);
    m_CheckWinCorou = StartCoroutine(IE_CheckWin());
}

engine::Routine GameController::IE_CheckWin() {
    while (true) {
        GamePlayGroup* group = GamePlay();
        Level* level = group ? group->currentLevel.Get() : nullptr;
        if (level && level->IsComplete()) {
            level->KillLineDown();
            if (stateGame != StateGame::GameOver) GameEnd();
            co_return;
        }
        co_await engine::WaitForSeconds(CHECK_WIN_INTERVAL);
    }
}

void GameController::GameEnd() {
    stateGame = StateGame::GameEnd;
    Game().isGameOver = true;
    PlayerSecret& player = PlayerData();
    player.AdvanceLevel();
    SaveProfile();
    if (Game().isHaveBlowUpEndLevel) {
        DoBlowUpEffect();
    } else {
        StartCoroutine(IE_ShowEndScreen(SHOW_END_SCREEN_DELAY, true));
    }
    Game().timePlayLevel = int(engine::Time::realtimeSinceStartup() - m_TimeStart);
    FlowAnalytics::PushGameOver();
    if (GamePlayGroup* group = GamePlay()) group->PlayConfetti();
    player.Haptic();
    GameSounds::Win();
}

void GameController::DoBlowUpEffect() {
    GamePlayGroup* group = GamePlay();
    Level* level = group ? group->currentLevel.Get() : nullptr;
    const float delay = Config().blowUpEffectConfig.delayShowEndScreenTime;
    if (!level) {
        StartCoroutine(IE_ShowEndScreen(delay, false));
        return;
    }
    engine::Ref<GameController> self = engine::AsRef(this);
    level->DoBlowUpEffect([self, delay] {
        if (self) self->StartCoroutine(self->IE_ShowEndScreen(delay, false));
    });
}

engine::Routine GameController::IE_ShowEndScreen(float delay, bool isAllowProgressAge) {
    co_await engine::WaitForSecondsRealtime(delay);
    IFlowScreens* screens = FlowScreens::Get();
    if (isAllowProgressAge && Game().isHaveProgressAge) {
        if (screens) screens->ShowProgressAge();
        co_return;
    }
    ShowEndScreen();
}

void GameController::ShowEndScreen() {
    PlayerSecret& player = PlayerData();
    player.giftProgress += GIFT_PROGRESS_PER_WIN;
    if (IFlowScreens* screens = FlowScreens::Get())
        screens->ShowGameEnd(Game().isHaveRewardEndScreen, player.giftProgress, Game().goldCollect);
    if (player.giftProgress >= GIFT_FULL) player.giftProgress = 0;
}

void GameController::GameOver() {
    // Only a level in play is lost, once: a won level stays won, and the share of the gold is taken once.
    if (stateGame != StateGame::Play) return;
    stateGame = StateGame::GameOver;
    StopAllButtons();
    GamePlayGroup* group = GamePlay();
    if (Level* level = group ? group->currentLevel.Get() : nullptr) level->KillLineDown();
    Korvo::Game& game = Game();
    // A whole share can come out a hair above in floats (0.3 of 50 is 15.000001): it keeps 15.
    const float kept = Config().bossLevelConfig.goldCollectPercent * float(game.goldCollect);
    game.goldCollect = int(std::ceil(kept - 1e-4f));
    SaveProfile();
    if (IFlowScreens* screens = FlowScreens::Get()) screens->ShowGameOver(game.goldCollect);
}
