/*
 * Checks copying of object hierarchies and the pool built on it. Templates are created in a
 * separate template scene and Instantiate copies them into the active one, repointing references
 * that lead into the copied hierarchy. The pool tests follow one instance through Prepare, Take
 * and Recycle, watching its active state, its pose and the free count. Each test gets a fresh
 * TestHost from the fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/ObjectPool.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

/// A level-like component: one reference into its own hierarchy, one to the outside.
struct LevelLike : Behaviour {
    Ref<Transform> spawn;
    Ref<GameObject> outside;
    Ref<LevelLike> self;
    int value = 0;
    // Lists the references the visitor may inspect and repoint. A new Ref member has to be added
    // here as well; value is plain data and is copied without being listed.
    void VisitRefs(RefVisitor& v) override { v(spawn)(outside)(self); }
};

struct InstantiateTest : ::testing::Test {
    test::TestHost host;
};

TEST_F(InstantiateTest, ReferencesIntoTheCopyAreRepointedAndOutsideOnesKept) {
    GameObject* world = GameObject::Create("World");
    GameObject* templ = SceneManager::Templates().CreateObject("Level 1");
    GameObject* spawn = SceneManager::Templates().CreateObject("Spawn", &templ->transform());
    spawn->transform().SetLocalPosition({0, 5, 0});
    auto* level = templ->AddComponent<LevelLike>();
    level->spawn = &spawn->transform();
    // world lives outside the template's hierarchy, so the copy must keep pointing at this same
    // object, while spawn and self must move to the copy's own parts.
    level->outside = world;
    level->self = level;
    level->value = 7;

    GameObject* copy = Instantiate(*templ);
    auto* copied = copy->GetComponent<LevelLike>();
    ASSERT_NE(copied, nullptr);
    ASSERT_TRUE(copied->spawn);
    EXPECT_NE(copied->spawn.Get(), &spawn->transform());
    // Being different from the template's spawn is not enough: the reference must lead to the
    // copy's own first child.
    EXPECT_EQ(copied->spawn.Get(), copy->transform().GetChild(0));
    EXPECT_EQ(copied->outside.Get(), world);
    EXPECT_EQ(copied->self.Get(), copied);
    EXPECT_EQ(copied->value, 7);
    EXPECT_EQ(copy->scene(), &SceneManager::ActiveScene());
    EXPECT_FALSE(copy->IsTemplate());
}

TEST_F(InstantiateTest, CopiesStartWithTheSourcesOwnActiveFlags) {
    struct Case {
        bool rootActive;
        bool childActive;
    };
    // With an inactive root and an active child, the child is inactive in the hierarchy but its
    // own flag is still true, and it is that own flag the copy must carry.
    const Case kCases[] = {{true, true}, {false, true}, {true, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "root " << c.rootActive << " child " << c.childActive);
        GameObject* templ = SceneManager::Templates().CreateObject("T");
        GameObject* child = SceneManager::Templates().CreateObject("C", &templ->transform());
        templ->SetActive(c.rootActive);
        child->SetActive(c.childActive);
        GameObject* copy = Instantiate(*templ);
        EXPECT_EQ(copy->activeSelf(), c.rootActive);
        EXPECT_EQ(copy->transform().GetChild(0)->gameObject().activeSelf(), c.childActive);
    }
}

TEST_F(InstantiateTest, PositionAndParentAreAppliedBeforeAwake) {
    struct SeesPosition : Behaviour {
        Vector3 atAwake{};
        // Records the position at the moment Awake runs, so a position applied only afterwards
        // would be caught.
        void Awake() override { atAwake = transform().position(); }
    };
    GameObject* templ = SceneManager::Templates().CreateObject("Ball");
    templ->AddComponent<SeesPosition>();
    GameObject* parent = GameObject::Create("Level");
    parent->transform().SetPosition({10, 0, 0});
    // The position is in world space: with the parent at x = 10 the copy still reads x = 1, not
    // 11.
    GameObject* copy = Instantiate(*templ, Vector3(1, 2, 3), math::Identity(), &parent->transform());
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    Vector3 p = copy->GetComponent<SeesPosition>()->atAwake;
    EXPECT_FLOAT_EQ(p.x, 1);
    EXPECT_FLOAT_EQ(p.y, 2);
    EXPECT_FLOAT_EQ(p.z, 3);
}

TEST_F(InstantiateTest, CopyingAComponentReturnsTheCopysComponent) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", &a->transform());
    auto* l = b->AddComponent<LevelLike>();
    l->value = 3;
    // Copying a component copies the object it sits on, here B, and returns the matching component
    // of that copy. The source is a live scene object, so it need not be a template.
    LevelLike* c = Instantiate(*l);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, l);
    EXPECT_EQ(c->value, 3);
    EXPECT_EQ(c->gameObject().name, "B");
}

TEST_F(InstantiateTest, PoolReusesRecycledInstances) {
    GameObject* templ = SceneManager::Templates().CreateObject("Effect");
    // Gives the template a pose of its own, so the later check can tell a reset instance from one
    // left at (5, 5, 5).
    templ->transform().SetPosition({0, 1, 0});
    ObjectPool::Prepare(*templ, 2);
    EXPECT_EQ(ObjectPool::FreeCount(*templ), 2);
    GameObject* a = ObjectPool::Take(*templ);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(ObjectPool::FreeCount(*templ), 1);
    a->transform().SetPosition({5, 5, 5});
    ObjectPool::Recycle(a);
    EXPECT_FALSE(a->activeInHierarchy());
    GameObject* again = ObjectPool::Take(*templ);
    // Two instances are free at this point, and the one recycled last comes back first.
    EXPECT_EQ(again, a);
    EXPECT_FLOAT_EQ(again->transform().position().y, 1.f) << "taken at the template's pose";
    // Past the free ones, Take makes new copies.
    GameObject* b = ObjectPool::Take(*templ);
    // After the second take of a, one prepared instance was left and b used it, so c has to be a
    // new copy.
    GameObject* c = ObjectPool::Take(*templ);
    EXPECT_NE(b, c);
}

TEST_F(InstantiateTest, PoolCopiesMadePastTheFreeOnesAreLiveWhereAskedAndComeBack) {
    GameObject* templ = SceneManager::Templates().CreateObject("Effect");
    GameObject* parent = GameObject::Create("Effects");
    ObjectPool::Prepare(*templ, 0);  // none kept: every take makes a copy
    struct Case {
        const char* what;
        Transform* parent;
    };
    const Case cases[] = {{"at the scene root", nullptr}, {"under a parent", &parent->transform()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* go = ObjectPool::Take(*templ, c.parent);
        EXPECT_TRUE(go->activeInHierarchy());
        // A null parent in the first case means the copy sits at the scene root.
        EXPECT_EQ(go->transform().parent(), c.parent);
        ObjectPool::Recycle(go);
        EXPECT_FALSE(go->activeInHierarchy());
        EXPECT_FALSE(go->IsDestroying()) << "kept by the pool, not destroyed";
        // The pool started with none, so the single free instance is the copy just recycled:
        // copies made on demand join the pool like prepared ones.
        EXPECT_EQ(ObjectPool::FreeCount(*templ), 1);
        EXPECT_EQ(ObjectPool::Take(*templ, c.parent), go);
        ObjectPool::Recycle(go);
        // Without this the next case would be handed the recycled instance instead of exercising a
        // newly made copy.
        ObjectPool::Take(*templ, c.parent);  // the next take empties the pool again
    }
}

}  // namespace
