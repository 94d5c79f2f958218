/*
 * Sends events and user properties to the analytics sinks. A push flushes the sinks' caches,
 * completes the parameters, records the event in EventHistory and then delivers one shared map to
 * each sink in list order. A/B assignments come back through a callback and take the same path.
 */
#include "engine/time/Log.h"
#include "services/controller/EventHistory.h"
#include "services/controller/ServicesController.h"

namespace Korvo {

void ServicesController::PushEvent(const AnalyticEvent& evt) {
    PushEvent(evt.Name(), evt.GetValue(), std::make_shared<AnalyticParams>(evt.GetParams()));
}

// The caller's map is changed in place: it gains the standard and custom entries, so a map reused
// for another push still carries the earlier ones.
void ServicesController::PushEvent(const std::string& eventName, float value, AnalyticParamsPtr param) {
    Init();
    // Cached events are offered to the sinks first so that they can go out ahead of this newer
    // one.
    PushCachedEvents();
    if (!param) param = std::make_shared<AnalyticParams>();
    (*param)["count"] = m_EventCount->IncreaseCount(eventName);
    (*param)["Dx"] = m_Retention->GetCountDate();
    (*param)["Dy"] = m_Retention->GetCountDay();
    if (m_ServiceData->dictCustomParams) {
        // The function runs at each push, and its entries are written last, so a custom "count"
        // would replace the standard one.
        auto custom = m_ServiceData->dictCustomParams->find(eventName);
        if (custom != m_ServiceData->dictCustomParams->end()) {
            for (auto& [key, extra] : custom->second()) (*param)[key] = std::move(extra);
        }
    }
    std::vector<std::string> sinks;
    for (const std::shared_ptr<IAnalyticEvent>& sink : m_ListAnalytics)
        if (sink->Accepts(eventName)) sinks.push_back(sink->SinkName());
    // Recorded before delivery, because the sinks share the map and may keep it.
    EventHistory::Record(eventName, value, *param, std::move(sinks));
    for (const std::shared_ptr<IAnalyticEvent>& sink : m_ListAnalytics)
        sink->PushEvent(eventName, value, param);
}

void ServicesController::PushCachedEvents() {
    for (const std::shared_ptr<IAnalyticEvent>& sink : m_ListAnalytics) sink->PushCachedEvents();
}

void ServicesController::SetUserProperty(const std::string& name, const std::string& property) {
    for (const std::shared_ptr<IAnalyticEvent>& sink : m_ListAnalytics) sink->SetUserProperty(name, property);
}

void ServicesController::SetUpAbTest(const ABTestConfig& abTest, int versionCode) {
    InitServices();
    engine::Ref<ServicesController> self = this;
    const std::string key = abTest.KeyName;
    m_ABTest->SetUpTest(abTest, versionCode, m_IsNewInstall, [self, key](const std::string& s) {
        engine::Log::Info("AB Test event:" + s);
        // The callback may run after the controller is gone, so it checks the reference before
        // using it.
        if (!self) return;
        self->PushEvent(key, 1, std::make_shared<AnalyticParams>(AnalyticParams{{"version", s}}));
        self->SetUserProperty("AB_Version", s);
    });
}

void ServicesController::SetPushCustomEventFirebase() {
    IDataService* remote = DataRemote();
    if (!config.remoteCustomEventFirebase || !m_FirebaseAnalytic || !remote) return;
    // The stored switch means "enabled", hence the negation. A missing key reads as true and
    // leaves the sink on.
    m_FirebaseAnalytic->SetIsDisable(!remote->GetBool(config.remoteCustomEventFirebase->keyName, true));
}

}  // namespace Korvo
