#pragma once
#include <string>

#include "services/controller/AnalyticParams.h"

namespace Korvo {

/// One analytics sink: delivers the game's events to one outside analytics service.
class IAnalyticEvent {
  public:
    virtual ~IAnalyticEvent() = default;
    virtual void Init() = 0;
    /// Pushes what was cached while the sink's SDK was not ready.
    virtual void PushCachedEvents() = 0;
    /// `param` is never null here; the sink may keep it.
    virtual void PushEvent(const std::string& eventName, float value, AnalyticParamsPtr param) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& property) = 0;
    /// A disabled sink drops everything.
    virtual bool IsDisable() const = 0;
    virtual void SetIsDisable(bool isDisable) = 0;
    /// What the developer menu calls the sink.
    virtual std::string SinkName() const { return "analytics"; }
    /// Whether the sink passes this event on to its SDK (a disabled sink passes nothing).
    virtual bool Accepts(const std::string& eventName) const {
        (void)eventName;
        return !IsDisable();
    }
};

}  // namespace Korvo
