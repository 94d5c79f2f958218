/*
 * Checks the transform tree: turning angles into rotations and back, what moves when a parent
 * changes, the order of siblings, lookups through the hierarchy and which objects outlive a scene
 * load. Each test builds a few objects by hand and reads the result back through their transforms.
 * Poses are compared with a small tolerance, because they come out of float arithmetic.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct TransformTest : ::testing::Test {
    test::TestHost host;
};

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const Vector3 kCases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {350, 100, 200}};
    for (const Vector3& e : kCases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        Quaternion q = math::Euler(e);
        Quaternion back = math::Euler(math::EulerAngles(q));
        // A quaternion and its negative are the same rotation, hence the absolute value. Rotations
        // are compared instead of angles, since one rotation can be written with different angles,
        // such as 350 and -10.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.f, 1e-4f);
    }
    // z then x then y: rotating forward by y=90 points it along +x.
    ExpectNear(math::Euler({0, 90, 0}) * Vector3(0, 0, 1), {1, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalPose) {
    GameObject* p = GameObject::Create("p");
    p->transform().SetPosition({10, 0, 0});
    p->transform().SetLocalScale({2, 2, 2});
    GameObject* c = GameObject::Create("c");
    c->transform().SetPosition({1, 1, 1});

    c->transform().SetParent(&p->transform(), true);
    // Keeping the world pose changes the local one: the position becomes (1 - 10) / 2 = -4.5 along
    // x and the scale 0.5.
    ExpectNear(c->transform().position(), {1, 1, 1});
    ExpectNear(c->transform().lossyScale(), {1, 1, 1});

    // Detaching with the world pose kept puts the child back at 1, 1, 1, the start for the second
    // way of attaching.
    c->transform().SetParent(nullptr, true);
    c->transform().SetParent(&p->transform(), false);
    ExpectNear(c->transform().localPosition(), {1, 1, 1});
    // Now the local numbers are kept and the parent moves the child: 10 + 2 * 1 = 12 along x and 2
    // * 1 = 2 along y and z.
    ExpectNear(c->transform().position(), {12, 2, 2});
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndSiblingIndexMovesThem) {
    GameObject* p = GameObject::Create("p");
    GameObject* a = GameObject::Create("a", &p->transform());
    GameObject* b = GameObject::Create("b", &p->transform());
    GameObject* c = GameObject::Create("c", &p->transform());
    c->transform().SetAsFirstSibling();
    EXPECT_EQ(p->transform().GetChild(0), &c->transform());
    a->transform().SetAsLastSibling();
    EXPECT_EQ(p->transform().GetChild(2), &a->transform());
    // The order went from a, b, c to c, a, b and then c, b, a, so b is in the middle without
    // having been moved itself.
    EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(p->transform().Find("b"), &b->transform());
}

TEST_F(TransformTest, AParentCannotBecomeItsOwnDescendant) {
    GameObject* p = GameObject::Create("p");
    GameObject* c = GameObject::Create("c", &p->transform());
    // This would close a loop, so the call has no effect and both parents stay as they were.
    p->transform().SetParent(&c->transform());
    EXPECT_EQ(p->transform().parent(), nullptr);
    EXPECT_EQ(c->transform().parent(), &p->transform());
}

TEST_F(TransformTest, LookupsFollowHierarchyOrderAndActivity) {
    struct Marker : Behaviour {
        int n = 0;
    };
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->transform());
    GameObject* b = GameObject::Create("b", &root->transform());
    GameObject* a1 = GameObject::Create("a1", &a->transform());
    // Markers are added in the reverse of the expected order, so the result can only come from the
    // tree: a, then its child a1, then b.
    b->AddComponent<Marker>()->n = 3;
    a1->AddComponent<Marker>()->n = 2;
    a->AddComponent<Marker>()->n = 1;
    std::vector<int> order;
    for (Marker* m : root->GetComponentsInChildren<Marker>()) order.push_back(m->n);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

    a->SetActive(false);
    // Switching a off hides a1 below it too, which leaves only the marker on b. Passing true
    // brings the inactive ones back.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 3u);
    EXPECT_EQ(FindObjectOfType<Marker>()->n, 3);
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 3u);
}

TEST_F(TransformTest, KeptObjectsSurviveASceneLoad) {
    SceneManager::Register("Next", [](Scene& s) { s.CreateObject("fresh"); });
    GameObject* kept = GameObject::Create("kept");
    Ref<GameObject> gone = GameObject::Create("gone");
    // Moves the object into a scene of its own that loading leaves alone, while the other one goes
    // with the old active scene.
    SceneManager::DontDestroyOnLoad(kept);
    SceneManager::LoadScene("Next");
    host.Step();
    EXPECT_FALSE(gone);
    EXPECT_EQ(kept->scene(), &SceneManager::DontDestroyScene());
    EXPECT_NE(SceneManager::ActiveScene().FindRoot("fresh"), nullptr);
}

}  // namespace
