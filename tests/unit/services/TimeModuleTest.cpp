/*
 * Checks how TimeModule splits a total of seconds into fields and writes them as text, plain or
 * with spaces around the colons.
 */
#include "services/support/TimeModule.h"

#include <gtest/gtest.h>

namespace Korvo::test {
namespace {

TEST(TimeModuleTest, SplitsSecondsAndDropsLeadingZeroFields) {
    struct Case {
        int total;
        int hours, minutes, seconds;
        const char* text;
        const char* spaced;
    };
    // 3725 is 1 * 3600 + 2 * 60 + 5, hence 01:02:05. Whole days are taken out before the hours, so
    // 86400 + 3661 has 1 hour and not 25. Two digits are a minimum width: 100 days keep all three.
    const Case kCases[] = {
        {0, 0, 0, 0, "00", "00"},
        {59, 0, 0, 59, "59", "59"},         // seconds alone
        {60, 0, 1, 0, "01:00", "01 : 00"},  // minutes from the first full one
        {3599, 0, 59, 59, "59:59", "59 : 59"},
        {3725, 1, 2, 5, "01:02:05", "01 : 02 : 05"},
        {86399, 23, 59, 59, "23:59:59", "23 : 59 : 59"},
        {86400 + 3661, 1, 1, 1, "01:01:01:01", "01 : 01 : 01 : 01"},  // days shown from one on
        {100 * 86400 + 5, 0, 0, 5, "100:00:00:05", "100 : 00 : 00 : 05"},
    };
    TimeModule time;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.total);
        time.SetTotalSeconds(c.total);
        EXPECT_EQ(time.totalSeconds, c.total);
        EXPECT_EQ(time.GetHours(), c.hours);
        EXPECT_EQ(time.GetMinutes(), c.minutes);
        EXPECT_EQ(time.GetSeconds(), c.seconds);
        EXPECT_EQ(time.GetTimeString(false), c.text);
        EXPECT_EQ(time.GetTimeString(true), c.spaced);
    }
}

}  // namespace
}  // namespace Korvo::test
