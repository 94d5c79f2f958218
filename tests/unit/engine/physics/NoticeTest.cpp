/*
 * Checks which trigger and collision notices reach which behaviours, how often, and what happens
 * when a handler destroys the object it is told about. Small recording behaviours sit on the
 * scene's objects; physics steps call them, they append names or tags, and the tests compare the
 * lists afterwards. The lists grow until cleared, so a test calls Clear to mark the start of the
 * period it examines. Several tests share one scene, a ball resting on a floor and cut through its
 * middle by a thin trigger slab.
 */
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/Collision.h"

namespace test {
namespace {

using engine::Collider;
using engine::GameObject;
using engine::Vector3;

/// Records trigger notices per step, by the other object's name.
struct TriggerLog final : engine::Behaviour {
    // One entry for each call, repeats included, so the sizes count notices.
    std::vector<std::string> enter, stay, exit;
    void OnTriggerEnter(Collider& other) override { enter.push_back(other.name()); }
    void OnTriggerStay(Collider& other) override { stay.push_back(other.name()); }
    void OnTriggerExit(Collider& other) override { exit.push_back(other.name()); }
    void Clear() { enter.clear(), stay.clear(), exit.clear(); }
};

// Records the tag of each object hit but only the latest contact normal.
struct CollisionLog final : engine::Behaviour {
    std::vector<std::string> tags;
    Vector3 lastNormal{0.f};
    void OnCollisionEnter(const engine::Collision& c) override {
        tags.push_back(c.tag());
        lastNormal = c.contact.normal;
    }
};

/// Destroys what it touches, at once or at the end of the frame.
struct Destroyer final : engine::Behaviour {
    // When true the object is removed inside the callback, while notices are still being
    // delivered; when false it lives on until the end of the frame.
    bool immediate = false;
    // Counts calls, not objects: with deferred destruction the same object can be reported again
    // before it goes.
    int calls = 0;
    void OnTriggerEnter(Collider& other) override { Kill(other.gameObject()); }
    void OnTriggerStay(Collider& other) override { Kill(other.gameObject()); }
    void OnCollisionEnter(const engine::Collision& c) override { Kill(*c.gameObject); }
    void Kill(GameObject& go) {
        ++calls;
        if (immediate)
            go.DestroyImmediate();
        else
            engine::Destroy(&go);
    }
};

class PhysicsNoticeTest : public PhysicsFixture {
  protected:
    // A ball resting on the floor, a thin check line through its middle.
    GameObject* floor = nullptr;
    GameObject* line = nullptr;
    GameObject* ball = nullptr;
    TriggerLog* lineLog = nullptr;

    void MakeRestingBallOnLine() {
        floor = MakeBox(Vector3(0.f, -0.5f, 0.f), Vector3(10.f, 1.f, 10.f), false, "Plane");
        // The slab spans y 0.29 to 0.31 and x -2 to 2. The floor's top is at y 0, so a ball of
        // radius 0.3 centred at y 0.3 starts at rest with the slab through its centre.
        line = MakeBox(Vector3(0.f, 0.3f, 0.f), Vector3(4.f, 0.02f, 4.f), true, "Checker");
        lineLog = line->AddComponent<TriggerLog>();
        ball = MakeBall(Vector3(0.f, 0.3f, 0.f), 0.3f);
        // The logs store object names, so the name set here is what the tests compare with.
        ball->name = "ball";
    }
};

TEST_F(PhysicsNoticeTest, RestingBallStaysOnEveryStepAndExitsOnce) {
    MakeRestingBallOnLine();
    Simulate(1);
    EXPECT_EQ(lineLog->enter, std::vector<std::string>{"ball"});
    lineLog->Clear();
    for (int i = 0; i < 300; ++i) {  // long enough for the ball to fall asleep
        Simulate(1);
        // Exactly one stay notice for each step, and it must go on after the ball has fallen
        // asleep.
        ASSERT_EQ(lineLog->stay.size(), size_t(i + 1)) << "step " << i;
    }
    EXPECT_TRUE(ball->GetComponent<engine::Rigidbody>()->IsSleeping());
    EXPECT_TRUE(lineLog->enter.empty());
    EXPECT_TRUE(lineLog->exit.empty());

    // At x 3 the ball spans 2.7 to 3.3, past the slab's edge at 2 but still over the floor. Moving
    // the transform of a sleeping ball must still end the overlap.
    ball->transform().SetPosition(Vector3(3.f, 0.3f, 0.f));
    lineLog->Clear();
    Simulate(3);
    EXPECT_EQ(lineLog->exit, std::vector<std::string>{"ball"});
    EXPECT_TRUE(lineLog->stay.empty());
}

TEST_F(PhysicsNoticeTest, BothSidesAndTheBodyObjectHearTheTrigger) {
    MakeRestingBallOnLine();
    auto* ballLog = ball->AddComponent<TriggerLog>();
    // A collider on a child of the body: the body's object hears about it too.
    GameObject* holder = GameObject::Create("holder");
    holder->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    // This object has no collider itself; it hears the notice because the probe's collider belongs
    // to its body.
    auto* holderLog = holder->AddComponent<TriggerLog>();
    GameObject* probe = MakeBox(Vector3(0.f, 0.3f, 0.f), Vector3(0.1f, 0.1f, 0.1f), true, "Probe");
    probe->name = "probe";
    probe->transform().SetParent(&holder->transform());
    Simulate(1);
    EXPECT_EQ(ballLog->enter.size(), 2u);  // the line and the probe
    EXPECT_EQ(holderLog->enter, std::vector<std::string>{"ball"});
    // The probe spans y 0.25 to 0.35 and so does overlap the slab; its name is missing because of
    // the pairing rule, not distance.
    EXPECT_EQ(lineLog->enter, std::vector<std::string>{"ball"})
        << "static trigger and kinematic probe never pair";
}

TEST_F(PhysicsNoticeTest, ABodysOwnTriggerIgnoresTheBody) {
    MakeRestingBallOnLine();
    GameObject* sensor = MakeBox(Vector3(0.f), Vector3(0.8f, 0.4f, 0.8f), true, "Sensor");
    // Passing false keeps the local pose, so the sensor is centred on the ball and reaches 0.4 to
    // each side.
    sensor->transform().SetParent(&ball->transform(), false);
    auto* sensorLog = sensor->AddComponent<TriggerLog>();
    // Spans x 0.35 to 0.75: inside the sensor's reach of 0.4 but clear of the first ball, which
    // ends at 0.3.
    GameObject* other = MakeBall(Vector3(0.55f, 0.3f, 0.f), 0.2f);
    other->name = "other";
    Simulate(1);
    EXPECT_EQ(sensorLog->enter, std::vector<std::string>{"other"});
}

TEST_F(PhysicsNoticeTest, SwitchingTheTriggerOffAndOnReportsEnterAgain) {
    MakeRestingBallOnLine();
    Simulate(200);
    lineLog->Clear();
    auto* box = line->GetComponent<engine::BoxCollider>();
    // Off and on with no step between: the old overlap is forgotten, so the next step reports
    // enter and stay together and no exit.
    box->SetEnabled(false);
    box->SetEnabled(true);
    Simulate(1);
    EXPECT_EQ(lineLog->enter, std::vector<std::string>{"ball"});
    EXPECT_EQ(lineLog->stay, std::vector<std::string>{"ball"});
    EXPECT_TRUE(lineLog->exit.empty());
    // Through the frame loop too: one fixed step per 0.02 s.
    lineLog->Clear();
    // A frame may run a varying number of fixed steps, so they are summed and the stay notices
    // compared with that sum.
    size_t steps = 0;
    for (int i = 0; i < 12; ++i) {
        host.Step(1);
        steps += size_t(host.loop.LastFixedSteps());
    }
    EXPECT_GT(steps, 5u);
    EXPECT_EQ(lineLog->stay.size(), steps);
}

TEST_F(PhysicsNoticeTest, CollisionEnterCarriesTheOtherTagOnce) {
    MakeBox(Vector3(0.f, -0.5f, 0.f), Vector3(10.f, 1.f, 10.f), false, "Plane");
    GameObject* b = MakeBall(Vector3(0.f, 2.f, 0.f), 0.25f);
    auto* log = b->AddComponent<CollisionLog>();
    // The ball lands after about 30 steps; the remaining 70 show that lasting contact does not
    // report enter again.
    Simulate(100);
    ASSERT_EQ(log->tags, std::vector<std::string>{"Plane"});
    EXPECT_GT(log->lastNormal.y, 0.9f) << "normal points from the floor to the ball";
}

TEST_F(PhysicsNoticeTest, HandlersThatDestroyTheOtherObjectAreSafe) {
    const bool kImmediate[] = {false, true};
    for (bool immediate : kImmediate) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        MakeRestingBallOnLine();
        auto* d = line->AddComponent<Destroyer>();
        d->immediate = immediate;
        auto* floorKiller = floor->AddComponent<Destroyer>();
        floorKiller->immediate = immediate;
        // Makes the ball a listener too, so it is due a notice about the slab while the slab's
        // handler destroys it.
        ball->AddComponent<TriggerLog>();
        // A Ref tests false once its object is destroyed, where a raw pointer would dangle.
        engine::Ref<GameObject> ballRef(ball);
        // At x 1 this ball also lies within the slab and on the floor, so it meets both handlers'
        // objects.
        engine::Ref<GameObject> second(MakeBall(Vector3(1.f, 0.3f, 0.f), 0.3f));
        host.Step(3);  // frames end with deferred destruction
        Simulate(2);
        EXPECT_GE(d->calls, 1);
        EXPECT_FALSE(ballRef);
        EXPECT_FALSE(second) << "the floor's handler removed it";
        engine::SceneManager::ResetAll();
    }
}

TEST_F(PhysicsNoticeTest, OnlyBehavioursWithTheCallbackAreCalled) {
    struct Plain final : engine::Behaviour {
        int updates = 0;
        void Update() override { ++updates; }
    };
    MakeRestingBallOnLine();
    auto* plain = ball->AddComponent<Plain>();
    // The mask reflects the callbacks a type overrides; Plain has only Update, so no trigger bit
    // may be set.
    EXPECT_EQ(plain->CallbackMask() & engine::CB_TRIGGER, 0u);
    auto* disabled = ball->AddComponent<TriggerLog>();
    // It overrides the trigger callbacks and sits on a ball inside the slab, so only being
    // disabled keeps its list empty.
    disabled->SetEnabled(false);
    Simulate(2);
    EXPECT_TRUE(disabled->enter.empty());
}

}  // namespace
}  // namespace test
