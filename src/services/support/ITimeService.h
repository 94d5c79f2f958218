#pragma once
#include <string>

namespace Korvo {

/// Splits a number of seconds into clock fields and writes them as a countdown text.
class ITimeService {
  public:
    virtual ~ITimeService() = default;
    virtual void SetTotalSeconds(int totalSeconds) = 0;
    virtual int GetSeconds() = 0;
    virtual int GetMinutes() = 0;
    virtual int GetHours() = 0;
    /// "dd:hh:mm:ss", "hh:mm:ss", "mm:ss" or "ss", dropping leading zero fields; with
    /// `withSpace` the fields are joined by " : ".
    virtual std::string GetTimeString(bool withSpace) = 0;
};

}  // namespace Korvo
