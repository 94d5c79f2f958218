/*
 * Value tweens are moved by chosen time steps, and their values, callback counts and handle states
 * are compared with results worked out by hand. A tween reads and writes its float through two
 * lambdas, Counted hangs counters on its callbacks, and Advance moves the manager on without a
 * host frame. Advance passes the same dt twice, so the tests about the time scale step the host
 * instead. Callbacks are attached before the first Advance so that no call is missed.
 */
#include <string>

#include "TweenFixture.h"
#include "engine/tween/DOVirtual.h"

using namespace engine;
using test::Calls;
using test::Counted;

namespace {

struct TweenTest : test::TweenFixture {
    float x = 0.f;
    // Both lambdas reach x through the fixture, so several tweens made here share one value and
    // overwrite each other's writes.
    TweenHandle ToX(float end, float duration) {
        return Tween::To([this] { return x; }, [this](float v) { x = v; }, end, duration);
    }
};

TEST_F(TweenTest, ValueTweenEasesAndEndsExactlyOnItsEndValue) {
    Calls c;
    TweenHandle h = ToX(10.f, 2.f);  // default ease OutQuad
    Counted(h, c);
    Advance(1.f);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, so 7.5 of 10.
    EXPECT_FLOAT_EQ(x, 7.5f);
    EXPECT_EQ(c.start, 1);
    // Runs 0.5 s past the end; the value must stop exactly at 10 and not overshoot.
    Advance(1.5f);
    EXPECT_EQ(x, 10.f);
    EXPECT_EQ(c.complete, 1);
    EXPECT_EQ(c.kill, 1) << "a completed tween is removed, and that is a kill";
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, TheStartValueIsReadWhenTheDelayIsOver) {
    Calls c;
    TweenHandle h = ToX(10.f, 1.f).SetDelay(1.f).SetEase(Ease::Linear);
    Counted(h, c);
    Advance(0.5f);
    EXPECT_EQ(c.start, 0);
    EXPECT_EQ(c.update, 0);
    x = 4.f;  // moved by someone else during the delay
    // The delay ends inside this step: 1.25 s minus the 1 s delay leaves 0.25 s of play, from 4
    // towards 10, which gives 5.5.
    Advance(0.75f);
    EXPECT_EQ(c.start, 1);
    EXPECT_FLOAT_EQ(x, 4.f + 6.f * 0.25f);
}

TEST_F(TweenTest, RelativeAndFrom) {
    x = 5.f;
    // Relative makes 2 a distance, so the tween ends at 5 + 2 = 7.
    ToX(2.f, 1.f).SetRelative().SetEase(Ease::Linear);
    Advance(1.f);
    EXPECT_EQ(x, 7.f);

    x = 5.f;
    // From swaps the ends: x starts at the given 0 and runs back to the 5 it held when the tween
    // was made.
    ToX(0.f, 1.f).SetEase(Ease::Linear).From();
    EXPECT_EQ(x, 0.f) << "From jumps to the given value at once";
    Advance(0.5f);
    EXPECT_FLOAT_EQ(x, 2.5f);
    Advance(0.5f);
    EXPECT_EQ(x, 5.f);
}

struct KillCase {
    const char* name;
    int loops;
    LoopType type;
    float delay;
    float playedBefore;  // seconds advanced before the kill
    bool complete;
    float value;  // x afterwards (tween 0 -> 10 over 1 s, linear)
    // In the field order of Calls: start, update, step, complete, kill.
    Calls calls;  // counted after the kill
};

// In the endless case 1.25 s is one full leg up and a quarter of the way back, so x is 10 - 2.5 =
// 7.5. That single step crosses a loop boundary, which gives one OnStepComplete but still one
// OnUpdate.
const KillCase kKillCases[] = {
    // Without completion nothing more runs but OnKill; the value stays where it was.
    {"plain kill", 1, LoopType::Restart, 0.f, 0.25f, false, 2.5f, {1, 1, 0, 0, 1}},
    // With completion: end value, one more OnUpdate, OnComplete, OnKill; no OnStepComplete.
    {"kill complete", 1, LoopType::Restart, 0.f, 0.25f, true, 10.f, {1, 2, 0, 1, 1}},
    // Completing during the delay skips OnStart.
    {"kill complete in delay", 1, LoopType::Restart, 1.f, 0.25f, true, 10.f, {0, 1, 0, 1, 1}},
    // An even number of yoyo legs ends on the start value.
    {"kill complete yoyo", 2, LoopType::Yoyo, 0.f, 0.25f, true, 0.f, {1, 2, 0, 1, 1}},
    // Endless loops cannot complete: the tween just dies where it is.
    {"kill complete endless", -1, LoopType::Yoyo, 0.f, 1.25f, true, 7.5f, {1, 1, 1, 0, 1}},
};

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    for (const KillCase& k : kKillCases) {
        SCOPED_TRACE(k.name);
        x = 0.f;
        // The callbacks refer to this local, so the tween must be dead before the iteration ends;
        // the kill below sees to that.
        Calls c;
        TweenHandle h = ToX(10.f, 1.f).SetEase(Ease::Linear).SetLoops(k.loops, k.type).SetDelay(k.delay);
        Counted(h, c);
        Advance(k.playedBefore);
        h.Kill(k.complete);
        Advance(0.25f);  // nothing more may happen
        EXPECT_FLOAT_EQ(x, k.value);
        EXPECT_EQ(c.start, k.calls.start);
        EXPECT_EQ(c.update, k.calls.update);
        EXPECT_EQ(c.step, k.calls.step);
        EXPECT_EQ(c.complete, k.calls.complete);
        EXPECT_EQ(c.kill, k.calls.kill);
        EXPECT_FALSE(h.IsActive());
    }
}

struct Sample {
    float at;  // seconds since the start
    float value;
    int loopsDone;
};

TEST_F(TweenTest, YoyoLegsCountAsLoops) {
    Calls c;
    TweenHandle h = ToX(1.f, 1.f).SetEase(Ease::Linear).SetLoops(4, LoopType::Yoyo);
    Counted(h, c);
    // Odd legs rise and even legs fall: 2.75 s is two finished legs and three quarters of the
    // third, so the value is 0.75. A sample exactly on a boundary already counts the leg that ends
    // there.
    const Sample samples[] = {{0.5f, 0.5f, 0},   {1.f, 1.f, 1}, {1.5f, 0.5f, 1}, {2.f, 0.f, 2},
                              {2.75f, 0.75f, 2}, {3.f, 1.f, 3}, {3.5f, 0.5f, 3}};
    float now = 0.f;
    for (const Sample& s : samples) {
        // Samples hold absolute times, so only the difference from the previous one is advanced.
        Advance(s.at - now);
        now = s.at;
        SCOPED_TRACE("t=" + std::to_string(s.at));
        EXPECT_FLOAT_EQ(x, s.value);
        EXPECT_EQ(h.CompletedLoops(), s.loopsDone);
    }
    // Reaches 4 s, the end of the fourth leg, and an even number of legs finishes on the start
    // value.
    Advance(0.5f);
    EXPECT_EQ(x, 0.f);
    EXPECT_EQ(c.step, 4);
    EXPECT_EQ(c.complete, 1);
}

TEST_F(TweenTest, RestartAndIncrementalLoops) {
    struct Case {
        LoopType type;
        Sample samples[4];
        float end;
    };
    const Case cases[] = {
        // A loop boundary shows the end of the finished loop, then it starts over.
        {LoopType::Restart, {{1.f, 1.f, 1}, {1.25f, 0.25f, 1}, {2.5f, 0.5f, 2}, {2.75f, 0.75f, 2}}, 1.f},
        // Each loop carries on from where the previous one ended.
        {LoopType::Incremental, {{1.f, 1.f, 1}, {1.25f, 1.25f, 1}, {2.5f, 2.5f, 2}, {2.75f, 2.75f, 2}}, 3.f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type == LoopType::Restart ? "restart" : "incremental");
        // The start value is read from x, so the end left by the previous case must be cleared.
        x = 0.f;
        Calls c;
        TweenHandle h = ToX(1.f, 1.f).SetEase(Ease::Linear).SetLoops(3, k.type);
        Counted(h, c);
        float now = 0.f;
        for (const Sample& s : k.samples) {
            // The step from 1.25 s to 2.5 s crosses a boundary in mid-frame. Restart then shows
            // 0.5, half of the third loop, while incremental adds the two finished loops and shows
            // 2.5.
            Advance(s.at - now);
            now = s.at;
            EXPECT_FLOAT_EQ(x, s.value) << "t=" << s.at;
            EXPECT_EQ(h.CompletedLoops(), s.loopsDone) << "t=" << s.at;
        }
        Advance(1.f);
        EXPECT_FLOAT_EQ(x, k.end);
        EXPECT_EQ(c.step, 3);
        EXPECT_EQ(c.complete, 1);
    }
}

TEST_F(TweenTest, SeveralLoopsInOneLongFrameAreAllCounted) {
    Calls c;
    TweenHandle h = ToX(1.f, 0.25f).SetEase(Ease::Linear).SetLoops(-1);
    Counted(h, c);
    // 1.125 / 0.25 = 4.5, so four loops finish and the fifth is half done. OnStepComplete runs for
    // each finished loop, OnUpdate once for the whole step.
    Advance(1.125f);
    EXPECT_EQ(c.step, 4);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(c.update, 1);
}

TEST_F(TweenTest, KillingAndCreatingFromCallbacksIsSafe) {
    float y = 0.f;
    TweenHandle other = Tween::To([&] { return y; }, [&](float v) { y = v; }, 1.f, 1.f).SetEase(Ease::Linear);

    // Kills itself from OnUpdate on its second update: nothing more runs but OnKill.
    Calls c;
    TweenHandle self = ToX(10.f, 1.f).SetEase(Ease::Linear);
    int updates = 0;
    // OnUpdate replaces the counting handler, so c.update stays at zero here and the local counter
    // is used instead.
    Counted(self, c).OnUpdate([&] {
        if (++updates == 2) self.Kill();
    });
    // Its completion kills `other` and starts a replacement.
    float z = 0.f;
    // Declared outside the callback so that the handle can still be checked after the update that
    // creates it.
    TweenHandle replacement;
    TweenHandle quick = ToX(0.f, 0.f);  // placeholder target, completes at the first update
    quick.OnComplete([&] {
        other.Kill();
        replacement = Tween::To([&] { return z; }, [&](float v) { z = v; }, 1.f, 1.f).SetEase(Ease::Linear);
        EXPECT_EQ(replacement.Elapsed(), 0.f);
    });

    Advance(0.25f);
    EXPECT_FALSE(other.IsActive());
    EXPECT_TRUE(replacement.IsActive());
    EXPECT_EQ(z, 0.f) << "a tween made during an update first moves on the next one";
    Advance(0.25f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(c.kill, 1);
    EXPECT_EQ(c.complete, 0);
    // Half a second has passed, but the first update did not move the replacement, so only the
    // second one counts.
    EXPECT_FLOAT_EQ(z, 0.25f);
    // The first update moved this tween to 0.25 before quick's completion killed it.
    EXPECT_FLOAT_EQ(y, 0.25f) << "killed before its second update";
}

TEST_F(TweenTest, KillWithCompletionFromItsOwnOnUpdate) {
    Calls c;
    TweenHandle h = ToX(10.f, 1.f).SetEase(Ease::Linear);
    Counted(h, c).OnUpdate([&] {
        ++c.update;
        // A completing kill normally brings one more OnUpdate, which from in here would call this
        // handler again without end.
        h.Kill(true);
    });
    Advance(0.25f);
    EXPECT_EQ(x, 10.f);
    EXPECT_EQ(c.update, 1) << "the running OnUpdate is not entered again";
    EXPECT_EQ(c.complete, 1);
    EXPECT_EQ(c.kill, 1);
}

TEST_F(TweenTest, AHandleOfAFinishedTweenIsInertEvenAfterItsSlotIsReused) {
    TweenHandle old = ToX(1.f, 0.25f);
    Advance(0.25f);
    ASSERT_FALSE(old.IsActive());
    // An unchanged pool size after the next creation proves that the old node was taken again,
    // which is the case the stale handle must survive.
    size_t pool = TweenManager::Instance().PoolSize();
    TweenHandle fresh = ToX(2.f, 1.f);
    EXPECT_EQ(TweenManager::Instance().PoolSize(), pool) << "the node was reused";
    // Neither call may reach the new tween that now occupies the node of the old one.
    old.Kill();
    old.Pause();
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_FALSE(TweenHandle().IsActive());
}

TEST_F(TweenTest, PausePlayRestartElapsedDuration) {
    TweenHandle h = ToX(1.f, 2.f).SetEase(Ease::Linear).SetLoops(2);
    // By default the duration covers all loops, 2 * 2 s; false asks for a single loop.
    EXPECT_EQ(h.Duration(), 4.f);
    EXPECT_EQ(h.Duration(false), 2.f);
    Advance(1.f);
    h.Pause();
    Advance(1.f);
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_EQ(h.Elapsed(), 1.f);
    h.Play();
    Advance(1.5f);
    EXPECT_EQ(h.Elapsed(), 2.5f);
    // Played time is 1 + 1.5 = 2.5 s, as the paused second does not count; less the finished loop
    // of 2 s, 0.5 s remains.
    EXPECT_EQ(h.Elapsed(false), 0.5f);
    EXPECT_EQ(h.CompletedLoops(), 1);
    h.Restart();
    // Restart writes the start value at once, without waiting for an update.
    EXPECT_EQ(x, 0.f);
    EXPECT_EQ(h.Elapsed(), 0.f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_EQ(Tween::To([] { return 0.f; }, [](float) {}, 1.f, 1.f).SetLoops(-1).Duration(), INFINITY);
}

TEST_F(TweenTest, WithoutAutoKillACompletedTweenStaysForRestart) {
    Calls c;
    TweenHandle h = ToX(1.f, 0.5f).SetEase(Ease::Linear).SetAutoKill(false);
    Counted(h, c);
    Advance(0.5f);
    // A completed tween that is kept counts as not playing, and OnKill waits for an explicit Kill.
    EXPECT_TRUE(h.IsComplete());
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_EQ(c.complete, 1);
    EXPECT_EQ(c.kill, 0);
    h.Restart();
    EXPECT_EQ(x, 0.f);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Advance(0.25f);
    EXPECT_EQ(c.complete, 2);
    EXPECT_EQ(c.start, 1) << "OnStart only ever once";
    h.Kill();
    EXPECT_EQ(c.kill, 1);
}

TEST_F(TweenTest, KillByIdAndAll) {
    float a = 0.f, b = 0.f;
    auto to = [](float& v) { return Tween::To([&v] { return v; }, [&v](float n) { v = n; }, 1.f, 1.f); };
    to(a).SetId("pulse");
    to(a).SetId("pulse");
    to(b).SetId("other");
    EXPECT_EQ(Tween::ActiveCount(), 3u);
    // Returns how many tweens carried the id.
    EXPECT_EQ(Tween::Kill("pulse"), 2);
    EXPECT_EQ(Tween::ActiveCount(), 1u);
    // No time has passed, yet completing the tween still writes its end value to b.
    EXPECT_EQ(Tween::KillAll(true), 1);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, GameTimeTweensFollowTheTimeScaleRealTimeOnesDoNot) {
    Time::SetTimeScale(0.5f);
    float game = 0.f, real = 0.f;
    Tween::To([&] { return game; }, [&](float v) { game = v; }, 1.f, 1.f).SetEase(Ease::Linear);
    Tween::To([&] { return real; }, [&](float v) { real = v; }, 1.f, 1.f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // Two frames of 0.25 s make 0.5 s of real time and, at half speed, 0.25 s of game time.
    host.Step(2, 0.25);
    EXPECT_FLOAT_EQ(game, 0.25f);
    EXPECT_FLOAT_EQ(real, 0.5f);
}

TEST_F(TweenTest, DelayedCallsWithAndWithoutTheTimeScale) {
    Time::SetTimeScale(0.5f);
    int scaled = 0, real = 0, immediate = 0;
    DOVirtual::DelayedCall(
        1.f, [&] { ++scaled; }, false);
    DOVirtual::DelayedCall(1.f, [&] { ++real; });  // real time unless told otherwise
    DOVirtual::DelayedCall(0.f, [&] { ++immediate; });
    EXPECT_EQ(immediate, 0) << "never synchronously";
    // After three frames 0.75 s of real time has passed, so the one-second real call is still a
    // frame away.
    host.Step(3, 0.25);
    EXPECT_EQ(immediate, 1);
    EXPECT_EQ(real, 0);
    host.Step(1, 0.25);
    EXPECT_EQ(real, 1);
    // At half speed a frame adds 0.125 s of game time, so the scaled call needs eight frames; this
    // brings the total to seven.
    host.Step(3, 0.25);
    EXPECT_EQ(scaled, 0);
    host.Step(1, 0.25);
    EXPECT_EQ(scaled, 1);
    host.Step(8, 0.25);
    EXPECT_EQ(real + scaled + immediate, 3) << "each fires once";
}

TEST_F(TweenTest, ValueTweensReportEveryValue) {
    float last = -1.f;
    int calls = 0;
    DOVirtual::Float(2.f, 0.f, 1.f, [&](float v) {
        last = v;
        ++calls;
    }).SetEase(Ease::Linear);
    Advance(0.25f, 2);
    EXPECT_FLOAT_EQ(last, 1.f);
    Advance(0.5f);
    EXPECT_EQ(last, 0.f);
    // One call for each of the three updates, so creating the tween does not report a value by
    // itself.
    EXPECT_EQ(calls, 3);
}

}  // namespace
