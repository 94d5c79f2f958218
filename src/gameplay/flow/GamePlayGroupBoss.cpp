// The boss countdowns of the game-play group; the boss controller drives them every frame.
#include "framework/Controllers.h"
#include "gameplay/Level.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "gameplay/flow/BossDropRules.h"
#include "gameplay/flow/FlowScreens.h"
#include "gameplay/flow/GameController.h"
#include "gameplay/flow/GamePlayGroup.h"

// The countdown changes in this file go through here, so the boss panel shows the value just
// stored; with no screens in the scene only the number changes.
void GamePlayGroup::SetBossTimeAttackCountdown(float time) {
    bossTimeAtkCountdown = time;
    if (IFlowScreens* screens = FlowScreens::Get()) screens->DoCountdownTimeAttack(bossTimeAtkCountdown);
}

// The countdown was chosen from the level number before the level existed; now its balls are known.
void GamePlayGroup::FitBossTimeAttackToLevel() {
    const Level* level = currentLevel.Get();
    if (!level) return;
    SetBossTimeAttackCountdown(
        Config().bossLevelConfig.FitTimeAttackToBalls(bossTimeAtkCountdown, level->totalBall));
}

// Exactly 0 still counts as time left: with 0.01 s on the clock and a frame of 0.02 s the
// countdown reaches -0.01 and the game is over.
void GamePlayGroup::DoBossTimeAttack(float deltaTime) {
    SetBossTimeAttackCountdown(bossTimeAtkCountdown - deltaTime);
    if (bossTimeAtkCountdown >= 0) return;
    if (GameController* flow = Controllers::Get<GameController>()) flow->GameOver();
}

void GamePlayGroup::DoBossDropBall(float deltaTime) {
    const float dropBallTime = Config().bossLevelConfig.dropBallTime;
    bossDropBallCountdown -= deltaTime;
    if (IFlowScreens* screens = FlowScreens::Get())
        screens->DoDropBallProgress(bossDropBallCountdown, dropBallTime);
    if (bossDropBallCountdown >= 0) return;
    // The next period starts in full, without carrying over the overshoot, and it starts even when
    // no ball can drop: a missing row or level, or no size from the rules, just skips this drop.
    bossDropBallCountdown = dropBallTime;
    BottomButtonGroup* row = ButtonRow();
    Level* level = currentLevel.Get();
    if (!row || !level) return;
    if (auto size = BossDropRules::GetBallSizeDrop(Config().bossLevelConfig, row->listBtn))
        level->SpawnBall(*size);
}
