/*
 * Counts events by name on top of the normal data store, where each total is kept under a prefixed
 * key, so it outlives both the counting object and a relaunch.
 */
#include "services/support/EventCountModule.h"

#include <gtest/gtest.h>

#include "unit/services/StoreFixture.h"

namespace Korvo::test {
namespace {

using EventCountModuleTest = StoreFixture;

TEST_F(EventCountModuleTest, CountsStartAtOnePerNameAndSurviveRelaunches) {
    {
        // The block ends this object before the relaunch, so the 2 read by the next one must come
        // from the store.
        EventCountModule counts(*normal);
        EXPECT_EQ(counts.GetCount("level_start"), 0);
        EXPECT_EQ(counts.IncreaseCount("level_start"), 1);
        EXPECT_EQ(counts.IncreaseCount("level_start"), 2);
        EXPECT_EQ(counts.IncreaseCount("game_over"), 1) << "each name counts on its own";
    }
    Relaunch();
    EventCountModule counts(*normal);
    EXPECT_EQ(counts.GetCount("level_start"), 2);
    EXPECT_EQ(counts.IncreaseCount("level_start"), 3);
    EXPECT_EQ(normal->GetInt("EventCount.level_start", 0), 3) << "plain value in the normal store";
    counts.ResetCount("level_start");
    EXPECT_EQ(counts.GetCount("level_start"), 0);
    EXPECT_EQ(counts.IncreaseCount("level_start"), 1);
}

}  // namespace
}  // namespace Korvo::test
