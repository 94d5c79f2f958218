/*
 * Works out the rules that depend on the game's flags and on the configuration: the wait between
 * interstitials and which levels are boss levels. DelayInterstitial takes its thresholds from
 * interDelayConfig, which asks Pool for the configuration on every call instead of keeping a copy.
 * The file also builds the table through which the game's fields can be handled as a list.
 */
#include "game/Game.h"

#include "framework/Pool.h"
#include "game/config/GameConfig.h"
#include "util/RecordFields.h"

namespace Korvo {

float Game::DelayInterstitial(int interShowToday) const {
    if (!isHaveAutoIncreaseDelayInter) return timeDelayFullAds;
    const InterDelayConfig& c = interDelayConfig();
    // The steps run from the longest delay to the shortest and the first match wins, so this order
    // must stay. With thresholds 20, 10, 0 and 5, a count of 12 misses 20, reaches 10 and gives
    // 90; a count of 7 passes over the 0 and gives 45; a count of 3 reaches none and gives 30.
    const struct {
        int require;
        float delay;
    } steps[] = {{c.inter120CountRequire, 120},
                 {c.inter90CountRequire, 90},
                 {c.inter60CountRequire, 60},
                 {c.inter45CountRequire, 45}};
    for (const auto& step : steps) {
        // Without the zero test a threshold that is off would match every count from 0 up.
        if (step.require != 0 && interShowToday >= step.require) return step.delay;
    }
    return 30;
}

// The reference points into the pooled configuration, so it must not be held longer than that
// object lives.
const InterDelayConfig& Game::interDelayConfig() const {
    return Pool::Get<GameConfig>()->interDelayConfigV3;
}

bool Game::IsLevelBoss(int level) const {
    if (!isHaveLevelBossCheckLineDown && !isHaveBossTimeAttack && !isHaveBossBallDrop) return false;
    // Levels 5 and 10 pass and 7 does not; 0 would pass as well.
    return level % 5 == 0;
}

// The name is the member's own, so the two cannot drift apart.
const FieldTable<Game>& Game::Fields() {
    using Self = Game;
    // Built on the first call and shared afterwards. A new member of the class has to be added
    // here by hand, at its place in the declaration order.
    static const auto table = FieldTable<Game>() PX_FIELD(isDebugReset) PX_FIELD(emptyData) PX_FIELD(
        isWatchVideoRaiseChecker) PX_FIELD(timeDelayFullAds) PX_FIELD(spawnBallInterval)
        PX_FIELD(timePlayLevel) PX_FIELD(goldCollect) PX_FIELD(undoCount) PX_FIELD(tubeShakeTimes) PX_FIELD(
            bossType) PX_FIELD(isGameOver) PX_FIELD(isLockButton) PX_FIELD(isHaveBallFallFixedZ)
            PX_FIELD(isBallHighRender) PX_FIELD(isSmallerBallComeForward) PX_FIELD(isHaveGenerateLevel)
                PX_FIELD(isUIv1) PX_FIELD(isHaveWatchVideoRaiseChecker) PX_FIELD(isHaveTapToRemoveBall)
                    PX_FIELD(isHaveUndo) PX_FIELD(isNoTable) PX_FIELD(isHaveVibration) PX_FIELD(
                        isHaveRewardEndScreen) PX_FIELD(isHaveAutoIncreaseDelayInter) PX_FIELD(isHaveShop)
                        PX_FIELD(isHaveMenu) PX_FIELD(isHaveUndoEffect) PX_FIELD(isHaveNewTube) PX_FIELD(
                            isHaveChecklineShake) PX_FIELD(isHaveBallTrail) PX_FIELD(isHaveShakeTube)
                            PX_FIELD(isHaveStackShakeTubeTimes) PX_FIELD(isHaveBallShadow) PX_FIELD(
                                isHaveShape) PX_FIELD(isHaveLineDiagonal) PX_FIELD(isHaveCoinFlyEffect)
                                PX_FIELD(isHaveRandomLevelDiagonal) PX_FIELD(isHaveLevelBossCheckLineDown)
                                    PX_FIELD(isHaveCheckLine2D) PX_FIELD(isHaveBossTimeAttack)
                                        PX_FIELD(isHaveBossBallDrop) PX_FIELD(isHaveBonusLevelDonus) PX_FIELD(
                                            isHaveRandomBonusLevelDonus) PX_FIELD(isHaveBonusLevelAnimals)
                                            PX_FIELD(isHaveBonusLevelAnimalsInfinite) PX_FIELD(
                                                isHaveRandomBonusLevelAnimals) PX_FIELD(isHaveNotification)
                                                PX_FIELD(isHaveProgressAge) PX_FIELD(isHaveBlowUpEndLevel)
                                                    PX_FIELD(isHaveLimitedTapToRemoveBall)
                                                        PX_FIELD(isHaveLimitedTapToRemoveBall_V2)
                                                            PX_FIELD(isHaveRemoveRangeBall)
                                                                PX_FIELD(isHaveTubeArtFix)
                                                                    PX_FIELD(isHaveLevelDifficulty_V1);
    return table;
}

}  // namespace Korvo
