#pragma once
#include <chrono>

namespace engine {

/// Where every notion of time comes from: real seconds since start (monotonic) and the
/// wall-clock date and time. Tests and headless runs use a VirtualClock.
class IClock {
  public:
    virtual ~IClock() = default;
    /// Seconds since the clock started, never going back.
    virtual double RealSeconds() const = 0;
    /// Wall-clock date and time (UTC time point).
    virtual std::chrono::system_clock::time_point Now() const = 0;
};

/// The machine's clocks.
class SystemClock final : public IClock {
  public:
    SystemClock();
    double RealSeconds() const override;
    std::chrono::system_clock::time_point Now() const override;

  private:
    std::chrono::steady_clock::time_point m_start;
};

/// A clock that moves only when told to; its wall clock starts at a fixed date so runs
/// repeat exactly.
class VirtualClock final : public IClock {
  public:
    VirtualClock();
    double RealSeconds() const override { return m_seconds; }
    std::chrono::system_clock::time_point Now() const override;

    void Advance(double seconds);
    /// Moves real seconds forward to exactly `seconds` (never back).
    void AdvanceTo(double seconds);
    /// Sets the wall clock; real seconds are unaffected.
    void SetNow(std::chrono::system_clock::time_point now);

  private:
    double m_seconds = 0.0;
    std::chrono::system_clock::time_point m_wallAtZero;
};

/// Calendar helpers over a clock; local means the process's time zone.
struct LocalDate {
    int year = 1970;
    int month = 1;  ///< 1..12
    int day = 1;    ///< 1..31
    bool operator==(const LocalDate&) const = default;
    /// Days since 1970-01-01 of this calendar date.
    int DaysSinceEpoch() const;
};

/// The current context's clock (a SystemClock until something installs another).
class Clock {
  public:
    static IClock& Current();
    /// Installs `clock` (not owned) or, with nullptr, the system clock again.
    static void Install(IClock* clock);

    static std::chrono::system_clock::time_point Now() { return Current().Now(); }
    static LocalDate Today();
    static LocalDate ToLocalDate(std::chrono::system_clock::time_point t);
};

}  // namespace engine
