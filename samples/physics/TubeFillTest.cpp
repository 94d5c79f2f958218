// The tube fill on the headless host: the pile it makes, and the sample's keys.
#include <gtest/gtest.h>

#include "BallDropper.h"
#include "CheckLine.h"
#include "TubeFill.h"
#include "engine/core/GameObject.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Application.h"

using namespace engine;
using namespace tubefill;

namespace {

Host::Options Headless() {
    Host::Options o;
    o.virtualClock = true;
    return o;
}

/// Clean engine state before the host and the scene are made, and after they are gone.
struct CleanEngine {
    CleanEngine() { Reset(); }
    ~CleanEngine() { Reset(); }
    static void Reset() { Input::Reset(); }
};

// Members are built in the order they are declared and destroyed in reverse. The input state is
// therefore reset before the host exists, and again after the fill and the host are gone. Moving
// `clean` below `host` would break that.
struct TubeFillTest : ::testing::Test {
    CleanEngine clean;
    Host host{Headless()};
    TubeFill fill = TubeFill::Build({});

    /// Holds `key` down for one frame; Release lets it go over the next.
    void Press(const char* key) {
        // The key goes down before the frame runs, so that frame's update sees it. It stays down
        // until Release.
        Input::InjectKey(key, true);
        host.Frame();
        held = key;
    }
    // Lets go of the key last given to Press, so it must follow one. A second Press in between
    // would leave the first key down.
    void Release() {
        Input::InjectKey(held, false);
        host.Frame();
    }
    void Tap(const char* key) {
        Press(key);
        Release();
    }
    std::string held;

    int Balls() const { return int(fill.dropper->Balls().size()); }
    /// Every ball at rest within the walls and above the floor.
    ::testing::AssertionResult InsideAndAsleep() const {
        // An empty pile passes this check, so the tests assert a ball count before relying on it.
        for (GameObject* b : fill.dropper->Balls()) {
            const Vector3 p = b->transform().position();
            // Compares squares to avoid a root: the limit is 1.2 * 1.2 = 1.44, so a centre at x
            // 0.9, z 0.8 gives 1.45 and fails. Only the centre is tested, not the ball's edge.
            if (p.x * p.x + p.z * p.z >= INNER_RADIUS * INNER_RADIUS || p.y <= 0.f)
                return ::testing::AssertionFailure() << "ball " << b->GetInstanceID() << " left the tube";
            if (!b->GetComponent<Rigidbody>()->IsSleeping())
                return ::testing::AssertionFailure() << "ball " << b->GetInstanceID() << " still moves";
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(TubeFillTest, FillsToTheLineThenThePileSleepsInsideTheTube) {
    host.Run(14.0);
    ASSERT_TRUE(fill.dropper->full()) << "the drops never stopped at the check line";
    EXPECT_GT(Balls(), 30);
    // Fewer balls than the dropper's `count` shows that the line stopped the drops, not that the
    // supply ran out.
    EXPECT_LT(Balls(), fill.dropper->count);
    EXPECT_GT(fill.line->Touching(), 0);
    EXPECT_TRUE(InsideAndAsleep());
}

TEST_F(TubeFillTest, SpacePausesTheDropsAndResumesThem) {
    host.Run(1.0);
    Tap("space");
    ASSERT_TRUE(fill.dropper->paused);
    const int before = Balls();
    EXPECT_GT(before, 5);
    host.Run(1.0);
    EXPECT_EQ(Balls(), before);
    Tap("space");
    host.Run(1.0);
    EXPECT_FALSE(fill.dropper->paused);
    EXPECT_GT(Balls(), before + 5);
}

TEST_F(TubeFillTest, RStartsTheFillAgainEvenWhenPaused) {
    host.Run(3.0);
    Tap("space");
    // Press, not Tap: the count is read right after the frame that handles the key, before Release
    // runs another frame that could drop a ball.
    Press("r");
    EXPECT_EQ(Balls(), 0);
    EXPECT_FALSE(fill.dropper->paused);
    Release();
    host.Run(0.5);
    ASSERT_GT(Balls(), 0);
    EXPECT_FLOAT_EQ(fill.dropper->Balls().front()->GetComponent<SphereCollider>()->radius(), RADII[0])
        << "the sizes start over from the largest";
    host.Run(14.0);
    EXPECT_TRUE(fill.dropper->full());
    EXPECT_TRUE(InsideAndAsleep());
}

TEST_F(TubeFillTest, DTogglesThePhysicsDebugView) {
    host.Run(1.0);
    EXPECT_EQ(Renderer::lastFrame().debugLines, 0);
    Tap("d");
    ASSERT_TRUE(Physics::DebugDraw());
    // The line count belongs to the last finished frame, so some frames must run after each toggle
    // before it is read.
    host.Run(0.1);
    EXPECT_GT(Renderer::lastFrame().debugLines, 100) << "the walls and balls reach the renderer as lines";
    Tap("d");
    host.Run(0.1);
    EXPECT_FALSE(Physics::DebugDraw());
    EXPECT_EQ(Renderer::lastFrame().debugLines, 0);
}

}  // namespace
