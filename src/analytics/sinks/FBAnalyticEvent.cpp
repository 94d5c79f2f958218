/*
 * Sends game events to Facebook as app events once the SDK is initialised, and queues them until
 * then. PushCachedEvents replays the queue through PushEvent, so late and live events take one
 * path. A disabled sink drops new events but keeps those already queued.
 */
#include "analytics/sinks/FBAnalyticEvent.h"

#include "analytics/sinks/ParamConversion.h"
#include "engine/sdk/FacebookSdk.h"
#include "engine/time/Log.h"
#include "util/NumberText.h"

namespace Korvo {

bool FBAnalyticEvent::IsReady() const {
    return m_Sdk.IsInitialized();
}

void FBAnalyticEvent::PushEvent(const std::string& eventName, float value, AnalyticParamsPtr param) {
    if (m_IsDisable) return;
    if (!IsReady()) {
        engine::Log::Info("Push Facebook Event Failed: " + eventName);
        m_ListCachedEvents.push_back({eventName, value, std::move(param)});
        return;
    }
    engine::Log::Info("Push Facebook Event: " + eventName + ", " + FloatText(value));
    m_Sdk.LogAppEvent(
        eventName, double(value),
        param ? ParamConversion::ToFacebook(*param) : std::map<std::string, engine::AnalyticsValue>{});
}

void FBAnalyticEvent::PushCachedEvents() {
    if (m_IsDisable || !IsReady() || m_ListCachedEvents.empty()) return;
    engine::Log::Info("Push Facebook CachedEvents: " + std::to_string(m_ListCachedEvents.size()));
    // The queue is moved to a local first: PushEvent appends to the member when the SDK isn't
    // ready, which would invalidate a loop over it.
    std::vector<AnalyticEventData> cached = std::move(m_ListCachedEvents);
    m_ListCachedEvents.clear();
    for (AnalyticEventData& e : cached) PushEvent(e.eventName, e.value, std::move(e.param));
}

}  // namespace Korvo
