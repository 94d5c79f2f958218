/*
 * Writes pushes and user properties as info log lines; while disabled it discards them instead of
 * caching them for later.
 */
#include "services/controller/AnalyticEventMock.h"

#include "engine/time/Log.h"

namespace Korvo {

void AnalyticEventMock::PushEvent(const std::string& eventName, float, AnalyticParamsPtr param) {
    if (m_IsDisable) return;
    // A null map is logged as an empty object, and the event's value is left out.
    const nlohmann::json params = param ? ParamsToJson(*param) : nlohmann::json::object();
    engine::Log::Info("AnalyticMockEvent " + eventName + ": " + params.dump());
}

void AnalyticEventMock::SetUserProperty(const std::string& name, const std::string& property) {
    if (m_IsDisable) return;
    engine::Log::Info("AnalyticMock SetUserProperty: " + name + "; " + property);
}

}  // namespace Korvo
