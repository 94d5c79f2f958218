#pragma once
#include <vector>

#include "game/GameEnums.h"
#include "game/config/AssetRef.h"
#include "util/RecordFields.h"

/// A range a value is drawn from uniformly.
struct RangeValue {
    float minValue = 0;
    float maxValue = 0;

    PX_RECORD_FIELDS(RangeValue, PX_FIELD(minValue) PX_FIELD(maxValue))
    void Validate(Korvo::JsonReader& reader) const;
};

/// A ball size's weight among the ball-drop boss's automatic drops.
struct BossLevelDropBallConfig {
    BallSize ballSize = BallSize::XL;
    float rate = 0;

    PX_RECORD_FIELDS(BossLevelDropBallConfig, PX_FIELD(ballSize) PX_FIELD(rate))
};

/// Boss tuning (the operations live with the boss controller).
struct BossLevelConfig {
    float goldCollectPercent = 0;  ///< share of the level's gold kept on a loss
    float baseTime = 0;            ///< time-attack limit at the first boss level, seconds
    float minTime = 0;             ///< its floor
    /// The time attack gives at least this many seconds for each ball the level needs, so a
    /// fuller tube is not a shorter deadline per ball (0: the level number alone decides).
    float minTimePerBall = 0;
    float deltaTime = 0;
    float baseBallRate = 0;  ///< factor on every ball amount of a ball-drop level (rounded down)
    float dropBallTime = 0;  ///< seconds between automatic drops
    std::vector<BossLevelDropBallConfig> listDropBallConfig;
    std::vector<TemplateRef> listBanLevel;  ///< level templates never used for a ball-drop boss
    RangeValue lineDownSpeed;
    RangeValue lineDownResetTime;

    /// The time-attack countdown at `level`: a second less every boss level, never below
    /// `minTime`.
    float BossTimeAttackTime(int level) const;
    /// The countdown for a level of `totalBall` balls that the level number alone gives `time`.
    float FitTimeAttackToBalls(float time, int totalBall) const;

    PX_RECORD_FIELDS(BossLevelConfig,
                     PX_FIELD(goldCollectPercent) PX_FIELD(baseTime) PX_FIELD(minTime)
                         PX_FIELD(minTimePerBall) PX_FIELD(deltaTime) PX_FIELD(baseBallRate)
                             PX_FIELD(dropBallTime) PX_FIELD(listDropBallConfig) PX_FIELD(listBanLevel)
                                 PX_FIELD(lineDownSpeed) PX_FIELD(lineDownResetTime))
};
