#pragma once
#include <functional>
#include <string>

#include "engine/platform/DateTime.h"
#include "services/time/TimeCheckType.h"

namespace Korvo {

/// The current time from the maker's time service, or from the device clock.
class ITimeServer {
  public:
    virtual ~ITimeServer() = default;
    virtual void SetCheckType(TimeCheckType type) = 0;
    /// A request on every frame from the next one on whenever `delayTime` seconds of real
    /// time have passed since the last one (at once when none was made yet).
    virtual void RequestTimeAuto(float delayTime, std::function<void(bool)> callback) = 0;
    /// Asks now; while a request runs, the call is dropped without calling `callback`.
    virtual void RequestTimeNow(std::function<void(bool)> callback) = 0;
    /// The last request delivered server time.
    virtual bool IsHaveTimeNow() = 0;
    /// The server time of the last answer in local time, else the device's local now.
    virtual engine::DateTime GetTimeNowToLocal() = 0;
    /// The server time of the last answer in UTC, else the device's UTC now.
    virtual engine::DateTime GetTimeNow() = 0;
    virtual void SetServerURL(const std::string& url) = 0;
};

}  // namespace Korvo
