/*
 * Checks drop times and looks one up by ball size, not by template name, so different templates of
 * one size share an entry.
 */
#include "game/config/BallTimeConfig.h"

#include "util/NumberText.h"

void BallTime::Validate(Korvo::JsonReader& reader) const {
    if (time > 0) return;
    Korvo::JsonReader::Scope scope(reader, "time");
    reader.Fail("must be above 0 seconds, found " + Korvo::FloatText(time));
}

float BallTimeConfig::GetBallSpawnTime(const TemplateRef& ballOriginPrefab,
                                       const BallSizeLookup& sizeOf) const {
    const std::optional<BallSize> size = sizeOf(ballOriginPrefab.name);
    if (!size) return DEFAULT_TIME;
    for (const BallTime& entry : ballTimes) {
        // An entry with an unknown template yields no size and cannot match.
        if (sizeOf(entry.ball.name) == size) return entry.time;
    }
    return DEFAULT_TIME;
}
