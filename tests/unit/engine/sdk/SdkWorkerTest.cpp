#include "engine/sdk/SdkWorker.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/time/Clock.h"
#include "engine/time/Log.h"

using namespace engine;

namespace {

constexpr auto TIMEOUT = std::chrono::seconds(10);

TEST(SdkWorkerTest, RunsTasksByDueTimeThenPostingOrderOnItsOwnThread) {
    SdkWorker worker("test");
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    auto record = [&](int n) {
        return [&, n] {
            std::lock_guard lock(mutex);
            order.push_back(n);
            threads.push_back(std::this_thread::get_id());
        };
    };
    worker.Post(0.06, record(1));
    worker.Post(0.0, record(2));
    worker.Post(0.03, record(3));
    worker.Post(0.0, record(4));
    ASSERT_TRUE(worker.WaitIdle(TIMEOUT));
    std::lock_guard lock(mutex);
    EXPECT_EQ(order, (std::vector<int>{2, 4, 3, 1}));
    for (auto id : threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST(SdkWorkerTest, CancelledTasksNeverRun) {
    SdkWorker worker("test");
    std::atomic<int> ran{0};
    auto id = worker.Post(0.05, [&] { ran += 1; });
    worker.Post(0.0, [&] { ran += 10; });
    EXPECT_TRUE(worker.Cancel(id));
    EXPECT_FALSE(worker.Cancel(id));
    ASSERT_TRUE(worker.WaitIdle(TIMEOUT));
    EXPECT_EQ(ran, 10);
}

TEST(SdkWorkerTest, AThrowingTaskIsLoggedAndTheWorkerGoesOn) {
    SdkWorker worker("test");
    std::atomic<bool> after{false};
    Log::SetEcho(false);
    worker.Post(0.0, [] { throw std::runtime_error("boom"); });
    worker.Post(0.0, [&] { after = true; });
    ASSERT_TRUE(worker.WaitIdle(TIMEOUT));
    Log::SetEcho(true);
    EXPECT_TRUE(after);
}

TEST(SdkWorkerTest, ShutdownDropsPendingTasksAndIgnoresLaterPosts) {
    std::atomic<int> ran{0};
    {
        SdkWorker worker("test");
        worker.Post(600.0, [&] { ran += 1; });
        worker.Shutdown();
        EXPECT_EQ(worker.Post(0.0, [&] { ran += 1; }), 0u);
        EXPECT_TRUE(worker.WaitIdle(TIMEOUT));
    }
    EXPECT_EQ(ran, 0);
}

}  // namespace

namespace {

// On a host's virtual clock a worker runs a task once the host has caught up to its due
// time, and everything it still holds before the process ends.
TEST(SdkWorkerOnTheGameClock, RunsTasksWhenTheHostCatchesUpAndTheRestAtTheEnd) {
    engine::VirtualClock clock;
    engine::Clock::Install(&clock);
    engine::SdkWorker::UseGameClock(true);
    {
        engine::SdkWorker worker("game clock");
        std::mutex mutex;
        std::vector<int> ran;
        auto note = [&](int n) {
            return [&, n] {
                std::lock_guard lock(mutex);
                ran.push_back(n);
            };
        };
        worker.Post(0.5, note(1));
        worker.Post(2.0, note(2));
        worker.Post(600.0, note(3));
        auto ranSoFar = [&] {
            std::lock_guard lock(mutex);
            return ran;
        };
        engine::SdkWorker::CatchUpAll(0.4);
        EXPECT_TRUE(ranSoFar().empty()) << "not due yet, however long the machine takes";
        engine::SdkWorker::CatchUpAll(0.5);
        EXPECT_EQ(ranSoFar(), std::vector<int>{1});
        engine::SdkWorker::CatchUpAll(3.0);
        EXPECT_EQ(ranSoFar(), (std::vector<int>{1, 2}));
        EXPECT_DOUBLE_EQ(worker.Now(), 3.0);
        engine::SdkWorker::FinishAll();
        EXPECT_EQ(ranSoFar(), (std::vector<int>{1, 2, 3}));
    }
    engine::SdkWorker::UseGameClock(false);
    engine::Clock::Install(nullptr);
}

}  // namespace
