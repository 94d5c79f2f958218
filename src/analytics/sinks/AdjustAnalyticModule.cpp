/*
 * Starts the Adjust SDK in the constructor and forwards an event only when the sink is enabled and
 * DictEvent maps its name to a token. Accepts answers that question without sending, and PushEvent
 * tests the same conditions again, so it can be called without asking first. The list of revenue
 * events decides whether the value goes along.
 */
#include "analytics/sinks/AdjustAnalyticModule.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/PreferenceStore.h"
#include "engine/sdk/AdjustSdk.h"
#include "engine/time/Log.h"
#include "services/controller/RuntimePlatform.h"
#include "util/NumberText.h"

namespace Korvo {

namespace {
// Empty text counts as blank, because all_of holds for an empty range. The unsigned char parameter
// keeps isspace defined for bytes above 127.
bool IsBlankText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

AdjustAnalyticModule::AdjustAnalyticModule(const std::string& androidID, const std::string& iosID)
    : m_Sdk(std::make_unique<engine::AdjustSdk>()) {
    const std::string appToken = RuntimePlatform::IsAndroid() ? androidID : iosID;
    // Blank text turns into "null" in the log line only; the configuration below takes the token
    // unchanged.
    engine::Log::Warning("Adjust AppID: " + (IsBlankText(appToken) ? std::string("null") : appToken));
    engine::AdjustConfig config;
    config.appToken = appToken;
    config.environment = engine::PreferenceStore::Instance().GetInt(ADJUST_SANDBOX, 0) == 1
                             ? engine::AdjustEnvironment::Sandbox
                             : engine::AdjustEnvironment::Production;
    config.logLevel = engine::AdjustLogLevel::Suppress;
    config.sendInBackground = false;
    config.eventBuffering = false;
    config.launchDeferredDeeplink = false;
    m_Sdk->Start(config);
    engine::Log::Warning("Adjust Version:" + engine::AdjustSdk::SdkVersion());
}

// Defined here, where AdjustSdk is a complete type, because the header only forward-declares it
// and unique_ptr needs the full type to delete it.
AdjustAnalyticModule::~AdjustAnalyticModule() = default;

bool AdjustAnalyticModule::Accepts(const std::string& eventName) const {
    return !m_IsDisable && DictEvent && DictEvent->contains(eventName);
}

void AdjustAnalyticModule::PushEvent(const std::string& eventName, float value, AnalyticParamsPtr) {
    if (m_IsDisable || !DictEvent) return;
    auto mapped = DictEvent->find(eventName);
    if (mapped == DictEvent->end()) return;
    engine::AdjustEvent event{mapped->second, std::nullopt, ""};
    std::string text = "Push Adjust Event:" + eventName + "__" + mapped->second;
    // Revenue is looked up by the game's event name, not by the Adjust token.
    if (std::find(m_ListEventRev.begin(), m_ListEventRev.end(), eventName) != m_ListEventRev.end()) {
        event.SetRevenue(double(value), "USD");
        text += "__Rev:" + FloatText(value);
    }
    m_Sdk->TrackEvent(event);
    engine::Log::Info(text);
}

}  // namespace Korvo
