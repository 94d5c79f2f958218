/*
 * Checks which time zone texts a replay accepts: zone names and POSIX rules pass, while text that
 * could name a file elsewhere is refused. The rule "<+0330>-3:30" is well formed but is refused
 * too, because of its colon.
 */
#include <gtest/gtest.h>

#include "app/replay/TimeZone.h"

TEST(ReplayTimeZone, OnlyZoneNamesAndRulesThatReadNoOutsideFileAreTaken) {
    struct Case {
        const char* zone;
        bool safe;
    };
    const Case cases[] = {
        {"Europe/Berlin", true},
        {"America/Argentina/Buenos_Aires", true},
        {"Etc/GMT+12", true},
        {"UTC", true},
        {"CET-1CEST,M3.5.0,M10.5.0/3", true},  // a POSIX rule
        {"<+0330>-3:30", false},               // ':' is how a rule names a file
        {"", false},
        {"/etc/passwd", false},
        {":/home/someone/zone", false},
        {"../../../tmp/zone", false},
        {"Europe/../../tmp", false},
        {"Zone With Spaces", false},
        {"Europe/Berlin\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        EXPECT_EQ(app::TimeZone::IsSafe(c.zone), c.safe);
    }
}
