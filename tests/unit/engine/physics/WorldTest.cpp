/*
 * Tests the physics world directly, without game objects. Bodies are described by a BodyDesc and
 * afterwards reached through the BodyId that AddBody returns, while trigger events and ray hits
 * name them by the owner number of their shape. Each test builds its own world, moves it on with
 * Step calls of 0.02 s and then reads poses, velocities, sleep state or the events of the latest
 * step. Together they cover stale handles, trigger phases, substeps, sleeping and waking, and ray
 * casts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/internal/PhysicsWorld.h"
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

// A body with one sphere of radius 0.5, so two of them touch when their centres are 1 apart. Tests
// rely on that for their distances.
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
    // The slot is the same, yet the old handle must be invalid, so validity cannot rest on the
    // index alone.
    EXPECT_EQ(first.index, second.index);
    EXPECT_FALSE(world.IsValid(first));
    EXPECT_TRUE(world.IsValid(second));
    world.Teleport(first, Vector3(9.f), engine::Quaternion(1, 0, 0, 0));  // ignored
    Vector3 p;
    engine::Quaternion q;
    world.GetPose(second, p, q);
    EXPECT_EQ(p, Vector3(5.f));
    // The capture has to exist before the refused AddBody, or the message would be missed.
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
    // The centres are 0.2 apart, so ball and trigger overlap from the start. With gravity off, the
    // ball leaves only by Teleport.
    const BodyId ball = world.AddBody(Sphere(Vector3(0.2f, 0.f, 0.f), 20));
    using engine::TriggerPhase;
    world.Step(0.02f);
    ASSERT_EQ(world.TriggerEvents().size(), 1u);
    EXPECT_EQ(world.TriggerEvents()[0].phase, TriggerPhase::Enter);
    EXPECT_EQ(world.TriggerEvents()[0].trigger, 10u);
    EXPECT_EQ(world.TriggerEvents()[0].other, 20u);
    world.Step(0.02f);
    // Still one event, not two: the list holds what the latest step found and does not pile up.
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
    // The new ball has the same owner number 20 but must enter afresh. A Stay here would mean the
    // pair outlived the removed body.
    ASSERT_EQ(world.TriggerEvents().size(), 1u);
    EXPECT_EQ(world.TriggerEvents()[0].phase, TriggerPhase::Enter);
}

// With a step cut into substeps, a kinematic body must travel its path over all of them (not
// jump there in the first one, hitting at several times its speed), and a force must act for
// the whole step.
TEST(PhysicsWorldTest, KinematicMovesAndForcesSpanTheWholeStep) {
    PhysicsWorld world;
    world.SetSolverSettings(engine::SolverSettings::Resting());
    ASSERT_GT(world.solverSettings().substeps, 1);
    world.SetGravity(Vector3(0.f));
    const BodyId pusher = world.AddBody(Sphere(Vector3(0.f), 1, BodyKind::Kinematic));
    // A gap of 0.2 lies between the surfaces. The pusher covers 0.1 per step, so it meets the ball
    // early in the run and pushes it for the rest.
    const BodyId ball = world.AddBody(Sphere(Vector3(1.2f, 0.f, 0.f), 2));
    const float kStep = 0.02f, kSpeed = 5.f;
    for (int i = 1; i <= 20; ++i) {
        // The target is an absolute position, not an offset: at i = 20 it is 5 * 0.02 * 20 = 2.
        world.MoveKinematic(pusher, Vector3(kSpeed * kStep * float(i), 0.f, 0.f),
                            engine::Quaternion(1, 0, 0, 0));
        world.Step(kStep);
    }
    Vector3 p;
    engine::Quaternion q;
    world.GetPose(pusher, p, q);
    EXPECT_NEAR(p.x, 2.f, 1e-5f) << "the target is reached at the end of the step";
    EXPECT_GT(world.LinearVelocity(ball).x, 0.5f * kSpeed);
    EXPECT_LT(world.LinearVelocity(ball).x, 1.5f * kSpeed) << "pushed at the pusher's speed, not faster";

    const BodyId free = world.AddBody(Sphere(Vector3(0.f, 10.f, 0.f), 3));
    world.AddForce(free, Vector3(0.f, 50.f, 0.f));  // mass 1
    world.Step(kStep);
    // 50 * 0.02 gives 1 unit/s for mass 1. A force applied in just one of the substeps would give
    // less.
    EXPECT_NEAR(world.LinearVelocity(free).y, 50.f * kStep, 1e-4f);
    world.Step(kStep);
    EXPECT_NEAR(world.LinearVelocity(free).y, 50.f * kStep, 1e-4f) << "the force lasts one step only";
}

// A heavy ball on a light one: the solver cannot carry the weight through the light ball in
// its iterations, so it rests pressed in. Settling sleepers (resting settings), once they
// fall asleep they are pushed apart, by position only: still asleep, nothing moving.
TEST(PhysicsWorldTest, BodiesFallingAsleepArePushedOutOfEachOther) {
    PhysicsWorld world;
    world.SetSolverSettings(engine::SolverSettings::Resting());
    BodyDesc floor;
    floor.kind = BodyKind::Static;
    // With a half height of 0.5 the top of the slab lies at y = 0, and the spheres start at 0.5,
    // 1.5 and 2.5, just touching.
    floor.position = Vector3(0.f, -0.5f, 0.f);
    ShapePart slab;
    slab.kind = ShapeKind::Box;
    slab.halfExtents = Vector3(5.f, 0.5f, 5.f);
    slab.owner = 1;
    floor.parts.push_back(slab);
    world.AddBody(floor);
    BodyId column[3];
    const float kMasses[] = {1.f, 1.f, 400.f};
    for (int i = 0; i < 3; ++i) {
        BodyDesc d = Sphere(Vector3(0.f, 0.5f + float(i), 0.f), uint32_t(2 + i));
        d.mass = kMasses[i];
        // Movement is left free along y alone and spin is blocked, so the heavy ball cannot roll
        // off the light ones.
        d.linearFactor = Vector3(0.f, 1.f, 0.f);  // a column, as in a tight tube
        d.angularFactor = Vector3(0.f);
        column[i] = world.AddBody(d);
    }
    int steps = 0;
    float pressed = 0.f;
    while (!world.IsSleeping(column[2]) && steps < 500) {
        // Read before the step, so once the loop ends it holds the depth from just before the step
        // in which the top ball fell asleep. The limit of 500 steps ends the loop if it never
        // does.
        pressed = world.MaxPenetration();
        world.Step(0.02f);
        ++steps;
    }
    ASSERT_TRUE(world.IsSleeping(column[2]));
    EXPECT_GT(pressed, 0.004f) << "awake, the weight presses in (else this shows nothing)";
    EXPECT_LT(world.MaxPenetration(), 0.004f);
    for (const BodyId id : column) {
        EXPECT_TRUE(world.IsSleeping(id));
        // Compared exactly: pushing the bodies apart must not leave even a small velocity behind.
        EXPECT_EQ(world.LinearVelocity(id), Vector3(0.f));
    }
}

// A pile asleep under a trigger line steps cheaply, but what a player does to it still
// lands: the trigger keeps hearing the balls inside it, and a new ball, a push or a moving
// kinematic body wakes the pile in the step it comes.
TEST(PhysicsWorldTest, ASleepingPileStillHearsItsTriggerAndWakesForWhatComes) {
    enum class Then { Nothing, BallDropped, Force, KinematicSweep };
    for (const Then then : {Then::Nothing, Then::BallDropped, Then::Force, Then::KinematicSweep}) {
        SCOPED_TRACE(int(then));
        PhysicsWorld world;
        world.SetSolverSettings(engine::SolverSettings::Resting());
        BodyDesc floor = Sphere(Vector3(0.f, -50.f, 0.f), 1, BodyKind::Static);
        // A sphere of radius 50 centred at y = -50 has its top at y = 0, so the ball at 0.5 starts
        // resting on it, in the middle of the trigger.
        floor.parts[0].radius = 50.f;
        world.AddBody(floor);
        BodyDesc line = Sphere(Vector3(0.f, 0.5f, 0.f), 2, BodyKind::Static);
        line.trigger = true;
        world.AddBody(line);
        const BodyId ball = world.AddBody(Sphere(Vector3(0.f, 0.5f, 0.f), 3));
        BodyDesc pusher = Sphere(Vector3(5.f, 0.5f, 0.f), 4, BodyKind::Kinematic);
        const BodyId kinematic = world.AddBody(pusher);
        // Waits for the kinematic body too, so the sweep case begins with both asleep.
        for (int i = 0; i < 500 && !(world.IsSleeping(ball) && world.IsSleeping(kinematic)); ++i)
            world.Step(0.02f);
        ASSERT_TRUE(world.IsSleeping(ball));
        ASSERT_TRUE(world.IsSleeping(kinematic));
        Vector3 rest, now;
        engine::Quaternion q;
        world.GetPose(ball, rest, q);
        // The new ball starts about 1.1 from the resting one, just short of contact, and has to
        // fall onto it.
        if (then == Then::BallDropped) world.AddBody(Sphere(Vector3(0.1f, 1.6f, 0.f), 5));
        if (then == Then::Force) world.AddForce(ball, Vector3(200.f, 0.f, 0.f));
        // The target is 0.6 from the ball's centre, less than the 1 at which they touch, so the
        // sweep must run into it. The rotation passed is the one just read from the ball.
        if (then == Then::KinematicSweep) world.MoveKinematic(kinematic, Vector3(0.6f, 0.5f, 0.f), q);
        world.Step(0.02f);
        // Looks for owner 3 by name, since the body that comes may enter the trigger as well.
        const bool hears = std::any_of(world.TriggerEvents().begin(), world.TriggerEvents().end(),
                                       [](const engine::TriggerEvent& e) { return e.other == 3u; });
        EXPECT_TRUE(hears) << "the line hears the ball inside it";
        for (int i = 0; i < 25; ++i) world.Step(0.02f);
        world.GetPose(ball, now, q);
        if (then == Then::Nothing) {
            EXPECT_TRUE(world.IsSleeping(ball));
            // Exact equality: a sleeping ball may not drift at all over these steps.
            EXPECT_EQ(now, rest);
        } else {
            EXPECT_GT(glm::length(now - rest), 1e-3f) << "the ball moved";
        }
    }
}

TEST(PhysicsWorldTest, RayBufferKeepsTheNearestHitsWithoutGrowing) {
    PhysicsWorld world;
    // Added from far to near, so hits reported in order of creation would fail the checks below.
    // Five spheres lie on the ray but the buffer holds three.
    for (int i = 5; i >= 1; --i)
        world.AddBody(Sphere(Vector3(0.f, 0.f, 2.f * float(i)), uint32_t(i), BodyKind::Static));
    engine::WorldRayHit hits[3];
    const int n = world.Raycast(Vector3(0.f), Vector3(0.f, 0.f, 1.f), 100.f, 0xffffffffu, false, hits, 3);
    ASSERT_EQ(n, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(hits[i].owner, uint32_t(i + 1));
        // The ray meets each sphere 0.5 before its centre: 1.5, 3.5 and 5.5.
        EXPECT_NEAR(hits[i].distance, 2.f * float(i + 1) - 0.5f, 1e-3f);
    }
    EXPECT_EQ(world.Raycast(Vector3(0.f), Vector3(0.f), 100.f, 0xffffffffu, false, hits, 3), 0)
        << "no direction";
}

}  // namespace
}  // namespace test
