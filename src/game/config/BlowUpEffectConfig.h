#pragma once
#include "util/RecordFields.h"

/// The end-of-level blow-up: at most `limitTime` seconds in all, `deltaTime` between two
/// balls, then `delayShowEndScreenTime` before the end screen.
struct BlowUpEffectConfig {
    float limitTime = 0;
    float deltaTime = 0;
    float delayShowEndScreenTime = 0;

    /// Seconds between two balls when `ballCount` balls blow up.
    float StepBetweenBalls(int ballCount) const {
        return ballCount > 0 && limitTime < deltaTime * float(ballCount) ? limitTime / float(ballCount)
                                                                         : deltaTime;
    }

    PX_RECORD_FIELDS(BlowUpEffectConfig,
                     PX_FIELD(limitTime) PX_FIELD(deltaTime) PX_FIELD(delayShowEndScreenTime))
};
