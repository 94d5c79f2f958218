#pragma once
#include "engine/platform/DateTime.h"
#include "services/data/IDataService.h"
#include "services/time/ITimeServer.h"

namespace Korvo {

/// The day counters pushed with every analytics event: "Dx" counts the distinct local dates
/// on which a time request succeeded, "Dy" numbers the current day since the first one.
/// Both start at 1 and hold their construction values until the first UpdateTimeNow of the
/// process, also for a returning player.
class RetentionModule {
  public:
    static constexpr const char* FIRST_TIME_KEY = "Retention.FirstTime";
    static constexpr const char* LAST_TIME_KEY = "Retention.LastTime";
    static constexpr const char* COUNT_DATE_KEY = "Retention.CountDate";
    static constexpr const char* COUNT_DAY_KEY = "Retention.CountDay";

    RetentionModule(IDataService& data, ITimeServer& timeServer) : m_Data(data), m_Time(timeServer) {}

    /// After every successful time request: counts the time server's local now.
    void UpdateTimeNow();
    /// "Dx" and "Dy".
    int GetCountDate() const { return m_CountDate; }
    int GetCountDay() const { return m_CountDay; }

  private:
    /// A stored local date-time (ticks as decimal text), or `fallback` when absent or unreadable.
    engine::DateTime ReadTime(const char* key, engine::DateTime fallback);
    void WriteTime(const char* key, engine::DateTime time);

    IDataService& m_Data;
    ITimeServer& m_Time;
    engine::DateTime m_FirstTime;
    engine::DateTime m_LastTime;
    int m_CountDate = 1;  ///< "Dx"
    int m_CountDay = 1;   ///< "Dy"
};

}  // namespace Korvo
