/*
 * Builds parameters along the class chain: each override takes its base's map and adds one key, so
 * ResultLevel carries both "level" and "time".
 */
#include "analytics/events/TrackingLevel.h"

#include "game/Game.h"
#include "game/profile/PlayerSecret.h"

namespace Korvo::TrackingEvent {

AnalyticParams Level::GetParams() const {
    AnalyticParams params = Game::GetParams();
    params["level"] = DataPlayer().level;
    return params;
}

AnalyticParams ResultLevel::GetParams() const {
    AnalyticParams params = Level::GetParams();
    params["time"] = DataGame().timePlayLevel;
    return params;
}

}  // namespace Korvo::TrackingEvent
