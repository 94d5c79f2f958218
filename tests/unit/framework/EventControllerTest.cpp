/*
 * Takes the event bus through its life: start-up, frame walks, event delivery, delayed events, the
 * wait for consent and scene changes. An activated bus locates the controllers under the static
 * container and below itself and calls the awake steps; start steps and updates come with the next
 * frame. The tests build a hierarchy while it is inactive, activate it and compare the probes'
 * journal with the expected order. The scene tests check which bus and which container remain when
 * a loaded scene brings its own.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/time/Application.h"
#include "framework/EventList.h"
#include "framework/IConsentStep.h"
#include "framework/_EmptyController.h"
#include "framework/_EmptyGroup.h"
#include "unit/framework/BusFixture.h"

using namespace engine;
using namespace fwtest;

namespace {

using Ids = std::vector<std::string>;

struct EventControllerTest : BusTest {
    // Static container with S (child) and S1 (grandchild); under the bus B, B1 (grandchild),
    // B2 (three levels down) and C.
    EventController* BuildScene() {
        // The container is complete and active before the bus wakes, since the bus looks for it
        // during its own start-up.
        GameObject* containerObj = Inactive("Static");
        auto* container = containerObj->AddComponent<StaticObjectsContainer>();
        GameObject* parent = GameObject::Create("Controllers", &containerObj->transform());
        container->staticControllersParent = &parent->transform();
        Probe* s = AddProbe("S", &parent->transform());
        AddProbe("S1", &s->transform());
        containerObj->SetActive(true);

        // The bus starts as soon as it becomes active, so it stays inactive until its probes are
        // in place; probes added later would miss the start-up.
        GameObject* busObj = Inactive("Bus");
        auto* bus = busObj->AddComponent<EventController>();
        Probe* b = AddProbe("B", &busObj->transform());
        Probe* b1 = AddProbe("B1", &b->transform());
        AddProbe("B2", &b1->transform());
        AddProbe("C", &busObj->transform());
        busObj->SetActive(true);
        return bus;
    }
};

TEST_F(EventControllerTest, StartUpRegistersCollectsAndWalksInHierarchyOrder) {
    EventController* bus = BuildScene();
    EXPECT_EQ(EventController::Instance(), bus);
    EXPECT_EQ(Controllers::Get<EventController>(), bus) << "the bus registers itself";
    // Depth is counted from the static parent and from the bus separately. S and B are at level
    // one, S1 and B1 at level two, and B2 at level three is left out. A child comes right after
    // its parent, before the parent's next sibling.
    EXPECT_EQ(Calls("Locate"), (Ids{"S", "S1", "B", "B1", "C"}))
        << "two levels deep, child order, static parent first";
    EXPECT_EQ(Calls("Awake"), (Ids{"S", "S1", "B", "B1", "C"}));
    EXPECT_TRUE(Calls("Start").empty()) << "start steps wait for the first frame";
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(Log::Filter(), LogLevel::Warning) << "outside the authoring environment only warnings pass";

    Journal().clear();
    // The first frame runs the start steps and goes on to the updates in the same step.
    host.Step();
    EXPECT_EQ(Calls("Start"), (Ids{"S", "S1", "B", "B1", "C"}));
    EXPECT_EQ(Calls("Fixed").size(), 0u) << "one 1/60 s frame runs no full 1/50 s step";
    EXPECT_EQ(Calls("Update"), (Ids{"S", "S1", "B", "B1", "C"}));
    EXPECT_EQ(Calls("Late"), (Ids{"S", "S1", "B", "B1", "C"}));
    host.Step(2);
    // Three frames make 0.05 s, enough for full steps of 0.02 s. Each step calls all five
    // controllers, so the count has to be a multiple of 5 however many steps ran.
    EXPECT_EQ(Calls("Fixed").size() % 5, 0u);
    EXPECT_GT(Calls("Fixed").size(), 0u);

    Journal().clear();
    // The notifications reach the controllers at once, without a frame, and each walk finishes
    // before the next begins.
    Application::NotifyPause(true);
    Application::NotifyPause(false);
    Application::NotifyQuit();
    EXPECT_EQ(Journal(),
              (Ids{"S.Pause", "S1.Pause", "B.Pause", "B1.Pause", "C.Pause", "S.Resume", "S1.Resume",
                   "B.Resume", "B1.Resume", "C.Resume", "S.Quit", "S1.Quit", "B.Quit", "B1.Quit", "C.Quit"}));
}

TEST_F(EventControllerTest, AControllerThreeLevelsDownIsNeitherRegisteredNorCalled) {
    BuildScene();
    host.Step();
    EventController::RaiseEvent(EventList::NONE);
    // Looks for the id as a prefix with its dot; B2 must not have been noted for any kind of call.
    for (const std::string& e : Journal()) EXPECT_NE(e.rfind("B2.", 0), 0u) << e;
}

TEST_F(EventControllerTest, AnInactiveControllerIsNeverCalledEvenOnceActivated) {
    GameObject* busObj = Inactive("Bus");
    busObj->AddComponent<EventController>();
    AddProbe("A", &busObj->transform());
    Probe* off = AddProbe("Off", &busObj->transform());
    // Inactive when the bus starts and active right afterwards. The bus collects its controllers
    // once, at start-up, so the later activation comes too late.
    off->gameObject().SetActive(false);
    busObj->SetActive(true);
    off->gameObject().SetActive(true);
    host.Step(3);
    EventController::RaiseEvent(EventList::NONE);
    Application::NotifyPause(true);
    for (const std::string& e : Journal()) EXPECT_NE(e.rfind("Off.", 0), 0u) << e;
    // Shows that the event did go out, so the missing entries of the other probe mean something.
    EXPECT_FALSE(Calls("NONE").empty());
}

TEST_F(EventControllerTest, ADeactivatedControllerIsSkippedAndResumedWhenActiveAgain) {
    GameObject* busObj = Inactive("Bus");
    busObj->AddComponent<EventController>();
    Probe* a = AddProbe("A", &busObj->transform());
    busObj->SetActive(true);
    host.Step();
    // This probe was active at start-up and is therefore on the bus's list; from then on its
    // active state decides call by call whether it is skipped.
    a->gameObject().SetActive(false);
    Journal().clear();
    host.Step();
    EventController::RaiseEvent(EventList::NONE);
    EXPECT_TRUE(Journal().empty());
    a->gameObject().SetActive(true);
    // No frame is needed in between: the first event after reactivation gets through.
    EventController::RaiseEvent(EventList::NONE);
    EXPECT_EQ(Journal(), (Ids{"A.NONE"}));
}

// Raises "inner" from inside its handler of "outer".
struct Relay : Probe {
    void OnEventRaise(const std::string& gameEvent, EventParam param) override {
        Probe::OnEventRaise(gameEvent, param);
        // Raised for "outer" alone; answering "inner" the same way would recurse without end.
        if (gameEvent == "outer") EventController::RaiseEvent("inner");
    }
};

TEST_F(EventControllerTest, EventsAreDeliveredDepthFirst) {
    GameObject* busObj = Inactive("Bus");
    busObj->AddComponent<EventController>();
    AddProbe("A", &busObj->transform());
    auto* relay = GameObject::Create("R", &busObj->transform())->AddComponent<Relay>();
    relay->id = "R";
    AddProbe("Z", &busObj->transform());
    busObj->SetActive(true);
    Journal().clear();
    EventController::RaiseEvent("outer");
    // R raises "inner" in the middle of the walk for "outer". The inner walk runs through A, R and
    // Z before the outer one moves on, so Z hears "inner" first.
    EXPECT_EQ(Journal(), (Ids{"A.outer", "R.outer", "A.inner", "R.inner", "Z.inner", "Z.outer"}));
}

struct PayloadProbe : Probe {
    std::vector<EventParam> seen;
    // Keeps the payload after changing it and does not call the base, so nothing goes into the
    // journal.
    void OnEventRaise(const std::string&, EventParam param) override {
        param.p0 = 99;  // the handler's copy; the next listener must not see this
        seen.push_back(param);
    }
};

TEST_F(EventControllerTest, EachListenerGetsItsOwnCopyOfThePayload) {
    GameObject* busObj = Inactive("Bus");
    busObj->AddComponent<EventController>();
    auto* first = GameObject::Create("P", &busObj->transform())->AddComponent<PayloadProbe>();
    auto* second = GameObject::Create("Q", &busObj->transform())->AddComponent<PayloadProbe>();
    busObj->SetActive(true);
    int paid = 0;
    // The sender is the first probe, p0 is the amount 50 and p1 the callback; p2 is left out to
    // show that it arrives empty.
    EventController::RaiseEvent(EventList::GamePlay::CHECK_USE_MONEY,
                                EventParam(first, 50, std::function<void()>([&paid] { ++paid; })));
    ASSERT_EQ(second->seen.size(), 1u);
    EXPECT_EQ(second->seen[0].SenderAs<PayloadProbe>(), first);
    EXPECT_EQ(second->seen[0].p2.has_value(), false) << "values not given are empty";
    // The callback survives in the stored copy and can still be run after the event is over.
    EXPECT_TRUE(EventParam::Invoke(second->seen[0].p1));
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(*EventParam::As<int>(first->seen[0].p0), 99);
}

TEST_F(EventControllerTest, NoBusMeansRaisingDoesNothing) {
    // Both calls must return quietly with no bus to hand the event to; running two seconds takes
    // the test past the one-second delay.
    EventController::RaiseEvent(EventList::NONE);
    EventController::RaiseEventDelay(1.f, EventList::NONE);
    host.Run(2.0);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(EventControllerTest, DelayedEventsArriveAfterGameTimeAndDieWithTheBus) {
    EventController* bus = BuildScene();
    host.Step();
    Journal().clear();
    // At half speed the one-second delay takes two seconds of real time. After 1.5 s the game
    // clock has moved 0.75 s, and after another 0.6 s it stands at 1.05 s.
    Time::SetTimeScale(0.5f);
    EventController::RaiseEventDelay(1.f, "late");
    host.Run(1.5);
    EXPECT_TRUE(Calls("late").empty()) << "1.5 s of real time is 0.75 s of game time";
    host.Run(0.6);
    EXPECT_EQ(Calls("late"), (Ids{"S", "S1", "B", "B1", "C"}));

    Journal().clear();
    EventController::RaiseEventDelay(1.f, "never");
    // Three real seconds are 1.5 game seconds, well past the delay. S and S1 sit outside the bus's
    // object and could still note the event, so the silence comes from the bus being gone.
    Destroy(&bus->gameObject());
    host.Run(3.0);
    EXPECT_TRUE(Calls("never").empty());
}

// Completes only when the test says so, like a consent panel waiting for the player.
struct FakeConsent : Behaviour, IConsentStep {
    Korvo::ServicesConfig* config = nullptr;
    // The bus's completion callback, kept so that the test decides when consent is given.
    std::function<void()> done;
    int starts = 0;
    void StartGetConsent(Korvo::ServicesConfig* c, std::function<void()> onGetDone) override {
        ++starts;
        config = c;
        done = std::move(onGetDone);
    }
};

int g_ServicesConfig = 0;  // stands in for the services configuration; only its address matters

struct FakeServices : Probe, IServicesConfigSource {
    void LocateController() override {
        Probe::LocateController();
        // Registering here makes the configuration available before the bus asks for consent,
        // since locating comes first.
        Controllers::Add<FakeServices>(this);
    }
    Korvo::ServicesConfig* GetServicesConfig() override {
        // The pointer is compared and passed on but not dereferenced, so the address of an int is
        // enough.
        return reinterpret_cast<Korvo::ServicesConfig*>(&g_ServicesConfig);
    }
};

TEST_F(EventControllerTest, WithAConsentScreenNothingRunsUntilConsentCompletes) {
    // Created before the bus is activated, because the bus looks for a consent step while starting
    // up.
    auto* consent = GameObject::Create("Consent")->AddComponent<FakeConsent>();
    GameObject* busObj = Inactive("Bus");
    busObj->AddComponent<EventController>();
    auto* services = GameObject::Create("Services", &busObj->transform())->AddComponent<FakeServices>();
    services->id = "Svc";
    AddProbe("A", &busObj->transform());
    busObj->SetActive(true);

    ASSERT_EQ(consent->starts, 1);
    EXPECT_EQ(consent->config, services->GetServicesConfig())
        << "handed the registered services' configuration";
    EXPECT_EQ(Calls("Locate"), (Ids{"Svc", "A"})) << "registration happens before the wait";
    // The bus switches its own object off for the wait, which also makes the controllers below it
    // inactive in the hierarchy.
    EXPECT_FALSE(busObj->activeSelf());
    host.Step(10);
    EventController::RaiseEvent(EventList::NONE);
    Application::NotifyPause(true);
    Application::NotifyPause(false);
    EXPECT_EQ(Journal(), (Ids{"Svc.Locate", "A.Locate"}))
        << "no awake, start, update or event during the wait";

    // Completion reactivates the bus and runs the awake steps inside this call; start steps again
    // wait for a frame. The counts below would double if the second call started the bus again.
    consent->done();
    consent->done();  // a second completion is ignored
    EXPECT_TRUE(busObj->activeSelf());
    EXPECT_EQ(Calls("Awake"), (Ids{"Svc", "A"}));
    EXPECT_TRUE(Calls("Start").empty());
    host.Step();
    EXPECT_EQ(Calls("Start"), (Ids{"Svc", "A"}));
    EXPECT_EQ(Calls("Awake").size(), 2u);
    const auto& j = Journal();
    // A is the last to awake and Svc the first to start, so this one comparison shows that the
    // awake steps are finished before any start step.
    EXPECT_LT(std::find(j.begin(), j.end(), "A.Awake"), std::find(j.begin(), j.end(), "Svc.Start"));
}

TEST_F(EventControllerTest, ConsentCompletingAtOnceStartsTheBusAtOnce) {
    struct InstantConsent : Behaviour, IConsentStep {
        void StartGetConsent(Korvo::ServicesConfig* config, std::function<void()> onGetDone) override {
            EXPECT_EQ(config, nullptr) << "no services controller registered";
            // Calls back before StartGetConsent has returned, while the bus is still in its own
            // start-up; the bus must cope with being resumed that early.
            onGetDone();
        }
    };
    GameObject::Create("Consent")->AddComponent<InstantConsent>();
    GameObject* busObj = Inactive("Bus");
    busObj->AddComponent<EventController>();
    AddProbe("A", &busObj->transform());
    busObj->SetActive(true);
    EXPECT_TRUE(busObj->activeSelf());
    EXPECT_EQ(Calls("Awake"), (Ids{"A"}));
    host.Step();
    EXPECT_EQ(Calls("Start"), (Ids{"A"}));
}

TEST_F(EventControllerTest, GroupsOnActiveObjectsRegisterThemselves) {
    // This object is no child of the bus, so groups must be found outside the bus's hierarchy too.
    auto* group = GameObject::Create("Group")->AddComponent<_EmptyGroup>();
    GameObject* hidden = Inactive("Hidden");
    struct OtherGroup : BaseBehaviour, IGroup {
        // Would put itself in the pool if it were located, so an empty pool slot proves that it
        // was not.
        void LocateGroup() override { Pool::Set<OtherGroup>(this); }
    };
    hidden->AddComponent<OtherGroup>();
    GameObject* busObj = Inactive("Bus");
    busObj->AddComponent<EventController>();
    busObj->SetActive(true);
    EXPECT_EQ(Pool::Get<_EmptyGroup>(), group);
    EXPECT_EQ(Pool::Get<OtherGroup>(), nullptr) << "a group on an inactive object is not found";
}

TEST_F(EventControllerTest, TheEmptyControllerRegistersAndLogsTheNoneEvent) {
    // Has to be set before the bus is activated, because the log filter is chosen during start-up.
    // The fixture's teardown erases it.
    Settings::Set("app.authoring", "true");
    GameObject* busObj = Inactive("Bus");
    busObj->AddComponent<EventController>();
    auto* empty = GameObject::Create("Empty", &busObj->transform())->AddComponent<_EmptyController>();
    busObj->SetActive(true);
    EXPECT_EQ(Log::Filter(), LogLevel::Log) << "the authoring environment lets everything through";
    EXPECT_EQ(Controllers::Get<_EmptyController>(), empty);
    Log::Capture capture;
    // Another event goes first, to show that the log line belongs to NONE and not to events in
    // general.
    EventController::RaiseEvent(EventList::GamePlay::GAME_INIT);
    EXPECT_FALSE(capture.Contains("event none"));
    EventController::RaiseEvent(EventList::NONE);
    EXPECT_TRUE(capture.Contains("event none"));
}

TEST_F(EventControllerTest, TwoBusesInOneSceneStopTheStartUp) {
    // Both buses hang below one inactive root, so each already exists when the first one wakes and
    // counts them.
    GameObject* root = Inactive("Root");
    GameObject::Create("Bus1", &root->transform())->AddComponent<EventController>();
    GameObject::Create("Bus2", &root->transform())->AddComponent<EventController>();
    AddProbe("A", &root->transform().GetChild(0)->transform());
    // Caught by hand so that the message can be checked along with the type.
    try {
        root->SetActive(true);
        FAIL() << "expected an exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "More than 1 EventController on Scene");
    }
    // A start-up that failed must not leave either bus behind as the instance.
    EXPECT_EQ(EventController::Instance(), nullptr);
    EXPECT_TRUE(Journal().empty()) << "nothing registered or collected";
}

// Scene loads: "First" keeps its bus and container; "Second" brings its own of both.
struct SceneLoadTest : EventControllerTest {
    // Builds one scene's objects, with names made of the tag and, for buses, an index: tag "2"
    // gives the container probe "S2", the bus "Bus20" and its probe "B20". With two buses both
    // share one root and are activated together.
    static void BuildBusScene(const std::string& tag, bool withContainer, int buses = 1) {
        if (withContainer) {
            GameObject* containerObj = Inactive("Static" + tag);
            auto* container = containerObj->AddComponent<StaticObjectsContainer>();
            // The container is its own parent for static controllers, so its probe is at level
            // one.
            container->staticControllersParent = &containerObj->transform();
            AddProbe("S" + tag, &containerObj->transform());
            containerObj->SetActive(true);
        }
        GameObject* root = Inactive("Root" + tag);
        for (int i = 0; i < buses; ++i) {
            GameObject* busObj = GameObject::Create("Bus" + tag + std::to_string(i), &root->transform());
            // Marks the bus to be retained when another scene is loaded, which is what these tests
            // depend on.
            busObj->AddComponent<EventController>()->m_IsDontDestroy = true;
            AddProbe("B" + tag + std::to_string(i), &busObj->transform());
        }
        root->SetActive(true);
    }
};

TEST_F(SceneLoadTest, ANewScenesBusReplacesTheRetainedOneButTheRetainedContainerStays) {
    SceneManager::Register("First", [](Scene&) { BuildBusScene("1", true); });
    SceneManager::Register("Second", [](Scene&) { BuildBusScene("2", true); });
    SceneManager::LoadSceneNow("First");
    host.Step();
    EventController* first = EventController::Instance();
    StaticObjectsContainer* kept = EventController::StaticObjects();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(kept, nullptr);
    // The reference reads as null once the bus is destroyed; the raw pointer serves for comparing
    // addresses.
    Ref<EventController> firstRef = first;

    // Cleared before the load, so the journal shows the second start-up alone.
    Journal().clear();
    SceneManager::LoadSceneNow("Second");
    // The new bus is in charge as soon as the load returns; the old object's destruction is
    // checked after a frame.
    EventController* second = EventController::Instance();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->gameObject().name, "Bus20");
    EXPECT_EQ(EventController::StaticObjects(), kept);
    EXPECT_EQ(Calls("Locate"), (Ids{"S1", "B20"}))
        << "the retained container's controllers, then the new bus's";
    host.Step();
    EXPECT_FALSE(firstRef) << "the retained bus's object is destroyed";
    EXPECT_EQ(FindObjectsOfType<StaticObjectsContainer>(true).size(), 1u) << "the new container is destroyed";
    // One frame gives one round of updates. The old bus's B10 and the discarded container's S2 are
    // missing from it.
    EXPECT_EQ(Calls("Update"), (Ids{"S1", "B20"}));
}

TEST_F(SceneLoadTest, TwoNewBusesBesideARetainedOneStopTheLoad) {
    SceneManager::Register("First", [](Scene&) { BuildBusScene("1", false); });
    SceneManager::Register("Twins", [](Scene&) { BuildBusScene("2", false, 2); });
    SceneManager::LoadSceneNow("First");
    host.Step();
    // One new bus beside a retained one is a normal replacement, as the test above shows; it is
    // the second new one that stops the load.
    EXPECT_THROW(SceneManager::LoadSceneNow("Twins"), std::runtime_error);
}

TEST_F(SceneLoadTest, ASceneWithoutABusKeepsTheRetainedOne) {
    SceneManager::Register("First", [](Scene&) { BuildBusScene("1", false); });
    SceneManager::Register("Empty", [](Scene&) { GameObject::Create("Nothing"); });
    SceneManager::LoadSceneNow("First");
    host.Step();
    EventController* first = EventController::Instance();
    SceneManager::LoadSceneNow("Empty");
    host.Step();
    EXPECT_EQ(EventController::Instance(), first);
    Journal().clear();
    EventController::RaiseEvent("ping");
    // The retained bus still delivers to its own probe, once, after a load that brought nothing to
    // replace it.
    EXPECT_EQ(Journal(), (Ids{"B10.ping"}));
}

}  // namespace
