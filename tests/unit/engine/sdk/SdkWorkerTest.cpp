/*
 * Exercises a worker that runs posted callbacks on a thread of its own, each after a delay in
 * seconds. The first tests use real time and wait for the queue to drain before looking at the
 * results. The later ones put workers on a virtual game clock, where tasks run only when the host
 * calls CatchUpAll with the time reached, or FinishAll at the end. That mode is taken up when a
 * worker is built and belongs to the current Context, so UseGameClock has to come before the
 * worker.
 */
#include "engine/sdk/SdkWorker.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <thread>

#include "engine/context/Context.h"
#include "engine/time/Clock.h"
#include "engine/time/Log.h"

using namespace engine;

namespace {

// An upper bound for waits that should end much sooner; it turns a hang into a failure.
constexpr auto TIMEOUT = std::chrono::seconds(10);

TEST(SdkWorkerTest, RunsTasksByDueTimeThenPostingOrderOnItsOwnThread) {
    SdkWorker worker("test");
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    // The number is captured by value because the parameter is gone once this outer lambda
    // returns; the vectors are shared by reference under the mutex.
    auto record = [&](int n) {
        return [&, n] {
            std::lock_guard lock(mutex);
            order.push_back(n);
            threads.push_back(std::this_thread::get_id());
        };
    };
    // The delays give 2, 4, 3, 1: tasks 2 and 4 are both due at once and keep their posting order,
    // then 3 at 0.03 and 1 at 0.06.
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
    // The first call already removed the task, so there is nothing left to cancel.
    EXPECT_FALSE(worker.Cancel(id));
    ASSERT_TRUE(worker.WaitIdle(TIMEOUT));
    // The tasks add 1 and 10, so the sum tells which ran: 11 would mean the cancelled one did.
    EXPECT_EQ(ran, 10);
}

TEST(SdkWorkerTest, AThrowingTaskIsLoggedAndTheWorkerGoesOn) {
    SdkWorker worker("test");
    std::atomic<bool> after{false};
    Log::SetEcho(false);
    worker.Post(0.0, [] { throw std::runtime_error("boom"); });
    // Posted behind the throwing task, so it runs only if the worker's thread outlives the
    // exception.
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
        // A post after Shutdown is dropped, and its id is 0.
        EXPECT_EQ(worker.Post(0.0, [&] { ran += 1; }), 0u);
        // The task due in 600 seconds was discarded, so the worker counts as idle.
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
        // Returns a copy taken under the lock, since the worker's thread writes the vector.
        auto ranSoFar = [&] {
            std::lock_guard lock(mutex);
            return ran;
        };
        engine::SdkWorker::CatchUpAll(0.4);
        EXPECT_TRUE(ranSoFar().empty()) << "not due yet, however long the machine takes";
        // The argument is the time reached, not a step, and a task due at exactly that time runs.
        engine::SdkWorker::CatchUpAll(0.5);
        EXPECT_EQ(ranSoFar(), std::vector<int>{1});
        engine::SdkWorker::CatchUpAll(3.0);
        EXPECT_EQ(ranSoFar(), (std::vector<int>{1, 2}));
        EXPECT_DOUBLE_EQ(worker.Now(), 3.0);
        // Runs the task due at 600 although the clock only got to 3.
        engine::SdkWorker::FinishAll();
        EXPECT_EQ(ranSoFar(), (std::vector<int>{1, 2, 3}));
    }
    engine::SdkWorker::UseGameClock(false);
    engine::Clock::Install(nullptr);
}

// Two games on two threads: one whose worker is busy in a callback does not hold up the other's
// frames, and a game's clock setting stays its own.
TEST(SdkWorkerOnTheGameClock, EachGameCatchesUpOnlyItsOwnWorkers) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> busy;
    std::thread slowGame([&] {
        engine::Context context;
        engine::ContextScope scope(context);
        engine::VirtualClock clock;
        engine::Clock::Install(&clock);
        engine::SdkWorker::UseGameClock(true);
        {
            engine::SdkWorker worker("slow game");
            worker.Post(0.1, [&] {
                // Signals from inside the callback, so the quick game starts only when this worker
                // is truly occupied. The wait is bounded, so the thread ends even without a
                // release.
                busy.set_value();
                released.wait_for(TIMEOUT);
            });
            engine::SdkWorker::CatchUpAll(1.0);  // waits for the busy callback
        }
        engine::Clock::Install(nullptr);
    });
    ASSERT_EQ(busy.get_future().wait_for(TIMEOUT), std::future_status::ready);

    std::future<double> caughtUp = std::async(std::launch::async, [] {
        engine::Context context;
        engine::ContextScope scope(context);
        engine::VirtualClock clock;
        engine::Clock::Install(&clock);
        // Built before UseGameClock, so it must stay on real time.
        engine::SdkWorker realClock("made before this game's host");
        engine::SdkWorker::UseGameClock(true);
        engine::SdkWorker worker("quick game");
        bool ran = false;
        worker.Post(0.5, [&] { ran = true; });
        engine::SdkWorker::CatchUpAll(2.0);
        // Folds both checks into one number: -1 means the task did not run or the earlier worker
        // changed clocks.
        const double now = ran && !realClock.OnGameClock() ? worker.Now() : -1.0;
        engine::Clock::Install(nullptr);
        return now;
    });
    // Measured before the release, or a quick game held up by the slow one would go unnoticed. The
    // join comes before the assert because leaving the test with a joinable thread would end the
    // process.
    const bool inTime = caughtUp.wait_for(TIMEOUT) == std::future_status::ready;
    release.set_value();
    slowGame.join();
    ASSERT_TRUE(inTime) << "the quick game waited for the slow game's worker";
    EXPECT_DOUBLE_EQ(caughtUp.get(), 2.0);
    engine::SdkWorker worker("this thread's game");
    EXPECT_FALSE(worker.OnGameClock()) << "another game's host set this game's clock";
}

}  // namespace
