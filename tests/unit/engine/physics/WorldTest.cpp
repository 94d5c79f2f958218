#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Log.h"

namespace test {
namespace {

using engine::BodyDesc;
using engine::BodyId;
using engine::BodyKind;
using engine::PhysicsWorld;
using engine::ShapeKind;
using engine::ShapePart;
using engine::Vector3;

BodyDesc Sphere(const Vector3& at, uint32_t owner, BodyKind kind = BodyKind::Dynamic) {
    BodyDesc d;
    d.kind = kind;
    d.position = at;
    ShapePart p;
    p.kind = ShapeKind::Sphere;
    p.radius = 0.5f;
    p.owner = owner;
    d.parts.push_back(p);
    return d;
}

TEST(PhysicsWorldTest, StaleHandlesAreRefusedAfterTheSlotIsReused) {
    PhysicsWorld world;
    const BodyId first = world.AddBody(Sphere(Vector3(0.f), 1));
    world.RemoveBody(first);
    const BodyId second = world.AddBody(Sphere(Vector3(5.f), 2));
    EXPECT_EQ(first.index, second.index);
    EXPECT_FALSE(world.IsValid(first));
    EXPECT_TRUE(world.IsValid(second));
    world.Teleport(first, Vector3(9.f), engine::Quaternion(1, 0, 0, 0));  // ignored
    Vector3 p;
    engine::Quaternion q;
    world.GetPose(second, p, q);
    EXPECT_EQ(p, Vector3(5.f));
    engine::Log::Capture log;
    EXPECT_TRUE(world.AddBody(BodyDesc{}).IsNull()) << "a body without shape is refused";
    EXPECT_TRUE(log.Contains("at least one shape part"));
}

TEST(PhysicsWorldTest, TriggerPairsReportEnterStayExitAndForgetRemovedBodies) {
    PhysicsWorld world;
    world.SetGravity(Vector3(0.f));
    BodyDesc trigger = Sphere(Vector3(0.f), 10, BodyKind::Static);
    trigger.trigger = true;
    world.AddBody(trigger);
    const BodyId ball = world.AddBody(Sphere(Vector3(0.2f, 0.f, 0.f), 20));
    using engine::TriggerPhase;
    world.Step(0.02f);
    ASSERT_EQ(world.TriggerEvents().size(), 1u);
    EXPECT_EQ(world.TriggerEvents()[0].phase, TriggerPhase::Enter);
    EXPECT_EQ(world.TriggerEvents()[0].trigger, 10u);
    EXPECT_EQ(world.TriggerEvents()[0].other, 20u);
    world.Step(0.02f);
    ASSERT_EQ(world.TriggerEvents().size(), 1u);
    EXPECT_EQ(world.TriggerEvents()[0].phase, TriggerPhase::Stay);
    world.Teleport(ball, Vector3(5.f, 0.f, 0.f), engine::Quaternion(1, 0, 0, 0));
    world.Step(0.02f);
    ASSERT_EQ(world.TriggerEvents().size(), 1u);
    EXPECT_EQ(world.TriggerEvents()[0].phase, TriggerPhase::Exit);

    world.Teleport(ball, Vector3(0.f), engine::Quaternion(1, 0, 0, 0));
    world.Step(0.02f);
    world.RemoveBody(ball);  // no exit for a removed body
    world.Step(0.02f);
    EXPECT_TRUE(world.TriggerEvents().empty());
    world.AddBody(Sphere(Vector3(0.f), 20));
    world.Step(0.02f);
    ASSERT_EQ(world.TriggerEvents().size(), 1u);
    EXPECT_EQ(world.TriggerEvents()[0].phase, TriggerPhase::Enter);
}

TEST(PhysicsWorldTest, RayBufferKeepsTheNearestHitsWithoutGrowing) {
    PhysicsWorld world;
    for (int i = 5; i >= 1; --i)
        world.AddBody(Sphere(Vector3(0.f, 0.f, 2.f * float(i)), uint32_t(i), BodyKind::Static));
    engine::WorldRayHit hits[3];
    const int n = world.Raycast(Vector3(0.f), Vector3(0.f, 0.f, 1.f), 100.f, 0xffffffffu, false, hits, 3);
    ASSERT_EQ(n, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(hits[i].owner, uint32_t(i + 1));
        EXPECT_NEAR(hits[i].distance, 2.f * float(i + 1) - 0.5f, 1e-3f);
    }
    EXPECT_EQ(world.Raycast(Vector3(0.f), Vector3(0.f), 100.f, 0xffffffffu, false, hits, 3), 0)
        << "no direction";
}

}  // namespace
}  // namespace test
