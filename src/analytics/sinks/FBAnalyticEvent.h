#pragma once
#include <vector>

#include "analytics/sinks/AnalyticEventData.h"
#include "services/controller/IAnalyticEvent.h"

namespace engine {
class FacebookSdk;
}

namespace Korvo {

/// The Facebook sink: app events with the event's value as the value to sum. Events pushed
/// before the SDK has initialised wait in order and go out with the next flush.
class FBAnalyticEvent final : public IAnalyticEvent {
  public:
    explicit FBAnalyticEvent(engine::FacebookSdk& sdk) : m_Sdk(sdk) {}

    void Init() override {}
    void PushCachedEvents() override;
    void PushEvent(const std::string& eventName, float value, AnalyticParamsPtr param) override;
    void SetUserProperty(const std::string&, const std::string&) override {}
    bool IsDisable() const override { return m_IsDisable; }
    void SetIsDisable(bool isDisable) override { m_IsDisable = isDisable; }
    std::string SinkName() const override { return "Facebook"; }

    std::size_t CachedCount() const { return m_ListCachedEvents.size(); }

  private:
    bool IsReady() const;

    engine::FacebookSdk& m_Sdk;
    std::vector<AnalyticEventData> m_ListCachedEvents;
    bool m_IsDisable = false;
};

}  // namespace Korvo
