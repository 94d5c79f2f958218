/*
 * Finds milestone levels by stripping trailing zeros: 200 reduces to 2 and passes, 120 stops at 12
 * and fails.
 */
#include "analytics/events/NamedEvents.h"

namespace Korvo::TrackingEvent {

bool NamedEvents::IsMilestoneLevel(int level) {
    if (level < 1) return false;
    while (level >= 10) {
        if (level % 10 != 0) return false;
        level /= 10;
    }
    return true;
}

}  // namespace Korvo::TrackingEvent
