/*
 * Drives the two retention counters with a virtual clock and checks them through the getters and
 * the stored keys. The date counter rises by one when an update falls on another local date than
 * the last one; the day counter is the number of whole 24-hour spans since the first time, plus
 * one. The clock has to be set before UpdateTimeNow, which takes the time and writes the results
 * to the store.
 */
#include "services/support/RetentionModule.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/time/Clock.h"
#include "services/time/TimeServerModule.h"
#include "unit/services/StoreFixture.h"

namespace Korvo::test {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

/// The device clock (no server answer) on the virtual clock, three hours east of UTC.
struct RetentionModuleTest : StoreFixture {
    engine::VirtualClock clock;
    TimeServerModule time{nullptr, json};

    RetentionModuleTest() {
        // POSIX zone offsets count westwards, so -3 means three hours east; tzset makes the C
        // library take up the change.
        setenv("TZ", "<+03>-3", 1);
        tzset();
        engine::Clock::Install(&clock);
    }
    // The installed clock is a member of this fixture, so the global pointer is cleared before the
    // member dies.
    ~RetentionModuleTest() override { engine::Clock::Install(nullptr); }

    void SetLocal(int day, int hour, int minute = 0) {
        // The Local kind applies the zone: 23:00 on day 1 becomes 20:00 UTC.
        clock.SetNow(DateTime(2026, 3, day, hour, minute, 0, DateTimeKind::Local).ToTimePoint());
    }
};

TEST_F(RetentionModuleTest, DatesCountCalendarDaysAndDaysCountElapsedTime) {
    struct Step {
        const char* what;
        int day, hour, minute;
        int dx, dy;
    };
    const Step kSteps[] = {
        {"first time, day 1 23:00", 1, 23, 0, 1, 1},
        {"same evening", 1, 23, 59, 1, 1},
        {"day 2 01:00: a new date, two hours elapsed", 2, 1, 0, 2, 1},
        {"day 2 22:59: still under a day", 2, 22, 59, 2, 1},
        {"day 3 00:00: 25 hours after the first time", 3, 0, 0, 3, 2},
        {"day 9 12:00: days skipped count once", 9, 12, 0, 4, 8},
    };
    // One module serves all rows, so each row builds on the one before and their order matters.
    // The last row lies 7 days 13 hours after the first, giving 7 + 1 = 8 days, while the date
    // count only goes from 3 to 4.
    RetentionModule retention(*normal, time);
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.what);
        SetLocal(s.day, s.hour, s.minute);
        retention.UpdateTimeNow();
        EXPECT_EQ(retention.GetCountDate(), s.dx);
        EXPECT_EQ(retention.GetCountDay(), s.dy);
        EXPECT_EQ(normal->GetInt(RetentionModule::COUNT_DATE_KEY, 0), s.dx);
        EXPECT_EQ(normal->GetInt(RetentionModule::COUNT_DAY_KEY, 0), s.dy);
        EXPECT_EQ(normal->GetString(RetentionModule::LAST_TIME_KEY, ""),
                  std::to_string(DateTime(2026, 3, s.day, s.hour, s.minute, 0).Ticks()))
            << "local date-time as ticks";
    }
    EXPECT_EQ(normal->GetString(RetentionModule::FIRST_TIME_KEY, ""),
              std::to_string(DateTime(2026, 3, 1, 23, 0, 0).Ticks()));
}

TEST_F(RetentionModuleTest, AReturningPlayerStartsAtOneUntilTheFirstUpdate) {
    SetLocal(1, 10);
    RetentionModule(*normal, time).UpdateTimeNow();
    SetLocal(4, 11);
    RetentionModule(*normal, time).UpdateTimeNow();
    Relaunch();
    // Relaunch replaces the store objects, so the module is built on the new one. The next update
    // finds a new date, 2 + 1 = 3, and 3 days 23 hours elapsed, 3 + 1 = 4.
    RetentionModule retention(*normal, time);
    EXPECT_EQ(retention.GetCountDate(), 1);
    EXPECT_EQ(retention.GetCountDay(), 1);
    SetLocal(5, 9);
    retention.UpdateTimeNow();
    EXPECT_EQ(retention.GetCountDate(), 3);
    EXPECT_EQ(retention.GetCountDay(), 4);
}

TEST_F(RetentionModuleTest, UnreadableStoredTimesCountAsNow) {
    SetLocal(1, 10);
    normal->SetString(RetentionModule::FIRST_TIME_KEY, "yesterday");
    normal->SetString(RetentionModule::LAST_TIME_KEY, "-5");
    normal->SetInt(RetentionModule::COUNT_DATE_KEY, 6);
    RetentionModule retention(*normal, time);
    retention.UpdateTimeNow();
    EXPECT_EQ(retention.GetCountDate(), 6) << "the last time reads as now: same date";
    EXPECT_EQ(retention.GetCountDay(), 1);
}

TEST_F(RetentionModuleTest, AClockSetBackDoesNotLowerTheDayCount) {
    SetLocal(5, 10);
    RetentionModule retention(*normal, time);
    retention.UpdateTimeNow();
    SetLocal(7, 12);
    retention.UpdateTimeNow();
    ASSERT_EQ(retention.GetCountDay(), 3);
    // The earlier update gave 2 days 2 hours, hence 3; the negative span now must not replace it.
    SetLocal(3, 12);  // before the first time
    retention.UpdateTimeNow();
    EXPECT_EQ(retention.GetCountDay(), 3);
    EXPECT_EQ(retention.GetCountDate(), 3) << "another date all the same";
}

}  // namespace
}  // namespace Korvo::test
