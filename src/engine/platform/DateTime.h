#pragma once
#include <chrono>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/Result.h"
#include "engine/platform/TimeSpan.h"

namespace engine {

/// Whether a DateTime is wall-clock time of this machine's zone, UTC, or not said.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// A date and time as .NET keeps it: ticks of 100 ns since 0001-01-01 00:00 and a kind.
/// Comparisons look at the ticks only, as in .NET. Local conversions use the process's
/// time zone (TZ). "Now" comes from engine::Clock, so tests run on the virtual clock.
class DateTime {
  public:
    static const DateTime MinValue;  ///< 0001-01-01 00:00:00
    static const DateTime MaxValue;  ///< 9999-12-31 23:59:59.9999999

    /// MinValue, unspecified kind.
    constexpr DateTime() = default;
    /// Out-of-range parts are a caller's bug: logged as an assert, the result is MinValue.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    /// Clamped to [MinValue, MaxValue].
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromTimePoint(std::chrono::system_clock::time_point t);  ///< UTC
    static DateTime FromUnixSeconds(std::int64_t seconds);                   ///< UTC
    static DateTime Now();                                                   ///< local
    static DateTime UtcNow();                                                ///< UTC
    static DateTime Today();                                                 ///< local, midnight
    /// ISO 8601: "2023-11-14", "2023-11-14T22:13:20", with ".fffffff", "Z" (UTC) or "+01:00"
    /// (an offset gives local time, as .NET's round-trip parsing does).
    static Result<DateTime> Parse(std::string_view text);

    std::int64_t Ticks() const { return m_ticks; }
    DateTimeKind Kind() const { return m_kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return int(TimeOfDayTicks() / TimeSpan::TICKS_PER_HOUR); }
    int Minute() const { return int(TimeOfDayTicks() / TimeSpan::TICKS_PER_MINUTE % 60); }
    int Second() const { return int(TimeOfDayTicks() / TimeSpan::TICKS_PER_SECOND % 60); }
    int Millisecond() const { return int(TimeOfDayTicks() / TimeSpan::TICKS_PER_MILLISECOND % 1000); }
    /// 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const { return int((m_ticks / TimeSpan::TICKS_PER_DAY + 1) % 7); }
    TimeSpan TimeOfDay() const { return TimeSpan(TimeOfDayTicks()); }
    /// Same day at 00:00, same kind.
    DateTime Date() const { return DateTime(m_ticks - TimeOfDayTicks(), m_kind); }

    /// Unspecified counts as UTC here and as local in ToUniversalTime, as in .NET.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    DateTime SpecifyKind(DateTimeKind kind) const { return DateTime(m_ticks, kind); }
    std::chrono::system_clock::time_point ToTimePoint() const;
    std::int64_t ToUnixSeconds() const;

    DateTime Add(TimeSpan span) const { return FromTicks(m_ticks + span.Ticks(), m_kind); }
    DateTime AddTicks(std::int64_t ticks) const { return Add(TimeSpan(ticks)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

    TimeSpan operator-(const DateTime& other) const { return TimeSpan(m_ticks - other.m_ticks); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }

    /// ISO 8601 round-trip text: fraction only when non-zero, "Z" for UTC, the zone offset
    /// for local, nothing for unspecified ("2023-11-14T22:13:20Z").
    std::string ToString() const;

  private:
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind) {}
    std::int64_t TimeOfDayTicks() const { return m_ticks % TimeSpan::TICKS_PER_DAY; }

    std::int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{3'155'378'975'999'999'999LL, DateTimeKind::Unspecified};

}  // namespace engine
