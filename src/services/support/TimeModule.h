/*
 * Declares a formatter that keeps a duration already split into fields, so the getters and
 * GetTimeString only read stored values.
 */
#pragma once
#include "services/support/ITimeService.h"

namespace Korvo {

/// The clock formatter.
class TimeModule final : public ITimeService {
  public:
    void SetTotalSeconds(int totalSeconds) override;
    int GetSeconds() override { return seconds; }
    int GetMinutes() override { return minutes; }
    int GetHours() override { return hours; }
    std::string GetTimeString(bool withSpace) override;

    // The four fields below are derived from this by SetTotalSeconds; writing it directly does not
    // update them.
    long totalSeconds = 0;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    std::string format = "00";  ///< at least two digits per field
    std::string split = ":";
    std::string split2 = " : ";

  private:
    std::string Field(int value) const;
};

}  // namespace Korvo
