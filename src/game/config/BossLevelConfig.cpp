/*
 * Checks value ranges and works out the time-attack countdown for boss levels.
 */
#include "game/config/BossLevelConfig.h"

#include <algorithm>

#include "util/NumberText.h"

void RangeValue::Validate(Korvo::JsonReader& reader) const {
    if (minValue <= maxValue) return;
    Korvo::JsonReader::Scope scope(reader, "maxValue");
    reader.Fail("must not be below minValue " + Korvo::FloatText(minValue) + ", found " +
                Korvo::FloatText(maxValue));
}

float BossLevelConfig::BossTimeAttackTime(int level) const {
    // Integer division counts boss levels: level 5 gives `baseTime`, level 10 one second less.
    return std::max(minTime, baseTime - float(level / 5 - 1));
}

float BossLevelConfig::FitTimeAttackToBalls(float time, int totalBall) const {
    // At 0.5 seconds per ball, 100 balls raise a time of 40 to 50.
    return std::max(time, minTimePerBall * float(std::max(totalBall, 0)));
}
