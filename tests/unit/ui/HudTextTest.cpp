/*
 * Checks three small helpers that turn numbers into text for the HUD and the end screen: the boss
 * countdown, the gift percentage and the cached undo number.
 */
#include <gtest/gtest.h>

#include "ui/end/GameEndGroup.h"
#include "ui/hud/BossLevelGroup.h"
#include "ui/hud/NumberTextCache.h"

namespace {

TEST(HudTextTest, CountdownFormats) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Below 60 s the minutes have one digit, from there on two: 75 gives 01:15. At 3600 the text
    // is empty.
    const Case kCases[] = {
        {0, "0:00"}, {59, "0:59"}, {60, "01:00"}, {75, "01:15"}, {3599, "59:59"}, {3600, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(BossLevelGroup::CountdownText(c.seconds), c.text);
    }
}

TEST(HudTextTest, GiftPercentRoundsHalvesToEven) {
    struct Case {
        float value;
        const char* text;
    };
    // 0.125 is 12.5 percent and goes down to the even 12, while 0.135 goes up to 14.
    const Case kCases[] = {
        {0.2f, "20%"}, {1.f, "100%"}, {0.f, "0%"}, {0.125f, "12%"}, {0.135f, "14%"}, {0.6f, "60%"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(GameEndGroup::ProgressText(c.value), c.text);
    }
}

TEST(HudTextTest, TheUndoTextIsMadeOncePerValue) {
    NumberTextCache cache;
    const std::string& five = cache.Get(5);
    EXPECT_EQ(five, "5");
    // Addresses are compared, so the second Get must return the stored string. The final size of 2
    // counts 5 once and -1 once.
    EXPECT_EQ(&cache.Get(5), &five) << "the same string again";
    EXPECT_EQ(cache.Get(-1), "-1");
    EXPECT_EQ(cache.size(), 2u);
}

}  // namespace
