// Transform tweens and tweens bound to objects: they die with their object and never call
// back afterwards.
#include "TweenFixture.h"
#include "engine/core/GameObject.h"

using namespace engine;
using test::Calls;
using test::Counted;

namespace {

struct TweenLinkTest : test::TweenFixture {
    GameObject* go = nullptr;
    void SetUp() override {
        TweenFixture::SetUp();
        go = GameObject::Create("target");
    }
    // Looks up go on each call, so it follows a reassigned target; it must not be called once that
    // object is destroyed.
    Transform& T() { return go->transform(); }
};

TEST_F(TweenLinkTest, TransformTweensDriveWorldLocalAndScale) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10.f, 0.f, 0.f});
    T().SetParent(&parent->transform(), false);
    T().SetLocalPosition({1.f, 1.f, 1.f});
    // The target is in world space: with the parent at x = 10, world x = 12 is local x = 2.
    Tween::DOMove(T(), {12.f, 0.f, 0.f}, 1.f);
    Advance(1.f);
    EXPECT_EQ(T().localPosition(), Vector3(2.f, 0.f, 0.f));

    Tween::DOLocalMoveY(T(), 5.f, 1.f).SetEase(Ease::Linear);
    Tween::DOScaleX(T(), 3.f, 1.f).SetEase(Ease::Linear);
    Advance(0.5f);
    EXPECT_EQ(T().localPosition(), Vector3(2.f, 2.5f, 0.f)) << "one axis moves, the others stay";
    EXPECT_EQ(T().localScale(), Vector3(2.f, 1.f, 1.f));
    Advance(0.5f);
    Tween::DOScale(T(), 0.5f, 1.f);
    // Only world z is driven. The expected x = 12 and y = 5 are what the earlier moves left, local
    // (2, 5, 0) under the parent at x = 10.
    Tween::DOMoveZ(T(), -4.f, 1.f);
    Advance(1.f);
    EXPECT_EQ(T().localScale(), Vector3(0.5f));
    EXPECT_EQ(T().position(), Vector3(12.f, 5.f, -4.f));
}

struct DeathCase {
    const char* name;
    // Receives the host because a death may need a frame to take effect.
    void (*kill)(GameObject*, test::TestHost&);
};

const DeathCase kDeaths[] = {
    {"destroy immediate", [](GameObject* g, test::TestHost&) { g->DestroyImmediate(); }},
    {"destroy at the end of the frame", [](GameObject* g, test::TestHost&) { Destroy(g); }},
    {"destroyed with its parent",
     [](GameObject* g, test::TestHost& h) {
         GameObject* p = GameObject::Create("parent");
         g->transform().SetParent(&p->transform());
         Destroy(p);
         h.Step(1);  // the parent goes at the end of this frame, the child with it
     }},
};

TEST_F(TweenLinkTest, ATweenBoundToADestroyedObjectNeverCallsBack) {
    for (const DeathCase& d : kDeaths) {
        SCOPED_TRACE(d.name);
        go = GameObject::Create("target");
        // Declared before the tweens because their callbacks hold references to these locals.
        Calls move, linked, seq;
        int seqCallback = 0;
        float v = 0.f;
        TweenHandle a = Tween::DOMove(T(), {5.f, 0.f, 0.f}, 1.f);
        TweenHandle b = Tween::To([&] { return v; }, [&](float n) { v = n; }, 1.f, 1.f).SetLink(go);
        Sequence s = Tween::Sequence();
        s.Append(Tween::DOScale(T(), 2.f, 1.f)).AppendCallback([&] { ++seqCallback; }).SetLink(go);
        Counted(a, move);
        Counted(b, linked);
        Counted(s, seq);
        // Six steps of 0.05 s reach 0.3 s of the one-second tweens, so nothing has completed and
        // the sequence's callback is still ahead.
        host.Step(6, 0.05);
        ASSERT_EQ(move.update, 6);

        d.kill(go, host);
        // Taken before any further frame, so after a deferred Destroy not even the frame that
        // removes the object may update the tween. The parent case steps a frame of its own, which
        // is already included here.
        const Calls before = move;
        const float vBefore = v;
        host.Step(30, 0.05);
        a.Kill(true);  // too late: nothing to complete
        EXPECT_FALSE(a.IsActive());
        EXPECT_FALSE(b.IsActive());
        EXPECT_FALSE(s.IsActive());
        EXPECT_EQ(move.update, before.update);
        EXPECT_EQ(move.complete, 0);
        // OnKill stays silent too when the object is gone, unlike a kill caused by deactivation.
        EXPECT_EQ(move.kill, 0);
        EXPECT_EQ(linked.complete + linked.kill, 0);
        EXPECT_EQ(v, vBefore);
        EXPECT_EQ(seqCallback + seq.step + seq.complete + seq.kill, 0);
        EXPECT_EQ(Tween::ActiveCount(), 0u);
    }
}

TEST_F(TweenLinkTest, DestroyedDuringItsOwnCallbackStopsAtOnce) {
    Calls c;
    TweenHandle h = Tween::DOMove(T(), {1.f, 0.f, 0.f}, 0.5f);
    // This handler replaces the one Counted installed, so it has to count for itself; if both ran,
    // the count would be 2.
    Counted(h, c).OnUpdate([&] {
        ++c.update;
        go->DestroyImmediate();
    });
    Advance(0.5f);  // completes in this update, but the object went first
    EXPECT_EQ(c.update, 1);
    EXPECT_EQ(c.complete, 0);
    EXPECT_EQ(c.kill, 0);
}

TEST_F(TweenLinkTest, AnInactiveLinkedObjectKillsOrPausesAsAsked) {
    float killed = 0.f, paused = 0.f, kept = 0.f;
    // The lambdas keep a reference to the float passed in, so it has to outlive the tween.
    auto to = [](float& v) { return Tween::To([&v] { return v; }, [&v](float n) { v = n; }, 1.f, 1.f); };
    Calls k;
    TweenHandle hk = to(killed).SetEase(Ease::Linear).SetLink(go, LinkBehaviour::KillOnDisable);
    Counted(hk, k);
    TweenHandle hp = to(paused).SetEase(Ease::Linear).SetLink(go, LinkBehaviour::PauseOnDisable);
    // With the default link behaviour a deactivated object does not stop its tween, which is why
    // kept goes on to 0.5.
    to(kept).SetEase(Ease::Linear).SetLink(go);
    Advance(0.25f);
    go->SetActive(false);
    Advance(0.25f);
    EXPECT_FALSE(hk.IsActive());
    EXPECT_EQ(k.kill, 1) << "the object is still there, so OnKill runs";
    // The link is looked at before the tween moves, so the value stays at the last one written
    // while the object was active.
    EXPECT_FLOAT_EQ(killed, 0.25f);
    EXPECT_FLOAT_EQ(paused, 0.25f);
    EXPECT_FALSE(hp.IsPlaying());
    EXPECT_FLOAT_EQ(kept, 0.5f);
    go->SetActive(true);
    Advance(0.25f);
    // Time spent inactive is not made up: 0.25 before the pause plus 0.25 after it.
    EXPECT_FLOAT_EQ(paused, 0.5f);
    EXPECT_TRUE(hp.IsPlaying());
}

TEST_F(TweenLinkTest, AnUnboundSequenceOutlivesANestedTweensTarget) {
    int fired = 0;
    Sequence s = Tween::Sequence();
    s.Append(Tween::DOScale(T(), 2.f, 1.f)).AppendCallback([&] { ++fired; });
    Advance(0.5f);
    go->DestroyImmediate();
    // The sequence keeps its full length although its nested tween is dead: 0.5 + 1 = 1.5 s passes
    // the callback at 1 s.
    Advance(1.f);  // the nested tween is skipped; the sequence itself was bound to nothing
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenLinkTest, KillByTarget) {
    GameObject* other = GameObject::Create("other");
    Tween::DOMove(T(), {1.f, 0.f, 0.f}, 1.f);
    Tween::DOScale(T(), 2.f, 1.f);
    TweenHandle keep = Tween::DOScale(other->transform(), 2.f, 1.f);
    // Transform tweens are found by the address of their transform, and the result is the number
    // killed. True also completes them, so the scale jumps to 2 without a single Advance.
    EXPECT_EQ(Tween::Kill(&T(), true), 2);
    EXPECT_EQ(T().localScale(), Vector3(2.f));
    EXPECT_TRUE(keep.IsActive());
}

}  // namespace
