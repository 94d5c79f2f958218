#pragma once
#include <string>

#include "services/controller/AnalyticParams.h"

namespace Korvo {

/// The root of the tracking events: a name, a value and the event's own parameters, read
/// when the services controller pushes it. One object serves one push.
class AnalyticEvent {
  public:
    virtual ~AnalyticEvent() = default;
    virtual std::string Name() const { return "EVENT"; }
    virtual float GetValue() const { return 1; }
    /// A new map on every call; the caller may add to it.
    virtual AnalyticParams GetParams() const { return {}; }
};

}  // namespace Korvo
