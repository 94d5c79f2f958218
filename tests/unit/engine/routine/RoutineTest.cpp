/*
 * Checks how routines wait, stop and end. A routine is started on a Runner, runs at once up to its
 * first co_await and is then resumed by the scheduler as the host steps its virtual clock. The
 * tests count resumptions through plain pointers to locals, so these must outlive the routine's
 * last run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/routine/RoutineScheduler.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

struct Runner : MonoBehaviour {};

struct RoutineTest : ::testing::Test {
    test::TestHost host;
    Runner* runner = nullptr;
    void SetUp() override {
        RoutineScheduler::Install(host.loop);
        runner = GameObject::Create("runner")->AddComponent<Runner>();
    }
};

// Never ends by itself; the count is one for the start plus one for each wait that has run out.
Routine Count(int* n, float every, bool realtime) {
    for (;;) {
        ++*n;
        if (realtime) {
            co_await WaitForSecondsRealtime(every);
        } else {
            co_await WaitForSeconds(every);
        }
    }
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleRealTimeWaitsDoNot) {
    Time::SetTimeScale(0.5f);
    int game = 0, real = 0;
    runner->StartCoroutine(Count(&game, 1.f, false));
    runner->StartCoroutine(Count(&real, 1.f, true));
    EXPECT_EQ(game, 1) << "a routine runs at once up to its first wait";
    // The extra 1/120 s takes the run just past the 4 s mark, so that waits due at 4 s are
    // counted. At half speed a game second lasts two real ones.
    host.Run(4.0 + 1.0 / 120);
    EXPECT_EQ(real, 5);  // at 0, 1, 2, 3, 4 s
    EXPECT_EQ(game, 3);  // at 0, 2, 4 s of real time
}

TEST_F(RoutineTest, AWaitNeverResumesInTheFrameItStarted) {
    int n = 0;
    runner->StartCoroutine(Count(&n, 0.f, false));
    EXPECT_EQ(n, 1);
    // Even a wait of zero seconds costs a frame: one run at the start and one in each of three
    // steps make 4.
    host.Step(3);
    EXPECT_EQ(n, 4);
}

// Takes a pointer to the handle because the handle does not exist yet when the routine starts. It
// is read only after the first wait, when StartCoroutine has returned and the caller has stored
// it.
Routine StopsItself(MonoBehaviour* owner, Coroutine* self, int* after) {
    co_await NextFrame();
    owner->StopCoroutine(*self);
    ++*after;  // runs on to its next wait, then ends
    co_await NextFrame();
    ++*after;
}

TEST_F(RoutineTest, StoppingFromInsideEndsAtTheNextWait) {
    Coroutine self;
    int after = 0;
    self = runner->StartCoroutine(StopsItself(runner, &self, &after));
    host.Step(5);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
    runner->StopCoroutine(self);  // a finished handle is inert
}

// Counts live instances, which shows whether a routine's locals have been destroyed.
struct Tracker {
    int* alive;
    explicit Tracker(int* a) : alive(a) { ++*alive; }
    ~Tracker() { --*alive; }
};

Routine HoldsALocal(int* alive, int* ticks) {
    Tracker t(alive);
    for (;;) {
        ++*ticks;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerEndsRoutinesDisablingDoesNot) {
    int alive = 0, ticks = 0;
    runner->StartCoroutine(HoldsALocal(&alive, &ticks));
    EXPECT_EQ(alive, 1);

    runner->SetEnabled(false);
    host.Step(2);
    // One tick at the start and one in each of the two steps.
    EXPECT_EQ(ticks, 3) << "a disabled behaviour's routines go on";

    runner->gameObject().SetActive(false);
    EXPECT_EQ(alive, 0) << "locals are destroyed when the routine ends";
    runner->gameObject().SetActive(true);
    host.Step(2);
    // Activating the object again does not bring back a routine that was ended.
    EXPECT_EQ(ticks, 3);

    runner->SetEnabled(true);
    runner->StartCoroutine(HoldsALocal(&alive, &ticks));
    Destroy(&runner->gameObject());
    host.Step(3);
    EXPECT_EQ(alive, 0);
    // The start makes it 4. Destroy() takes effect later, so the routine gets one more tick in the
    // next frame and none after that.
    EXPECT_EQ(ticks, 5);
}

// The body does not even run to its first wait, and the handle that comes back is empty.
TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
    int n = 0;
    runner->gameObject().SetActive(false);
    Coroutine c = runner->StartCoroutine(Count(&n, 1.f, false));
    EXPECT_FALSE(c);
    EXPECT_EQ(n, 0);
}

Routine WaitsForPredicate(bool* flag, int* done) {
    co_await WaitUntil([flag] { return *flag; });
    ++*done;
}

Routine WaitsForOther(Coroutine other, int* done) {
    co_await WaitFor(other);
    ++*done;
}

TEST_F(RoutineTest, WaitUntilAndWaitForAnotherRoutine) {
    bool flag = false;
    int done = 0;
    Coroutine first = runner->StartCoroutine(WaitsForPredicate(&flag, &done));
    // Both routines add to the same counter, so 2 means that both have finished.
    runner->StartCoroutine(WaitsForOther(first, &done));
    host.Step(3);
    EXPECT_EQ(done, 0);
    flag = true;
    host.Step(1);
    EXPECT_EQ(done, 2) << "the waiter is checked after the first ended in the same pass";
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

}  // namespace

namespace {

Routine WaitsOnShared(std::shared_ptr<int> value, int* done) {
    auto ready = [value] { return *value > 0; };  // owns a capture: named, see Routine.h
    co_await WaitUntil(ready);
    ++*done;
}

TEST_F(RoutineTest, APredicateOwningItsCapturesIsReleasedExactlyOnce) {
    auto value = std::make_shared<int>(0);
    int done = 0;
    runner->StartCoroutine(WaitsOnShared(value, &done));
    host.Step(2);
    EXPECT_EQ(value.use_count(), 4);  // ours, the parameter, the named predicate, the wait's copy
    *value = 1;
    host.Step(2);
    EXPECT_EQ(done, 1);
    // Ending the routine frees its parameter, the named predicate and the wait's copy; a count
    // above 1 would be a leak.
    EXPECT_EQ(value.use_count(), 1);
}

}  // namespace
