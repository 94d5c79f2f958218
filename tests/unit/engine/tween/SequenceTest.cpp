/*
 * Checks how a sequence places tweens, intervals and callbacks on one timeline and plays them as a
 * single tween with its own ease, loops and kill. Each test builds a sequence over plain float
 * fields, moves time forward with Advance and compares the fields with values worked out by hand.
 * The nested tweens are linear, so a field shows directly how far its tween has come. A sequence
 * has to be filled before it first advances, and from then on it controls the tweens inside it.
 */
#include <string>

#include "TweenFixture.h"

using namespace engine;
using test::Calls;
using test::Counted;

namespace {

// The tweens hold references to these fields, so the fields have to outlive them.
struct SequenceTest : test::TweenFixture {
    float x = 0.f, y = 0.f, z = 0.f, w = 0.f;
    // A linear 0 -> 1 tween of one of the fields.
    static TweenHandle Of(float& v, float duration) {
        // The start value comes from the getter and is not fixed at 0; the target is always 1.
        return Tween::To([&v] { return v; }, [&v](float n) { v = n; }, 1.f, duration).SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, InsertsJoinsIntervalsAndCallbacksPlaceEntriesInTime) {
    int early = 0, last = 0;
    Sequence s = Tween::Sequence();
    s.Append(Of(x, 1.f))       // x: 0 .. 1
        .Join(Of(y, 0.5f))     // y: 0 .. 0.5, with the entry added last
        .AppendInterval(0.5f)  // the sequence now lasts 1.5
        .InsertCallback(1.25f, [&] { ++early; })
        .Insert(2.f, Of(z, 1.f).SetDelay(0.5f))  // z: 2.5 .. 3.5, its delay moves it
        .Join(Of(w, 0.5f))                       // w: 2.5 .. 3, joins z where z really starts
        .AppendCallback([&] { ++last; });        // at 3.5
    // z is inserted at 2, its delay moves it to 2.5 and it runs for 1, which gives 3.5. The
    // callback at the end adds no length.
    EXPECT_EQ(s.Duration(), 3.5f);

    struct Row {
        float at, x, y, z, w;
        int early, last;
    };
    // At 2.75, for example, z is 0.25 into its 1 second and w is 0.25 into its 0.5, hence 0.25 and
    // 0.5. The callback at 1.25 has already fired in the row for exactly that time.
    const Row rows[] = {
        {0.25f, 0.25f, 0.5f, 0.f, 0.f, 0, 0}, {0.5f, 0.5f, 1.f, 0.f, 0.f, 0, 0},
        {1.f, 1.f, 1.f, 0.f, 0.f, 0, 0},      {1.25f, 1.f, 1.f, 0.f, 0.f, 1, 0},
        {2.25f, 1.f, 1.f, 0.f, 0.f, 1, 0},    {2.75f, 1.f, 1.f, 0.25f, 0.5f, 1, 0},
        {3.f, 1.f, 1.f, 0.5f, 1.f, 1, 0},     {3.25f, 1.f, 1.f, 0.75f, 1.f, 1, 0},
        {3.5f, 1.f, 1.f, 1.f, 1.f, 1, 1},
    };
    float now = 0.f;
    for (const Row& r : rows) {
        Advance(r.at - now, 1);
        now = r.at;
        SCOPED_TRACE("t=" + std::to_string(r.at));
        EXPECT_FLOAT_EQ(x, r.x);
        EXPECT_FLOAT_EQ(y, r.y);
        EXPECT_FLOAT_EQ(z, r.z);
        EXPECT_FLOAT_EQ(w, r.w);
        EXPECT_EQ(early, r.early);
        EXPECT_EQ(last, r.last);
    }
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedTweensReadTheirStartWhenReachedAndPrependShiftsEverything) {
    Sequence s = Tween::Sequence();
    s.Append(Of(x, 1.f)).Append(Of(y, 1.f)).PrependInterval(0.5f);
    Advance(0.5f);
    EXPECT_EQ(x, 0.f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    // With the interval in front, y runs from 1.5 to 2.5. It starts from 0.5 and is halfway at 2,
    // so it reads 0.5 + 0.5 * 0.5 = 0.75.
    y = 0.5f;  // changed before the second tween is reached
    Advance(1.f);
    EXPECT_FLOAT_EQ(y, 0.75f);
}

TEST_F(SequenceTest, AnEaseOnTheSequenceEasesTheWholeTimeline) {
    int fired = 0;
    Sequence s = Tween::Sequence();
    s.Append(Of(x, 1.f)).InsertCallback(0.5f, [&] { ++fired; }).SetEase(Ease::InQuad);
    Advance(0.5f);
    // InQuad squares the fraction: 0.5 gives 0.25, 0.625 gives 0.39 and 0.75 gives 0.5625. The
    // callback time is compared with this eased time, not with the elapsed time.
    EXPECT_FLOAT_EQ(x, 0.25f);
    Advance(0.125f);  // eased time 0.39
    EXPECT_EQ(fired, 0);
    Advance(0.125f);  // eased time 0.5625: the callback at 0.5 is passed
    EXPECT_EQ(fired, 1);
    Advance(0.25f);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(fired, 1);
}

struct LoopCase {
    const char* name;
    LoopType type;
    float midAt, midX;  // x partway through the second loop
    float endX;
    int callbacks;  // the callback at 0.5 over the whole run
};

// At 1.25 the second loop is 0.25 in: restart reads 0.25, yoyo runs back from 1 to 0.75, and
// incremental adds to the first loop's end for 1.25.
const LoopCase kLoopCases[] = {
    {"restart", LoopType::Restart, 1.25f, 0.25f, 1.f, 2},
    // A yoyo leg plays the timeline backwards; callbacks fire only forwards.
    {"yoyo", LoopType::Yoyo, 1.25f, 0.75f, 0.f, 1},
    {"incremental", LoopType::Incremental, 1.25f, 1.25f, 2.f, 2},
};

TEST_F(SequenceTest, LoopsOnASequence) {
    for (const LoopCase& k : kLoopCases) {
        SCOPED_TRACE(k.name);
        // The tween takes its start from x, which the previous case left at its own end value.
        x = 0.f;
        int fired = 0;
        Calls c;
        Sequence s = Tween::Sequence();
        s.Append(Of(x, 1.f)).InsertCallback(0.5f, [&] { ++fired; }).SetLoops(2, k.type);
        Counted(s, c);
        Advance(k.midAt);
        EXPECT_FLOAT_EQ(x, k.midX);
        Advance(2.f - k.midAt);
        EXPECT_FLOAT_EQ(x, k.endX);
        EXPECT_EQ(fired, k.callbacks);
        // A step is counted for each of the two loops, the last included, while completion comes
        // once.
        EXPECT_EQ(c.step, 2);
        EXPECT_EQ(c.complete, 1);
    }
}

TEST_F(SequenceTest, LoopsSkippedInOneLongFrameStillRunTheirCallbacks) {
    int fired = 0, nestedDone = 0;
    Sequence s = Tween::Sequence();
    s.Append(Of(x, 0.5f).OnComplete([&] { ++nestedDone; })).AppendCallback([&] { ++fired; }).SetLoops(-1);
    // One loop lasts 0.5, so 1.75 is three full loops and half of a fourth: three calls of each
    // callback, and x at 0.5.
    Advance(1.75f);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(nestedDone, 3);
    EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST_F(SequenceTest, KillWithCompletionSkipsTheSequenceCallbacks) {
    int fired = 0;
    Calls outer, inner;
    TweenHandle nested = Of(y, 1.f);
    Counted(nested, inner);
    Sequence s = Tween::Sequence();
    s.Append(Of(x, 1.f)).AppendCallback([&] { ++fired; }).Append(nested);
    Counted(s, outer);
    Advance(0.5f);
    // At 0.5 x is halfway and y has not been reached. Completing jumps both to their ends, so y's
    // tween completes without ever having started.
    s.Kill(true);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(y, 1.f);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(outer.complete, 1);
    EXPECT_EQ(outer.kill, 1);
    EXPECT_EQ(inner.start, 0) << "jumps never start anything";
    EXPECT_EQ(inner.complete, 1);
    EXPECT_EQ(inner.kill, 1) << "nested tweens go with their sequence";
    EXPECT_FALSE(nested.IsActive());

    // An endless sequence cannot complete: it just dies.
    x = 0.f;
    Sequence endless = Tween::Sequence();
    endless.Append(Of(x, 1.f)).SetLoops(-1);
    Advance(0.25f);
    endless.Kill(true);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(SequenceTest, ASequenceInsideASequence) {
    Sequence inner = Tween::Sequence();
    inner.Append(Of(x, 1.f)).Append(Of(y, 1.f));
    Sequence outer = Tween::Sequence();
    outer.Append(inner).Append(Of(z, 1.f));
    // The inner sequence lasts 2, so z runs from 2 to 3: at 1.5 y is halfway, and at 2.5 z is.
    Advance(1.5f);
    EXPECT_FLOAT_EQ(x, 1.f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_EQ(z, 0.f);
    Advance(1.f);
    EXPECT_FLOAT_EQ(z, 0.5f);
}

TEST_F(SequenceTest, MisuseIsRefusedWithAClearError) {
    // Misuse does not throw; the call is logged and ignored, so the log is what gets checked.
    Log::Capture log;
    TweenHandle t = Of(x, 1.f);
    Sequence s = Tween::Sequence();
    s.Append(t);
    Tween::Sequence().Append(t);
    EXPECT_TRUE(log.Contains("already inside a sequence"));
    t.Kill();
    EXPECT_TRUE(log.Contains("controlled by its sequence"));
    EXPECT_TRUE(t.IsActive());
    // Time has to pass here, because appending is refused only once the sequence has started.
    Advance(0.25f);
    s.Append(Of(y, 1.f));
    EXPECT_TRUE(log.Contains("already started"));
    // Still only the length of the first tween: the refused append added nothing.
    EXPECT_EQ(s.Duration(), 1.f);
    // An empty sequence with nothing to call goes away by itself.
    Sequence empty = Tween::Sequence();
    Advance(0.25f);
    EXPECT_FALSE(empty.IsActive());
}

}  // namespace
