/*
 * Checks when a queued action runs and on which thread. On the thread that called Start, Enqueue
 * runs the action before it returns; from another thread the action waits until RunQueued is
 * called. The workers are joined before the checks, so the queue has settled when it is counted.
 */
#include "services/support/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/time/Log.h"

namespace Korvo::test {
namespace {

TEST(MainThreadDispatcherTest, MainThreadActionsRunAtOnceOthersWaitForTheFrameStep) {
    MainThreadDispatcher dispatcher;
    dispatcher.Start();
    std::vector<int> order;
    dispatcher.Enqueue([&] { order.push_back(0); });
    EXPECT_EQ(order, std::vector<int>{0});

    std::thread worker([&] {
        // Captures i by value, because the actions run after the loop and its counter are gone.
        for (int i = 1; i <= 3; ++i) dispatcher.Enqueue([&order, i] { order.push_back(i); });
    });
    worker.join();
    EXPECT_EQ(order.size(), 1u) << "nothing from another thread runs before the frame step";
    EXPECT_EQ(dispatcher.Pending(), 3u);

    std::thread::id ranOn;
    std::thread late([&] { dispatcher.Enqueue([&] { ranOn = std::this_thread::get_id(); }); });
    late.join();
    dispatcher.RunQueued();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(dispatcher.Pending(), 0u);
}

TEST(MainThreadDispatcherTest, AThrowingActionDoesNotStopTheRest) {
    engine::Log::SetEcho(false);
    engine::Log::Capture log;
    MainThreadDispatcher dispatcher;
    int ran = 0;
    // Queues the throwing action first: if its exception left RunQueued, ran would stay 0.
    std::thread worker([&] {
        dispatcher.Enqueue([] { throw std::runtime_error("boom"); });
        dispatcher.Enqueue([&] { ++ran; });
    });
    worker.join();
    dispatcher.RunQueued();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains("boom"));
}

}  // namespace
}  // namespace Korvo::test
