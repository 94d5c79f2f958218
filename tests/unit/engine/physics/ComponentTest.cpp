/*
 * Checks rigid bodies and colliders as components: copying, shared materials, kinematic switching,
 * compound bodies, sleeping piles, debug lines and manual stepping. Each test builds a small scene
 * with the fixture's helpers, advances it with Simulate, which takes a number of steps, and reads
 * back transforms, body counts or ray hits. Many changes made on a component take effect in the
 * next step, so a test often steps between a change and its check. Solver settings, debug drawing
 * and auto simulation are set on Physics itself and so apply to the whole world, not to one
 * object.
 */
#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"

namespace test {
namespace {

using engine::GameObject;
using engine::Physics;
using engine::Rigidbody;
using engine::Vector3;

class PhysicsComponentTest : public PhysicsFixture {};

TEST_F(PhysicsComponentTest, InstantiateCopiesSettingsAndEachCopyJoinsOnItsOwn) {
    GameObject* source = MakeBall(Vector3(0.f, 5.f, 0.f), 0.3f);
    auto* rb = source->GetComponent<Rigidbody>();
    rb->SetMass(3.f);
    rb->SetConstraints(engine::RB_FREEZE_POSITION_Z);
    // Puts the source into the world first, so the copy is made from a component that already has
    // a body and must still get one of its own.
    Simulate(1);
    GameObject* copy = engine::Instantiate(*source);
    auto* crb = copy->GetComponent<Rigidbody>();
    EXPECT_EQ(crb->mass(), 3.f);
    EXPECT_EQ(crb->constraints(), uint32_t(engine::RB_FREEZE_POSITION_Z));
    EXPECT_EQ(crb->collisionDetectionMode(), engine::CollisionDetectionMode::Continuous);
    EXPECT_EQ(copy->GetComponent<engine::SphereCollider>()->sharedMaterial(), BallMaterial())
        << "material is shared";
    Simulate(1);
    EXPECT_EQ(Physics::BodyCount(), 2);

    // Deactivating removes the body at once, with no step in between, while reactivating is given
    // a step before the count is read. DestroyImmediate below also takes effect at once.
    copy->SetActive(false);
    EXPECT_EQ(Physics::BodyCount(), 1);
    copy->SetActive(true);
    Simulate(1);
    EXPECT_EQ(Physics::BodyCount(), 2);
    source->DestroyImmediate();
    EXPECT_EQ(Physics::BodyCount(), 1);
}

// A change to a shared material reaches every collider using it at the next step.
TEST_F(PhysicsComponentTest, MaterialChangesApplyToEveryUser) {
    auto material = engine::PhysicMaterial::Create("Slope");
    // Sliding starts on 20 degrees when friction is below tan 20, about 0.36, so 1 holds and 0
    // does not.
    material->dynamicFriction = 1.f;
    GameObject* slope = MakeBox(Vector3(0.f), Vector3(20.f, 0.2f, 4.f), false);
    slope->transform().SetRotation(engine::math::Euler(Vector3(0.f, 0.f, 20.f)));
    slope->GetComponent<engine::BoxCollider>()->SetSharedMaterial(material);
    std::vector<GameObject*> blocks;
    for (int i = 0; i < 3; ++i) {
        GameObject* b = MakeBox(Vector3(float(i) * 2.f - 2.f, 0.f, 0.f), Vector3(0.4f), false);
        b->transform().SetRotation(slope->transform().rotation());
        // Offset along the slope's own normal: half the slope's thickness, 0.1, plus half the
        // block, 0.2, plus a gap of 0.01, so the block starts just clear of the surface.
        b->transform().SetPosition(
            slope->transform().TransformPoint(Vector3(float(i) * 2.f - 2.f, 0.31f, 0.f)));
        b->AddComponent<Rigidbody>();
        b->GetComponent<engine::BoxCollider>()->SetSharedMaterial(material);
        blocks.push_back(b);
    }
    // Lets the blocks drop the small gap and settle before their positions are taken as the
    // reference.
    Simulate(50);
    std::vector<Vector3> held;
    for (GameObject* b : blocks) held.push_back(b->transform().position());
    Simulate(25);
    for (size_t i = 0; i < blocks.size(); ++i)
        EXPECT_NEAR(glm::length(blocks[i]->transform().position() - held[i]), 0.f, 0.01f)
            << "friction 1 holds on 20 degrees";
    // Only the shared material is touched, not the colliders. Without friction a block gains about
    // 9.81 * sin 20 = 3.4 units/s each second, so 25 steps of 0.02 s move it about 0.4, well over
    // the 0.2 asked for.
    material->dynamicFriction = 0.f;
    Simulate(25);
    for (size_t i = 0; i < blocks.size(); ++i)
        EXPECT_GT(glm::length(blocks[i]->transform().position() - held[i]), 0.2f)
            << "block " << i << " should slide";
}

TEST_F(PhysicsComponentTest, KinematicBodiesFollowTheirTransformAndCanTurnDynamic) {
    MakeBox(Vector3(0.f, -0.5f, 0.f), Vector3(10.f, 1.f, 10.f), false);
    GameObject* ball = MakeBall(Vector3(0.f, 3.f, 0.f), 0.3f);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    Simulate(20);
    EXPECT_EQ(ball->transform().position().y, 3.f) << "a kinematic body does not fall";
    // The move is carried out by the next step and must land exactly on the target, hence the
    // exact comparison.
    rb->MovePosition(Vector3(1.f, 3.f, 0.f));
    Simulate(1);
    EXPECT_EQ(ball->transform().position().x, 1.f);
    rb->SetIsKinematic(false);
    // Falling 2.7 units takes about 0.74 s, or 37 steps; the rest lets the ball settle with its
    // centre one radius above the floor top at y 0.
    Simulate(60);
    EXPECT_NEAR(ball->transform().position().y, 0.3f, 0.02f) << "dynamic again, it falls to the floor";
}

TEST_F(PhysicsComponentTest, ChildCollidersFormOneDynamicBody) {
    GameObject* dumbbell = GameObject::Create("dumbbell");
    dumbbell->transform().SetPosition(Vector3(0.f, 0.f, 5.f));
    // Without gravity the body stays at height 0, in the path of the rays below.
    dumbbell->AddComponent<Rigidbody>()->SetUseGravity(false);
    // The ends have colliders but no Rigidbody of their own, so both become shapes of the parent's
    // body.
    for (float x : {-1.f, 1.f}) {
        GameObject* end = GameObject::Create(x < 0 ? "left" : "right", &dumbbell->transform());
        end->transform().SetLocalPosition(Vector3(x, 0.f, 0.f));
        end->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
    }
    Simulate(1);
    EXPECT_EQ(Physics::BodyCount(), 1);
    engine::RaycastHit hit;
    // The ends reach only 0.4 from x = 1 and x = -1, so each ray can meet just one. The hit names
    // the child's collider but gives the parent's Rigidbody.
    ASSERT_TRUE(Physics::Raycast(Vector3(1.f, 0.f, 0.f), Vector3(0.f, 0.f, 1.f), hit));
    EXPECT_EQ(hit.collider->name(), "right");
    EXPECT_EQ(hit.rigidbody(), dumbbell->GetComponent<Rigidbody>());
    ASSERT_TRUE(Physics::Raycast(Vector3(-1.f, 0.f, 0.f), Vector3(0.f, 0.f, 1.f), hit));
    EXPECT_EQ(hit.collider->name(), "left");
}

// How deep any two balls overlap, by their centres: sees pairs the world has no contact for.
float DeepestBallOverlap(const std::vector<GameObject*>& balls) {
    // Starting at zero means that balls with gaps between them give 0, not a negative depth.
    float deepest = 0.f;
    for (size_t i = 0; i < balls.size(); ++i) {
        const float ri = balls[i]->GetComponent<engine::SphereCollider>()->radius();
        for (size_t j = i + 1; j < balls.size(); ++j) {
            const float rj = balls[j]->GetComponent<engine::SphereCollider>()->radius();
            const float d = glm::length(balls[i]->transform().position() - balls[j]->transform().position());
            // Radii 0.5 and 0.4 with centres 0.897 apart overlap by 0.003.
            deepest = std::max(deepest, ri + rj - d);
        }
    }
    return deepest;
}

// The game's pile under the resting solver settings: mixed balls dropped one every 0.1 s with
// the game's push come to rest, fall asleep soon after the last drop, stay in, and at rest
// press into each other and the tube by under 2 % of the smallest radius. Once asleep they hold still, and
// their transforms show where they rest.
TEST_F(PhysicsComponentTest, PileOfMixedBallsSleepsSoonWithoutSinkingIn) {
    struct Case {
        float tubeRadius, tubeHeight;
        int balls;
        uint32_t seed;
        int sleepSteps;  ///< how long after the last drop it may take to fall asleep
    };
    // A narrow tall pile, and the game's tube half full (piles of it sleep 3.1-6.8 s after
    // the last drop, depending on the seed).
    const Case kCases[] = {{1.5f, 10.f, 120, 5, 250}, {2.f, 14.f, 150, 1, 400}};
    // The smallest radius, 0.2, sets the overlap limit used below: 2 % of it is 0.004.
    const float kRadii[] = {0.5f, 0.4f, 0.3f, 0.2f};
    Physics::SetSolverSettings(engine::SolverSettings::Resting());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.balls);
        MakeTube(c.tubeRadius, c.tubeHeight, 0.5f);
        // A fixed seed repeats the same drop offsets on each run; the time a pile takes to sleep
        // depends on them.
        engine::Random::InitState(c.seed);
        std::vector<GameObject*> balls;
        for (int i = 0; i < c.balls; ++i) {
            GameObject* b =
                MakeBall(Vector3(engine::Random::Range(-0.1f, 0.1f), c.tubeHeight + 1.f, 0.f), kRadii[i % 4]);
            // The push lasts one step and adds 50 * 9.81 * 0.02 = 9.81 units/s of downward speed,
            // whatever the ball's mass.
            b->GetComponent<Rigidbody>()->AddForce(Physics::gravity() * 50.f,
                                                   engine::ForceMode::Acceleration);
            balls.push_back(b);
            Simulate(5);
        }
        auto allAsleep = [&] {
            for (GameObject* b : balls) {
                if (!b->GetComponent<Rigidbody>()->IsSleeping()) return false;
            }
            return true;
        };
        int steps = 0;
        // Stops at the limit so that a restless pile cannot hang the test. Falling asleep on the
        // very last permitted step still fails, as the check below is strict.
        while (!allAsleep() && steps < c.sleepSteps) {
            Simulate(1);
            ++steps;
        }
        EXPECT_LT(steps, c.sleepSteps)
            << "not asleep " << float(c.sleepSteps) * STEP << " s after the last drop";
        for (GameObject* b : balls) {
            EXPECT_LT(Radial(b->transform().position(), Vector3(0.f)), c.tubeRadius);
            // Guards the final write-back: a body that falls asleep must leave its last pose in
            // the transform.
            EXPECT_EQ(b->transform().position(), b->GetComponent<Rigidbody>()->position());
        }
        EXPECT_LT(Physics::MaxPenetration(), 0.004f);
        EXPECT_LT(DeepestBallOverlap(balls), 0.004f);

        std::vector<Vector3> rest;
        for (GameObject* b : balls) rest.push_back(b->transform().position());
        Simulate(50);
        EXPECT_TRUE(allAsleep());
        // Compared exactly, because a sleeping body should not be moved at all, not even by
        // rounding.
        for (size_t i = 0; i < balls.size(); ++i) EXPECT_EQ(balls[i]->transform().position(), rest[i]);
        // Clears the tube and balls before the next case builds its own around the same origin.
        engine::SceneManager::ResetAll();
    }
}

TEST_F(PhysicsComponentTest, DebugLinesAreCollectedOnlyWhenAsked) {
    MakeBall(Vector3(0.f), 0.5f);
    Simulate(1);
    EXPECT_TRUE(Physics::DebugLines().segments.empty());
    Physics::SetDebugDraw(true);
    Simulate(1);
    EXPECT_FALSE(Physics::DebugLines().segments.empty());
    // Switching off empties the list at once, without waiting for a step.
    Physics::SetDebugDraw(false);
    EXPECT_TRUE(Physics::DebugLines().segments.empty());
}

TEST_F(PhysicsComponentTest, ManualSteppingOnlyWhenAutoSimulationIsOff) {
    GameObject* ball = MakeBall(Vector3(0.f, 10.f, 0.f), 0.5f);
    Physics::SetAutoSimulation(false);
    // Runs the frame loop for half a second; with auto simulation off it must not step physics, so
    // the height stays exactly 10.
    host.Run(0.5);
    EXPECT_EQ(ball->transform().position().y, 10.f);
    Simulate(10);
    EXPECT_LT(ball->transform().position().y, 10.f);
    Physics::SetAutoSimulation(true);
    // Read again after the manual steps, so the last check shows movement made by the loop alone.
    const float y = ball->transform().position().y;
    host.Run(0.5);
    EXPECT_LT(ball->transform().position().y, y);
}

}  // namespace
}  // namespace test
