/*
 * Runs ParallelFor over a table of item counts and thread limits, and counts the visits to each
 * index to show that none is skipped or repeated.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/core/ParallelFor.h"

using namespace engine;

TEST(ParallelFor, EveryItemRunsExactlyOnce) {
    struct Case {
        const char* what;
        size_t count, perThread, maxThreads;
    };
    const Case cases[] = {
        {"nothing to do", 0, 8, 4},
        {"fewer items than one helper's share: the caller alone", 5, 8, 4},
        {"many items on a few threads", 1000, 8, 4},
        {"a helper per item", 16, 1, 16},
        {"one thread asked for", 100, 8, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::atomic<int>> runs(c.count);
        // The counters are atomic because the body may run on several threads, where plain
        // increments could lose a visit.
        ParallelFor(c.count, c.perThread, c.maxThreads, [&](size_t i) { ++runs[i]; });
        for (size_t i = 0; i < c.count; ++i) EXPECT_EQ(runs[i].load(), 1) << "item " << i;
    }
}
