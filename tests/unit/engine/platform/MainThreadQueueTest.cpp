/*
 * Checks a queue that takes tasks from any thread and runs them on the thread that calls Drain().
 * The tests cover the order of tasks, what happens to a task posted by a running task, and a task
 * that throws. Drain() returns the number of tasks it ran, which the tests use to know when all
 * work is done.
 */
#include "engine/platform/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/time/Log.h"

namespace engine {
namespace {

TEST(MainThreadQueue, RunsPostsFromManyThreadsInOrderPerThread) {
    MainThreadQueue queue;
    constexpr int THREADS = 4, EACH = 500;
    std::vector<std::vector<int>> seen(THREADS);  // touched only by Drain, on this thread
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([&, t] {
            // The values t and i are copied into the task, because it may run after the loop has
            // moved on or the thread has ended.
            for (int i = 0; i < EACH; ++i) queue.Post([&seen, t, i] { seen[std::size_t(t)].push_back(i); });
        });
    // Draining starts while the threads still post, and goes on until 4 x 500 = 2000 tasks have
    // run.
    std::size_t ran = 0;
    while (ran < THREADS * EACH) ran += queue.Drain();
    for (auto& t : threads) t.join();
    EXPECT_EQ(queue.Drain(), 0u);
    for (const auto& list : seen) {
        ASSERT_EQ(list.size(), std::size_t(EACH));
        // Order is promised within one thread's posts, not between threads.
        for (int i = 0; i < EACH; ++i) EXPECT_EQ(list[std::size_t(i)], i);
    }
}

TEST(MainThreadQueue, TasksPostedWhileDrainingWaitForTheNextDrain) {
    MainThreadQueue queue;
    std::vector<std::string> order;
    queue.Post([&] {
        order.push_back("first");
        queue.Post([&] { order.push_back("posted inside"); });
    });
    queue.Post([&] { order.push_back("second"); });
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(queue.Pending(), 1u);
    queue.Drain();
    EXPECT_EQ(order.back(), "posted inside");
}

TEST(MainThreadQueue, AThrowingTaskIsLoggedAndTheRestStillRun) {
    Log::SetEcho(false);
    Log::Capture capture;
    MainThreadQueue queue;
    bool after = false;
    queue.Post([] { throw std::runtime_error("boom"); });
    queue.Post([&] { after = true; });
    queue.Post({});  // an empty task is ignored
    // The throwing task counts as run; the empty one does not, so three posts give 2.
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_TRUE(after);
    EXPECT_EQ(capture.Count(LogLevel::Exception), 1);
    EXPECT_TRUE(capture.Contains("boom"));
}

}  // namespace
}  // namespace engine
