#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/Random.h"

namespace test {
namespace {

using engine::GameObject;
using engine::Vector3;

class PhysicsCollisionTest : public PhysicsFixture {};

// Balls thrown sideways at thin walls from inside the tube, and dropped from high above it,
// must stay inside at the speeds the game reaches (drops land at ~11 units/s, a push adds ~10).
TEST_F(PhysicsCollisionTest, ContinuousBallsNeverTunnelThroughThinWalls) {
    struct Case {
        float radius;
        float speed;
    };
    const Case kCases[] = {
        {0.1f, 15.f},  // smallest ball at the speed that escapes without swept tests
        {0.1f, 30.f},  // twice that
        {0.2f, 40.f},  // a hard shake's worth
        {0.5f, 25.f},  // largest ball
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " speed " << c.speed);
        // Tall enough that no ball leaves over the rim; balls start apart.
        MakeTube(1.f, 4.f + 30.f * c.radius, 0.1f);
        std::vector<GameObject*> balls;
        for (int i = 0; i < 12; ++i) {
            const float a = float(i) * 0.5236f;
            GameObject* b = MakeBall(Vector3(0.f, 1.f + 2.2f * c.radius * float(i), 0.f), c.radius);
            b->GetComponent<engine::Rigidbody>()->SetVelocity(Vector3(std::cos(a), 0.f, std::sin(a)) *
                                                              c.speed);
            balls.push_back(b);
        }
        Simulate(100);
        for (GameObject* b : balls) {
            const Vector3 p = b->transform().position();
            EXPECT_LT(Radial(p, Vector3(0.f)), 1.f) << "ball at " << p.x << "," << p.y << "," << p.z;
            EXPECT_GT(p.y, 0.f);
        }
        engine::SceneManager::ResetAll();
    }
}

TEST_F(PhysicsCollisionTest, DroppedBallsWithThePushLandInsideTheTube) {
    MakeTube(1.f, 6.f, 0.1f);
    engine::Random::InitState(7);
    std::vector<GameObject*> balls;
    for (int i = 0; i < 40; ++i) {
        const float r = 0.1f + 0.1f * float(i % 4);
        GameObject* b = MakeBall(Vector3(engine::Random::Range(-0.1f, 0.1f), 8.f, 0.f), r);
        // The game pushes each new ball with 50 g for one step.
        b->GetComponent<engine::Rigidbody>()->AddForce(engine::Physics::gravity() * 50.f,
                                                       engine::ForceMode::Acceleration);
        balls.push_back(b);
        Simulate(10);
    }
    Simulate(150);
    for (GameObject* b : balls) {
        const Vector3 p = b->transform().position();
        EXPECT_LT(Radial(p, Vector3(0.f)), 1.f);
        EXPECT_GT(p.y, 0.f);
    }
}

TEST_F(PhysicsCollisionTest, AccelerationForOneStepIgnoresMass) {
    const float kMasses[] = {0.1f, 1.f, 25.f};
    engine::Physics::SetGravity(Vector3(0.f));
    for (float mass : kMasses) {
        SCOPED_TRACE(mass);
        GameObject* b = MakeBall(Vector3(0.f), 0.5f);
        auto* rb = b->GetComponent<engine::Rigidbody>();
        rb->SetMass(mass);
        rb->AddForce(Vector3(0.f, -490.5f, 0.f), engine::ForceMode::Acceleration);
        Simulate(1);
        EXPECT_NEAR(rb->velocity().y, -490.5f * STEP, 1e-3f);
        Simulate(1);  // only for the next step
        EXPECT_NEAR(rb->velocity().y, -490.5f * STEP, 1e-3f);
        rb->AddForce(Vector3(2.f, 0.f, 0.f), engine::ForceMode::VelocityChange);
        Simulate(1);
        EXPECT_NEAR(rb->velocity().x, 2.f, 1e-4f);
        engine::SceneManager::ResetAll();
    }
}

TEST_F(PhysicsCollisionTest, FrozenZKeepsZExactlyAndNoSpinAboutZ) {
    GameObject* holder = GameObject::Create("Level");
    holder->transform().SetPosition(Vector3(0.3f, 0.7f, 0.1f));
    GameObject* slope = MakeBox(Vector3(0.f, 0.f, 0.f), Vector3(6.f, 0.2f, 6.f), false);
    slope->transform().SetRotation(engine::math::Euler(Vector3(20.f, 0.f, 15.f)));
    GameObject* ball = MakeBall(Vector3(0.2f, 2.f, 0.37f), 0.3f, &holder->transform());
    ball->transform().SetPosition(Vector3(0.2f, 2.f, 0.37f));
    auto* rb = ball->GetComponent<engine::Rigidbody>();
    rb->SetConstraints(engine::RB_FREEZE_POSITION_Z | engine::RB_FREEZE_ROTATION_Z);
    Simulate(1);
    const float z = ball->transform().position().z;
    bool moved = false;
    for (int i = 0; i < 150; ++i) {
        Simulate(1);
        ASSERT_EQ(ball->transform().position().z, z) << "step " << i;
        ASSERT_EQ(rb->angularVelocity().z, 0.f);
        moved = moved || std::fabs(ball->transform().position().x - 0.2f) > 0.5f;
    }
    EXPECT_TRUE(moved) << "the slope along x should roll the ball";
}

// A kinematic tube moved each step (as a shake tween does) carries its balls with it.
TEST_F(PhysicsCollisionTest, ShakenKinematicTubeCarriesItsBalls) {
    GameObject* level = GameObject::Create("Level");
    auto* body = level->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    MakeTube(0.8f, 4.f, 0.5f, &level->transform());
    std::vector<GameObject*> balls;
    for (int i = 0; i < 30; ++i) {
        const float r = 0.1f + 0.05f * float(i % 4);
        balls.push_back(
            MakeBall(Vector3(0.3f * std::sin(float(i)), 0.5f + 0.35f * float(i), 0.3f * std::cos(float(i))),
                     r, &level->transform()));
    }
    Simulate(250);
    Vector3 before(0.f);
    for (GameObject* b : balls) before += b->transform().position();

    // A shake as the tween makes it: ten random waypoints of strength 0.3 in x and z over
    // one second, reached linearly, drifting 0.5 along x on the way.
    engine::Random::InitState(3);
    const Vector3 start = level->transform().position();
    Vector3 from(0.f);
    for (int segment = 0; segment < 10; ++segment) {
        const float angle = engine::Random::Range(0.f, 6.2832f);
        const Vector3 to = Vector3(std::cos(angle), 0.f, std::sin(angle)) * 0.3f +
                           Vector3(0.05f * float(segment + 1), 0.f, 0.f);
        for (int i = 1; i <= 5; ++i) {
            level->transform().SetPosition(start + from + (to - from) * (float(i) / 5.f));
            Simulate(1);
            for (GameObject* b : balls) {
                const Vector3 p = b->transform().position();
                // Walls moving at up to 6 units/s may press into a ball for a step, but no
                // centre ever gets past the middle of a wall.
                ASSERT_LT(Radial(p, level->transform().position()), 0.8f + 0.15f)
                    << "ball going through a wall at y " << p.y << " segment " << segment << " i " << i;
            }
        }
        from = to;
    }
    level->transform().SetPosition(start + Vector3(0.5f, 0.f, 0.f));
    Simulate(150);
    Vector3 after(0.f);
    for (GameObject* b : balls) {
        const Vector3 p = b->transform().position();
        EXPECT_LT(Radial(p, level->transform().position()), 0.8f);
        after += b->transform().position();
    }
    const float carried = (after.x - before.x) / float(balls.size());
    EXPECT_NEAR(carried, 0.5f, 0.15f) << "balls should follow the tube's drift";
}

TEST_F(PhysicsCollisionTest, SameSceneStepsTheSameTwice) {
    auto run = [this] {
        engine::SceneManager::ResetAll();
        engine::Random::InitState(11);
        MakeTube(1.f, 5.f, 0.3f);
        std::vector<GameObject*> balls;
        for (int i = 0; i < 40; ++i) {
            balls.push_back(MakeBall(Vector3(engine::Random::Range(-0.1f, 0.1f), 6.f, 0.f),
                                     0.1f + 0.1f * float(engine::Random::Range(0, 4))));
            Simulate(5);
        }
        Simulate(100);
        std::vector<Vector3> out;
        for (GameObject* b : balls) out.push_back(b->transform().position());
        return out;
    };
    const std::vector<Vector3> first = run();
    const std::vector<Vector3> second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "ball " << i;
}

}  // namespace
}  // namespace test
