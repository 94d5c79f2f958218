#pragma once
#include "services/controller/IAnalyticEvent.h"

namespace Korvo {

/// The sink used while analytics are switched off: every call becomes a log line.
class AnalyticEventMock final : public IAnalyticEvent {
  public:
    void Init() override {}
    void PushCachedEvents() override {}
    void PushEvent(const std::string& eventName, float value, AnalyticParamsPtr param) override;
    void SetUserProperty(const std::string& name, const std::string& property) override;
    bool IsDisable() const override { return m_IsDisable; }
    void SetIsDisable(bool isDisable) override { m_IsDisable = isDisable; }

  private:
    bool m_IsDisable = false;
};

}  // namespace Korvo
