/*
 * Checks DateTime against fixed calendar values, tick counts and texts under a fixed time zone, so
 * the results do not depend on the machine. The fixture sets the zone before each test and puts
 * back the old one after it. Current time comes from a clock that a test installs, which makes
 * even Now predictable. Many checks go through ToString, whose ending also shows the kind: Z for
 * UTC, an offset for local and nothing for unspecified.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/time/Clock.h"
#include "engine/time/Log.h"

namespace engine {
namespace {

/// Runs a test in central European time (no tz database needed: a POSIX rule).
class DateTimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The value is copied because the pointer from getenv may no longer be valid once setenv
        // has changed the variable.
        if (const char* tz = std::getenv("TZ")) m_oldTz = tz;
        // POSIX counts offsets westward, so CET-1 is one hour ahead of UTC. Summer time runs from
        // the last Sunday of March, at 02:00 by default, to the last Sunday of October at 03:00.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // Makes the C library read TZ again; the same is needed after restoring it.
        tzset();
    }
    void TearDown() override {
        if (m_oldTz)
            setenv("TZ", m_oldTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        // A test may have installed a clock that lives on its own stack, so the pointer must not
        // stay for the next test.
        Clock::Install(nullptr);
    }
    // Empty when TZ was not set at all. TearDown then removes the variable, since an empty TZ is
    // not the same as none.
    std::optional<std::string> m_oldTz;
};

TEST_F(DateTimeTest, CalendarFieldsAndTicksMatchDotNet) {
    // Ticks are steps of 100 ns from the start of year 1, so 1970 begins at 719162 days times
    // 864000000000. Days of the week count from Sunday as 0, which makes the Thursday 1970-01-01 a
    // 4.
    struct Case {
        DateTime date;
        std::int64_t ticks;
        int year, month, day, dayOfWeek;
        const char* text;
    };
    const Case kCases[] = {
        {DateTime::MinValue, 0, 1, 1, 1, 1, "0001-01-01T00:00:00"},  // a Monday
        {DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc), 621355968000000000, 1970, 1, 1, 4,
         "1970-01-01T00:00:00Z"},
        {DateTime(2000, 2, 29), 630873792000000000, 2000, 2, 29, 2, "2000-02-29T00:00:00"},
        {DateTime(2023, 11, 14, 22, 13, 20, DateTimeKind::Utc), 638355968000000000, 2023, 11, 14, 2,
         "2023-11-14T22:13:20Z"},
        {DateTime::MaxValue, 3155378975999999999, 9999, 12, 31, 5, "9999-12-31T23:59:59.9999999"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.date.Ticks(), c.ticks);
        EXPECT_EQ(c.date.Year(), c.year);
        EXPECT_EQ(c.date.Month(), c.month);
        EXPECT_EQ(c.date.Day(), c.day);
        EXPECT_EQ(c.date.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(c.date.ToString(), c.text);
    }
    EXPECT_EQ(DateTime::FromUnixSeconds(1700000000), DateTime(2023, 11, 14, 22, 13, 20, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::FromUnixSeconds(1700000000).ToUnixSeconds(), 1700000000);
}

// A bad part does not throw: the constructor logs an assert and yields MinValue. 2023 is not a
// leap year, and hours end at 23, so both dates below are refused.
TEST_F(DateTimeTest, OutOfRangePartsAreReportedAndGiveMinValue) {
    Log::SetEcho(false);
    Log::Capture capture;
    EXPECT_EQ(DateTime(2023, 2, 29), DateTime::MinValue);
    EXPECT_EQ(DateTime(2023, 1, 1, 24, 0, 0), DateTime::MinValue);
    EXPECT_EQ(capture.Count(LogLevel::Assert), 2);
    // The message lists all six parts, with zeros for the time that the caller left out.
    EXPECT_TRUE(capture.Contains("DateTime(2023, 2, 29, 0, 0, 0)"));
}

TEST_F(DateTimeTest, LocalAndUtcConvertWithTheZoneRules) {
    struct Case {
        DateTime utc;
        const char* localText;
    };
    // In the spring case the local clock goes from 02:00 straight to 03:00 at 01:00 UTC, so the
    // expected text has hour 3 and already the summer offset.
    const Case kCases[] = {
        {DateTime(2023, 1, 15, 12, 0, 0, DateTimeKind::Utc), "2023-01-15T13:00:00+01:00"},  // winter
        {DateTime(2023, 7, 15, 12, 0, 0, DateTimeKind::Utc), "2023-07-15T14:00:00+02:00"},  // summer
        {DateTime(2023, 12, 31, 23, 30, 0, DateTimeKind::Utc),
         "2024-01-01T00:30:00+01:00"},                                                     // across new year
        {DateTime(2023, 3, 26, 1, 0, 0, DateTimeKind::Utc), "2023-03-26T03:00:00+02:00"},  // the spring jump
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.localText);
        DateTime local = c.utc.ToLocalTime();
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(local.ToString(), c.localText);
        // The way back must undo the offset that was in force at that moment, one hour in January
        // and two in July, to reach the same ticks.
        EXPECT_EQ(local.ToUniversalTime().Ticks(), c.utc.Ticks());
        // Ticks of the two values differ by the offset, yet both stand for one instant, so
        // ToTimePoint has to take the kind into account.
        EXPECT_EQ(local.ToTimePoint(), c.utc.ToTimePoint());
    }
    // Unspecified counts as UTC going to local, and as local going to UTC, as in .NET.
    DateTime plain(2023, 1, 15, 12, 0, 0);
    // Noon read as UTC is 13:00 local in winter, and noon read as local is 11:00 UTC.
    EXPECT_EQ(plain.ToLocalTime().Hour(), 13);
    EXPECT_EQ(plain.ToUniversalTime().Hour(), 11);
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime(), DateTime::MinValue);  // clamped, not wrapped
}

TEST_F(DateTimeTest, NowComesFromTheEngineClock) {
    VirtualClock clock;
    // 250 microseconds are 2500 ticks. They print as .00025 because zeros at the end of the
    // fraction are left out.
    auto instant = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000)) +
                   std::chrono::microseconds(250);
    clock.SetNow(instant);
    Clock::Install(&clock);
    EXPECT_EQ(DateTime::UtcNow().ToString(), "2023-11-14T22:13:20.00025Z");
    EXPECT_EQ(DateTime::UtcNow().ToTimePoint(), instant);
    EXPECT_EQ(DateTime::Now().ToString(), "2023-11-14T23:13:20.00025+01:00");
    // Midnight is taken in the local zone, so the text carries +01:00 and not Z.
    EXPECT_EQ(DateTime::Today().ToString(), "2023-11-14T00:00:00+01:00");
}

TEST_F(DateTimeTest, ArithmeticAndComparison) {
    const DateTime start(2024, 2, 28, 23, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(start.AddHours(2).ToString(), "2024-02-29T01:00:00Z");
    // One and a half days are 36 hours: from 28 February 23:00 through the leap day to 1 March
    // 11:00.
    EXPECT_EQ(start.AddDays(1.5).ToString(), "2024-03-01T11:00:00Z");
    EXPECT_EQ(start.AddDays(-365).ToString(), "2023-02-28T23:00:00Z");
    EXPECT_EQ(start.AddSeconds(0.125).Millisecond(), 125);
    EXPECT_EQ(start.Date().ToString(), "2024-02-28T00:00:00Z");
    // Cutting off the time must keep the kind, or a later conversion would treat the date as
    // unspecified.
    EXPECT_EQ(start.Date().Kind(), DateTimeKind::Utc);
    const DateTime later = start.AddDays(3).AddMinutes(30);
    EXPECT_LT(start, later);
    // TotalHours gives the whole span with its fraction, 3 times 24 plus 0.5, while Days counts
    // only the full days.
    EXPECT_EQ((later - start).TotalHours(), 72.5);
    EXPECT_EQ((later - start).Days(), 3);
    EXPECT_EQ(later - (later - start), start);
    // Kinds do not take part in comparison, as in .NET.
    EXPECT_EQ(start, start.SpecifyKind(DateTimeKind::Local));
    // Sums that leave the range stop at its ends instead of wrapping around.
    EXPECT_EQ(DateTime::MaxValue.AddDays(1), DateTime::MaxValue);
    EXPECT_EQ(DateTime::MinValue.AddSeconds(-1), DateTime::MinValue);
}

TEST_F(DateTimeTest, ParsesIso8601AndReportsWhatIsWrong) {
    struct Case {
        const char* text;
        const char* roundTrip;  // ToString of the result
        DateTimeKind kind;
    };
    // Digits after the seventh are cut, as a tick is the smallest step. With +05:30, 22:13:20 is
    // 16:43:20 UTC and so 17:43:20 in the winter zone; with -0400 in July, midnight is 04:00 UTC
    // and 06:00 local.
    const Case kCases[] = {
        {"2023-11-14", "2023-11-14T00:00:00", DateTimeKind::Unspecified},
        {"2023-11-14T22:13", "2023-11-14T22:13:00", DateTimeKind::Unspecified},
        {"2023-11-14T22:13:20Z", "2023-11-14T22:13:20Z", DateTimeKind::Utc},
        {"2023-11-14 22:13:20.5Z", "2023-11-14T22:13:20.5Z", DateTimeKind::Utc},
        {"2023-11-14T22:13:20.123456789Z", "2023-11-14T22:13:20.1234567Z", DateTimeKind::Utc},
        // an offset is converted to this machine's local time
        {"2023-11-14T22:13:20+05:30", "2023-11-14T17:43:20+01:00", DateTimeKind::Local},
        {"2023-07-01T00:00:00-0400", "2023-07-01T06:00:00+02:00", DateTimeKind::Local},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        Result<DateTime> d = DateTime::Parse(c.text);
        ASSERT_TRUE(d) << d.Error();
        EXPECT_EQ(d->ToString(), c.roundTrip);
        EXPECT_EQ(d->Kind(), c.kind);
        // What ToString writes must be readable again without losing a tick, also for local
        // values, where the offset in the text carries the zone.
        EXPECT_EQ(DateTime::Parse(d->ToString())->Ticks(), d->Ticks());
    }
    // Covers parts that are out of range, such as month 13 or year 0, and forms that are
    // incomplete: a point with no digits after it, a one-digit offset, a one-digit month.
    const char* const kBad[] = {"",
                                "yesterday",
                                "2023-13-01",
                                "2023-02-29",
                                "2023-11-14T25:00",
                                "2023-11-14T22:13:20.",
                                "2023-11-14T22:13:20+1",
                                "2023-11-14T22:13:20 UTC",
                                "0000-01-01",
                                "2023-1-14"};
    for (const char* text : kBad) {
        SCOPED_TRACE(text);
        Result<DateTime> d = DateTime::Parse(text);
        ASSERT_FALSE(d);
        EXPECT_NE(d.Error().find("bad date"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
