/*
 * Drives game objects through a headless host and compares the callbacks they receive with an
 * expected order. Recorder components append "id.Callback" lines to the shared g_log, which SetUp
 * clears before each test. Tests that care about one change step the host first, clear the log
 * again, then make the change and compare the rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

struct Recorder : Behaviour {
    std::string id;
    void Awake() override { g_log.push_back(id + ".Awake"); }
    void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
    void Start() override { g_log.push_back(id + ".Start"); }
    void Update() override { g_log.push_back(id + ".Update"); }
    void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
};

struct LifecycleTest : ::testing::Test {
    test::TestHost host;
    void SetUp() override { g_log.clear(); }
    Recorder* Make(const std::string& id, Transform* parent = nullptr) {
        auto* r = GameObject::Create(id, parent)->AddComponent<Recorder>();
        // The id is set after AddComponent returns, so callbacks that run inside that call would
        // log an empty id. Tests that compare exact lines clear the log first or add the component
        // to an inactive object.
        r->id = id;
        return r;
    }
};

TEST_F(LifecycleTest, CallbacksRunInTheHostOrder) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>()->id = "a";
    EXPECT_TRUE(g_log.empty()) << "an inactive object is not awoken";

    go->SetActive(true);
    host.Step(2);
    go->SetActive(false);
    go->SetActive(true);
    Destroy(go);
    host.Step(1);
    // Step(2) gives Start with the first Update, then a second Update. Switching off and on adds
    // OnDisable and OnEnable but no second Awake or Start. Destroy is deferred, so the last step
    // still runs Update before OnDisable and OnDestroy.
    const std::vector<std::string> expected = {"a.Awake",     "a.OnEnable",  "a.Start",    "a.Update",
                                               "a.Update",    "a.OnDisable", "a.OnEnable", "a.Update",
                                               "a.OnDisable", "a.OnDestroy"};
    EXPECT_EQ(g_log, expected);
}

TEST_F(LifecycleTest, OnlyOverriddenCallbacksAreWalked) {
    struct Quiet : Behaviour {};
    for (int i = 0; i < 5; ++i) GameObject::Create("q")->AddComponent<Quiet>();
    Make("r");
    // Six behaviours exist, but the five Quiet ones override nothing and must stay out of the
    // update walk.
    EXPECT_EQ(Lifecycle::WalkSize(CB_UPDATE), 1u);
    EXPECT_EQ(detail::CallbackMaskOf<Quiet>(), CB_NONE);
    // Recorder also overrides Awake, OnEnable, OnDisable and OnDestroy, yet its mask holds just
    // the two bits for Start and Update.
    EXPECT_EQ(detail::CallbackMaskOf<Recorder>(), CB_START | CB_UPDATE);
}

TEST_F(LifecycleTest, DisablingTheComponentKeepsTheObjectActive) {
    Recorder* r = Make("a");
    host.Step();
    g_log.clear();
    r->SetEnabled(false);
    host.Step();
    r->SetEnabled(true);
    host.Step();
    // The step taken while disabled adds no Update, and enabling again does not repeat Start.
    const std::vector<std::string> expected = {"a.OnDisable", "a.OnEnable", "a.Update"};
    EXPECT_EQ(g_log, expected);
}

TEST_F(LifecycleTest, DestroyIsDeferredAndRefsReadNullAfterwards) {
    Recorder* r = Make("a");
    Ref<GameObject> obj = &r->gameObject();
    Ref<Recorder> comp = r;
    Destroy(obj);
    EXPECT_TRUE(obj) << "still there until the end of the frame";
    host.Step();
    EXPECT_FALSE(obj);
    EXPECT_FALSE(comp);
    // A new object may take the freed slot; the old reference must not see it.
    for (int i = 0; i < 4; ++i) GameObject::Create("reuse");
    EXPECT_FALSE(obj);
    EXPECT_EQ(obj.Get(), nullptr);
}

TEST_F(LifecycleTest, HandlersMayDestroyAndCreateObjectsDuringAWalk) {
    struct Killer : Behaviour {
        Ref<GameObject> victim;
        int spawned = 0;
        void Update() override {
            // This runs in every Update, so from the second step on it is called with a reference
            // that already reads null.
            Destroy(victim);
            // One object is made in each of the first three updates, and the fourth step leaves
            // time for the last of them to be updated as well.
            if (spawned++ < 3) GameObject::Create("spawned")->AddComponent<Recorder>()->id = "s";
        }
    };
    Recorder* victim = Make("victim");
    auto* k = GameObject::Create("killer")->AddComponent<Killer>();
    k->victim = &victim->gameObject();
    host.Step(4);
    EXPECT_FALSE(k->victim);
    EXPECT_GT(std::count(g_log.begin(), g_log.end(), "s.Update"), 0);
}

TEST_F(LifecycleTest, ChildrenFollowTheParentsActivation) {
    Recorder* parent = Make("p");
    Make("c", &parent->transform());
    host.Step();
    g_log.clear();
    parent->gameObject().SetActive(false);
    EXPECT_FALSE(parent->transform().GetChild(0)->gameObject().activeInHierarchy());
    EXPECT_TRUE(parent->transform().GetChild(0)->gameObject().activeSelf());
    // The child hears of the change although its own active flag stays set, and the parent is told
    // first.
    const std::vector<std::string> expected = {"p.OnDisable", "c.OnDisable"};
    EXPECT_EQ(g_log, expected);
}

TEST_F(LifecycleTest, TemplatesNeverReceiveCallbacks) {
    GameObject* t = SceneManager::Templates().CreateObject("Template");
    t->AddComponent<Recorder>()->id = "t";
    host.Step(2);
    EXPECT_TRUE(g_log.empty());
    GameObject* copy = Instantiate(*t);
    EXPECT_TRUE(copy->activeSelf());
    host.Step();
    // The copy takes over the id "t". The log was empty until Instantiate, so these lines come
    // from the copy and not from the template.
    const std::vector<std::string> expected = {"t.Awake", "t.OnEnable", "t.Start", "t.Update"};
    EXPECT_EQ(g_log, expected);
}

TEST_F(LifecycleTest, PauseAndQuitNoticesReachBehaviours) {
    struct App : Behaviour {
        std::vector<int> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? 1 : 0); }
        void OnApplicationQuit() override { seen.push_back(9); }
    };
    auto* a = GameObject::Create("app")->AddComponent<App>();
    Application::NotifyPause(true);
    Application::NotifyPause(true);  // once per change
    Application::NotifyPause(false);
    Application::NotifyQuit();
    EXPECT_EQ(a->seen, (std::vector<int>{1, 0, 9}));
}

}  // namespace
