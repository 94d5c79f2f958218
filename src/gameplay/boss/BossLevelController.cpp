/*
 * Chooses the boss kind when the game-init event arrives, then drives that kind's countdown from
 * the frame update. The choice is kept in the shared Game object, where Level::InitLineDown reads
 * it, so it must be made before the level is initialised.
 */
#include "gameplay/boss/BossLevelController.h"

#include "framework/Controllers.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "gameplay/Level.h"
#include "gameplay/flow/GameController.h"
#include "gameplay/flow/GamePlayGroup.h"

void BossLevelController::LocateController() {
    Controllers::Add<BossLevelController>(this);
}

void BossLevelController::OnEventRaise(const std::string& gameEvent, EventParam) {
    if (gameEvent == EventList::GamePlay::GAME_INIT) CheckActiveBossLevel();
}

void BossLevelController::CheckActiveBossLevel() {
    Korvo::Game& game = Game();
    // An ordinary level has to reset the kind, or the previous boss would carry over.
    if (!game.IsLevelBoss(PlayerData().level)) {
        game.bossType = BossType::None;
    } else if (game.isHaveBossTimeAttack) {
        // Time attack wins when both feature flags are on; line-down is the fallback when neither
        // is.
        ActiveTimeAttack();
    } else if (game.isHaveBossBallDrop) {
        ActiveBallDrop();
    } else {
        game.bossType = BossType::LineDown;
    }
}

void BossLevelController::ActiveTimeAttack() {
    Game().bossType = BossType::TimeAttack;
    const float time = Config().bossLevelConfig.BossTimeAttackTime(PlayerData().level);
    if (GamePlayGroup* group = Pool::Find<GamePlayGroup>()) group->SetBossTimeAttackCountdown(time);
}

// The drop countdown starts when the level is built from this kind.
void BossLevelController::ActiveBallDrop() {
    Game().bossType = BossType::BallDrop;
}

void BossLevelController::BehaviourUpdate(float deltaTime) {
    const GameController* flow = Controllers::Get<GameController>();
    GamePlayGroup* group = Pool::Find<GamePlayGroup>();
    if (!flow || flow->stateGame != StateGame::Play || !group) return;
    const Level* level = group->currentLevel.Get();
    // Both countdowns wait for the player's first ball.
    if (!level || !level->isDropFirstBall) return;
    const BossType bossType = Game().bossType;
    if (bossType == BossType::TimeAttack) group->DoBossTimeAttack(deltaTime);
    // LineDown needs no tick here, since Level runs that descent on its own tweens.
    if (bossType == BossType::BallDrop) group->DoBossDropBall(deltaTime);
}
