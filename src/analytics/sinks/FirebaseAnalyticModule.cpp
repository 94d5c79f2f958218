/*
 * Passes game events and user properties to Firebase once its set-up reports ready, and holds them
 * back until then. A flush replays held items through the same public methods that took them, so
 * an item that still can't go out is simply held again. Events go before properties in a flush,
 * and a disabled sink drops new items while keeping the held ones.
 */
#include "analytics/sinks/FirebaseAnalyticModule.h"

#include <algorithm>

#include "analytics/sinks/ParamConversion.h"
#include "engine/sdk/FirebaseAnalytics.h"
#include "engine/time/Log.h"
#include "services/support/ISetUpSdkService.h"
#include "util/NumberText.h"

namespace Korvo {

// "level-up done" becomes "level_up_done"; other characters pass through unchanged.
std::string FirebaseAnalyticModule::FirebaseName(const std::string& name) {
    std::string out = name;
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == ' ' || c == '-'; }, '_');
    return out;
}

bool FirebaseAnalyticModule::IsReady() const {
    return m_FirebaseSDK.IsReady();
}

void FirebaseAnalyticModule::PushEvent(const std::string& eventName, float value, AnalyticParamsPtr param) {
    if (m_IsDisable) return;
    if (!IsReady()) {
        engine::Log::Info("Push Firebase Event Failed: " + eventName);
        // The name is kept as the game gave it; Send converts it when the event finally goes out.
        m_ListCachedEvents.push_back({eventName, value, std::move(param)});
        return;
    }
    Send(eventName, value, param.get());
}

void FirebaseAnalyticModule::Send(const std::string& eventName, float value, const AnalyticParams* param) {
    std::vector<engine::AnalyticsParameter> parameters{
        {engine::FirebaseAnalytics::PARAMETER_VALUE, double(value)}};
    if (param) {
        for (const auto& [key, v] : *param) {
            engine::Log::Info("Firebase param " + key + ": " + ParamConversion::TypeName(v));
            // A parameter with no number or text form, such as a bool, is skipped and the event
            // still goes out with the rest.
            if (auto converted = ParamConversion::ToNumberOrText(v))
                parameters.push_back({key, std::move(*converted)});
        }
    }
    engine::Log::Info("Push Firebase Event: " + eventName + ", " + FloatText(value));
    m_Sdk.LogEvent(FirebaseName(eventName), parameters);
}

void FirebaseAnalyticModule::SetUserProperty(const std::string& name, const std::string& property) {
    if (m_IsDisable) return;
    if (IsReady()) {
        m_Sdk.SetUserProperty(name, property);
        return;
    }
    // One value is held per name, so setting a property twice before Firebase is ready sends just
    // the later value.
    m_CacheSetProperty[name] = property;
}

void FirebaseAnalyticModule::PushCachedEvents() {
    if (m_IsDisable) return;
    if (!m_ListCachedEvents.empty()) {
        engine::Log::Info("Push Firebase Cached Events: " + std::to_string(m_ListCachedEvents.size()));
        std::vector<AnalyticEventData> cached = std::move(m_ListCachedEvents);
        m_ListCachedEvents.clear();
        for (AnalyticEventData& e : cached) PushEvent(e.eventName, e.value, std::move(e.param));
    }
    PushCachedProperties();
}

void FirebaseAnalyticModule::PushCachedProperties() {
    if (m_CacheSetProperty.empty()) return;
    engine::Log::Info("Set Firebase Cached Property: " + std::to_string(m_CacheSetProperty.size()));
    // Emptied before the loop because SetUserProperty writes back into this map while Firebase
    // isn't ready.
    std::map<std::string, std::string> cached = std::move(m_CacheSetProperty);
    m_CacheSetProperty.clear();
    for (const auto& [name, property] : cached) SetUserProperty(name, property);
}

}  // namespace Korvo
