/*
 * Holds a signed count of 100 ns ticks and converts it to and from larger units. Arithmetic and
 * comparison work on the integer count, so they are exact; only the double conversions can round.
 */
#pragma once
#include <cmath>
#include <compare>
#include <cstdint>

namespace engine {

/// A length of time in .NET's ticks (100 ns), the difference of two DateTime values.
class TimeSpan {
  public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    // Explicit, so a bare number of seconds or milliseconds cannot slip in as ticks.
    constexpr explicit TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}
    /// Rounded to the nearest tick.
    static TimeSpan FromSeconds(double seconds) { return TimeSpan(std::llround(seconds * TICKS_PER_SECOND)); }
    // 1.5 days gives 1,296,000,000,000 ticks. Halves round away from zero, and the product must
    // fit in 64 bits.
    static TimeSpan FromDays(double days) { return TimeSpan(std::llround(days * double(TICKS_PER_DAY))); }

    constexpr std::int64_t Ticks() const { return m_ticks; }
    // Converted to double before dividing, which keeps the fraction: 15,000 ticks are 1.5 ms, not
    // 1.
    constexpr double TotalMilliseconds() const { return double(m_ticks) / TICKS_PER_MILLISECOND; }
    constexpr double TotalSeconds() const { return double(m_ticks) / TICKS_PER_SECOND; }
    constexpr double TotalMinutes() const { return double(m_ticks) / TICKS_PER_MINUTE; }
    constexpr double TotalHours() const { return double(m_ticks) / TICKS_PER_HOUR; }
    constexpr double TotalDays() const { return double(m_ticks) / double(TICKS_PER_DAY); }
    /// Whole days, toward zero (as .NET's TimeSpan.Days).
    constexpr int Days() const { return int(m_ticks / TICKS_PER_DAY); }

    // The result must stay within the 64-bit range.
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    // Defaulting this also supplies ==; negative spans sort before zero.
    constexpr auto operator<=>(const TimeSpan&) const = default;

  private:
    std::int64_t m_ticks = 0;
};

}  // namespace engine
