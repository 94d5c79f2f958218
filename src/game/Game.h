#pragma once
#include "game/GameEnums.h"
#include "util/FieldTable.h"

struct InterDelayConfig;

namespace Korvo {

/// The running game's state: the level being played and the feature flags. Never stored;
/// every launch starts from these defaults and the A/B application sets the flags.
/// One instance, from Pool::Get<Game>().
class Game {
  public:
    // The level being played.
    bool isDebugReset = false;  ///< the wipe-and-quit command ran; the profile is not saved
    int emptyData = 0;
    bool isWatchVideoRaiseChecker = false;  ///< the raise-line advert was watched this level
    float timeDelayFullAds = 0;             ///< seconds between interstitials without the growing delay
    float spawnBallInterval = 0.2f;
    int timePlayLevel = 0;  ///< whole seconds of real time the last won level took
    int goldCollect = 0;    ///< the current level's gold reward
    int undoCount = 0;      ///< undo and tap-to-remove charges left
    int tubeShakeTimes = 0;
    BossType bossType = BossType::None;
    bool isGameOver = false;    ///< the level is won and finishing
    bool isLockButton = false;  ///< a spawn button is held

    // Feature flags.
    bool isHaveBallFallFixedZ = false;
    bool isBallHighRender = false;
    bool isSmallerBallComeForward = false;
    bool isHaveGenerateLevel = false;
    bool isUIv1 = false;
    bool isHaveWatchVideoRaiseChecker = false;
    bool isHaveTapToRemoveBall = false;
    bool isHaveUndo = false;
    bool isNoTable = false;
    bool isHaveVibration = false;
    bool isHaveRewardEndScreen = false;
    bool isHaveAutoIncreaseDelayInter = false;
    bool isHaveShop = false;
    bool isHaveMenu = false;
    bool isHaveUndoEffect = false;
    bool isHaveNewTube = false;
    bool isHaveChecklineShake = false;
    bool isHaveBallTrail = false;
    bool isHaveShakeTube = false;
    bool isHaveStackShakeTubeTimes = false;
    bool isHaveBallShadow = false;
    bool isHaveShape = false;  ///< written by the level lookup, not by A/B
    bool isHaveLineDiagonal = false;
    bool isHaveCoinFlyEffect = false;
    bool isHaveRandomLevelDiagonal = false;
    bool isHaveLevelBossCheckLineDown = false;
    bool isHaveCheckLine2D = false;
    bool isHaveBossTimeAttack = false;
    bool isHaveBossBallDrop = false;
    bool isHaveBonusLevelDonus = false;
    bool isHaveRandomBonusLevelDonus = false;
    bool isHaveBonusLevelAnimals = false;
    bool isHaveBonusLevelAnimalsInfinite = false;
    bool isHaveRandomBonusLevelAnimals = false;
    bool isHaveNotification = true;
    bool isHaveProgressAge = false;
    bool isHaveBlowUpEndLevel = false;
    bool isHaveLimitedTapToRemoveBall = false;
    bool isHaveLimitedTapToRemoveBall_V2 = false;
    bool isHaveRemoveRangeBall = false;
    bool isHaveTubeArtFix = false;
    bool isHaveLevelDifficulty_V1 = false;

    /// Seconds that must pass after an interstitial before the next, given how many were
    /// shown today: `timeDelayFullAds`, or with the growing delay 30 / 45 / 60 / 90 / 120 by
    /// the configured daily-count thresholds (a threshold of 0 is off).
    float DelayInterstitial(int interShowToday) const;
    /// The configuration's interstitial thresholds.
    const InterDelayConfig& interDelayConfig() const;
    int maxBallRemove() const { return isHaveLimitedTapToRemoveBall_V2 ? 2 : 5; }
    /// Every fifth level, when any boss mode is on.
    bool IsLevelBoss(int level) const;
    bool IsHaveTapToRemoveBall() const { return isHaveTapToRemoveBall || isHaveLimitedTapToRemoveBall; }

    /// Every field in declaration order.
    static const FieldTable<Game>& Fields();
};

}  // namespace Korvo
