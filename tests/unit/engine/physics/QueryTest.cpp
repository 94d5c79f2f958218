/*
 * Puts boxes, balls and a tube into the fixture's headless scene and checks what the static
 * Physics calls report about them. Shapes sit on or across the coordinate axes, so an expected
 * distance is the centre's distance less half a thickness or a radius. Apart from the
 * ignored-layer test, which steps the simulation, the tests query right after building their
 * objects. Physics is reached through static calls, so the tests lean on the fixture to reset it
 * before and after each of them.
 */
#include "PhysicsFixture.h"

namespace test {
namespace {

using engine::Collider;
using engine::GameObject;
using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;

class PhysicsQueryTest : public PhysicsFixture {
  protected:
    // Thin plates across the +z axis at z = 1..4, on layers 0, 3, 3, 5.
    std::vector<GameObject*> plates;
    // Plate i is centred at z = i + 1 and 0.1 thick, so a ray from the origin along +z meets its
    // near face at i + 0.95. Plates 1 and 2 share layer 3, which lets a one-layer mask still
    // return two hits in order.
    void MakePlates() {
        const int kLayers[] = {0, 3, 3, 5};
        for (int i = 0; i < 4; ++i) {
            GameObject* p = MakeBox(Vector3(0.f, 0.f, float(i + 1)), Vector3(2.f, 2.f, 0.1f), false);
            p->layer = kLayers[i];
            p->name = "plate" + std::to_string(i);
            plates.push_back(p);
        }
    }
};

TEST_F(PhysicsQueryTest, RaycastsRespectMaskAndBufferNearestFirst) {
    MakePlates();
    struct Case {
        uint32_t mask;
        int size;
        std::vector<int> expect;  // plate indices
    };
    // The fourth row combines a mask with a short buffer: plates 1, 2 and 3 match, but one slot
    // must hold plate 1, the nearest that passes the mask.
    const Case kCases[] = {
        {engine::Layers::EVERYTHING, 8, {0, 1, 2, 3}},  // all, nearest first
        {engine::Layers::EVERYTHING, 2, {0, 1}},        // buffer keeps the nearest
        {engine::Layers::Bit(3), 8, {1, 2}},            // one layer
        {engine::Layers::Bit(3) | engine::Layers::Bit(5), 1, {1}},
        {engine::Layers::Bit(7), 8, {}},  // nothing there
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << " size " << c.size);
        RaycastHit hits[8];
        // The return value counts the hits written, not the plates crossed: with size 2 it is 2
        // although four plates lie on the ray. No row may ask for more than the 8 slots of the
        // array.
        const int n = Physics::Raycast(Vector3(0.f), Vector3(0.f, 0.f, 1.f), 10.f, c.mask, hits, c.size);
        ASSERT_EQ(n, int(c.expect.size()));
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(hits[i].collider->name(), plates[size_t(c.expect[size_t(i)])]->name);
            EXPECT_NEAR(hits[i].distance, float(c.expect[size_t(i)] + 1) - 0.05f, 1e-3f);
            // The normal faces back toward the ray's origin, hence -1 for a ray travelling along
            // +z.
            EXPECT_NEAR(hits[i].normal.z, -1.f, 1e-4f);
        }
    }
    RaycastHit one;
    // The nearest face is at 0.95, beyond the 0.5 limit. The next call passes a direction of
    // length 3 and still expects plate 3's face at 4 - 0.05 = 3.95, so direction length must not
    // scale the result.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.f), Vector3(0.f, 0.f, 1.f), one, 0.5f));
    EXPECT_TRUE(Physics::Raycast(Vector3(0.f), Vector3(0.f, 0.f, 3.f), one, 10.f, engine::Layers::Bit(5)));
    EXPECT_NEAR(one.point.z, 3.95f, 1e-3f);
}

TEST_F(PhysicsQueryTest, TriggersAreSkippedUnlessAsked) {
    MakeBox(Vector3(0.f, 0.f, 2.f), Vector3(2.f, 2.f, 0.1f), true, "Checker");
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3(0.f), Vector3(0.f, 0.f, 1.f), hit));
    EXPECT_TRUE(Physics::Raycast(Vector3(0.f), Vector3(0.f, 0.f, 1.f), hit, 10.f, engine::Layers::EVERYTHING,
                                 engine::QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->tag(), "Checker");
    // PointerTarget takes no trigger option, yet it has to find the same trigger box that a
    // default raycast passes through.
    ASSERT_NE(Physics::PointerTarget(Vector3(0.f), Vector3(0.f, 0.f, 1.f)), nullptr);
}

// The ball's in-tube test: tube geometry both in front and behind along z.
TEST_F(PhysicsQueryTest, RaysAlongZFindTheTubeWallsOnItsLayer) {
    MakeTube(1.f, 4.f, 0.3f, nullptr, 8);
    const uint32_t tube = engine::Layers::Bit(8);
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(Vector3(0.f, 1.f, 0.f), Vector3(0.f, 0.f, 1.f), hit, 5.f, tube));
    EXPECT_NEAR(hit.distance, 1.f, 0.01f);
    EXPECT_TRUE(Physics::Raycast(Vector3(0.f, 1.f, 0.f), Vector3(0.f, 0.f, -1.f), hit, 5.f, tube));
    // The walls end at y = 4, so a ray at y = 5 passes over them. The two rays before it start on
    // the axis, one radius from the wall either way.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.f, 5.f, 0.f), Vector3(0.f, 0.f, 1.f), hit, 5.f, tube))
        << "above the rim";
    // A probe into a five-hit buffer reports the near wall first.
    RaycastHit five[5];
    const int n = Physics::Raycast(Vector3(0.f, 1.f, 0.f), Vector3(1.f, 0.f, 0.f), 20.f, tube, five, 5);
    // Only a minimum is asserted, because the ray may go on to report further hits; the order is
    // what matters here.
    ASSERT_GE(n, 1);
    EXPECT_NEAR(five[0].point.x, 1.f, 0.01f);
}

TEST_F(PhysicsQueryTest, IgnoredLayersNeverTouch) {
    MakeBox(Vector3(0.f, -0.5f, 0.f), Vector3(10.f, 1.f, 10.f), false)->layer = 2;
    GameObject* ball = MakeBall(Vector3(0.f, 1.f, 0.f), 0.25f);
    ball->layer = 4;
    Physics::IgnoreLayerCollision(2, 4);
    // The pair was set as (2, 4) and is read as (4, 2), so the order of the layers must not
    // matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 2));
    Simulate(60);
    // The slab spans y = -1 to 0. A ball held up by it would rest near its radius, 0.25, so a
    // height under -1 after 1.2 simulated seconds means it went right through.
    EXPECT_LT(ball->transform().position().y, -1.f) << "fell through the ignored floor";
}

TEST_F(PhysicsQueryTest, CollidersFollowWorldScale) {
    GameObject* parent = GameObject::Create("scaled");
    parent->transform().SetLocalScale(Vector3(2.f));
    GameObject* s = GameObject::Create("sphere", &parent->transform());
    s->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    s->transform().SetLocalPosition(Vector3(0.f, 0.f, 2.f));  // world z = 4
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.f), Vector3(0.f, 0.f, 1.f), hit));
    EXPECT_NEAR(hit.distance, 3.f, 1e-3f);
    // Scaling again after a query catches a shape that keeps its first size: the near surface
    // moves from 4 - 1 = 3 to 8 - 2 = 6. SyncTransforms comes before the next ray so that the
    // changed transform has reached the physics.
    parent->transform().SetLocalScale(Vector3(4.f));  // radius 2 at z = 8
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(Vector3(0.f), Vector3(0.f, 0.f, 1.f), hit));
    EXPECT_NEAR(hit.distance, 6.f, 1e-3f);
}

TEST_F(PhysicsQueryTest, OverlapSphereFindsBallsAround) {
    MakeBall(Vector3(0.f), 0.3f);
    MakeBall(Vector3(0.5f, 0.f, 0.f), 0.3f);
    MakeBall(Vector3(5.f, 0.f, 0.f), 0.3f);
    Collider* found[4];
    // Spheres touch when their centres are closer than 0.5 + 0.3 = 0.8. The balls lie 0.2, 0.3 and
    // 4.8 away, so two match. With room for one, the count stops at 1.
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0.2f, 0.f, 0.f), 0.5f, found, 4), 2);
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0.2f, 0.f, 0.f), 0.5f, found, 1), 1);
}

}  // namespace
}  // namespace test
