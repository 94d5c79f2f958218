/*
 * Pins down the caching rules of BaseBehaviour: which lookups are stored, who shares them and what
 * clears them. Finds share one cache among behaviours, while gets, child gets and created values
 * belong to the behaviour that asked, and a null result is stored like any other. Looker opens the
 * protected templates to the tests. The later tests check that CommonButton swaps a button's click
 * actions for raising one event, and that the event names are distinct and follow a prefix
 * pattern.
 */
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "framework/CommonButton.h"
#include "framework/EventList.h"
#include "unit/framework/BusFixture.h"

using namespace engine;
using namespace fwtest;

namespace {

struct Target : Behaviour {};
struct Other : Behaviour {};

// Exposes the protected cached lookups.
struct Looker : BaseBehaviour {
    Target* Find() { return SingleFind<Target>(); }
    Target* Get() { return SingleGet<Target>(); }
    Target* Child(bool inactive) { return SingleGetChild<Target>(inactive); }
    std::vector<int>& List(int seed) {
        // The seed counts when the factory runs, which is on the first call or the first one after
        // a clear; otherwise the argument has no effect.
        return SingleCreateIfNotExist<std::vector<int>>("", [seed] { return std::vector<int>{seed}; });
    }
    Vector3& Named(const std::string& name, float x) {
        // This overload takes the factory first and the name as key, so values of one type can be
        // stored side by side under different names.
        return SingleCreateIfNotExist<Vector3>([x] { return Vector3{x, 0, 0}; }, name);
    }
    void Clear() { SingleClear<Target>(); }
    void ClearList() { SingleClear<std::vector<int>>(); }
};

struct BaseBehaviourTest : BusTest {};

TEST_F(BaseBehaviourTest, AFindThatFoundNothingStaysNullUntilCleared) {
    auto* looker = GameObject::Create("L")->AddComponent<Looker>();
    EXPECT_EQ(looker->Find(), nullptr);
    auto* target = GameObject::Create("T")->AddComponent<Target>();
    EXPECT_EQ(looker->Find(), nullptr) << "the null result is cached";
    auto* second = GameObject::Create("L2")->AddComponent<Looker>();
    // This behaviour has not looked before, so its null can come from nowhere but the first
    // looker's search.
    EXPECT_EQ(second->Find(), nullptr) << "the find cache is shared by all behaviours";
    // Clearing through one behaviour empties the shared cache, so the other one searches again and
    // finds the target.
    looker->Clear();
    EXPECT_EQ(second->Find(), target);
}

TEST_F(BaseBehaviourTest, GetCachesArePerBehaviourAndSurviveClear) {
    GameObject* root = GameObject::Create("Root");
    auto* looker = root->AddComponent<Looker>();
    GameObject* child = GameObject::Create("Child", &root->transform());
    child->SetActive(false);
    auto* hidden = child->AddComponent<Target>();

    // The child is inactive, so this first call stores null. The flag is not part of what the
    // result is stored under, and asking again with true returns the same null.
    EXPECT_EQ(looker->Child(false), nullptr);
    EXPECT_EQ(looker->Child(true), nullptr) << "the flag of the first call decides";
    EXPECT_EQ(looker->Get(), nullptr);
    auto* own = root->AddComponent<Target>();
    EXPECT_EQ(looker->Get(), nullptr);
    looker->Clear();
    EXPECT_EQ(looker->Get(), nullptr) << "SingleClear leaves the get caches alone";

    // A fresh pair whose first call passes true does find the inactive child, so the null above
    // came from the cache and not from the search.
    GameObject* other = GameObject::Create("Other");
    auto* otherLooker = other->AddComponent<Looker>();
    GameObject* otherChild = GameObject::Create("C", &other->transform());
    otherChild->SetActive(false);
    auto* otherHidden = otherChild->AddComponent<Target>();
    EXPECT_EQ(otherLooker->Child(true), otherHidden);
    (void)own;
    (void)hidden;
}

TEST_F(BaseBehaviourTest, ACachedObjectThatIsDestroyedReadsAsNull) {
    GameObject* root = GameObject::Create("Root");
    auto* looker = root->AddComponent<Looker>();
    auto* own = root->AddComponent<Target>();
    EXPECT_EQ(looker->Get(), own);
    Destroy(own);
    host.Step();
    // The cache follows the object's life: the result is null, not a pointer to a destroyed
    // component.
    EXPECT_EQ(looker->Get(), nullptr);
}

TEST_F(BaseBehaviourTest, CreateOnceStoresByKeyAndACopyStartsEmpty) {
    auto* looker = GameObject::Create("L")->AddComponent<Looker>();
    std::vector<int>& list = looker->List(1);
    list.push_back(2);
    // Comparing addresses shows that the stored vector itself is returned, so the 2 pushed through
    // the reference is still in it.
    EXPECT_EQ(&looker->List(5), &list) << "made once, then the stored value";
    EXPECT_EQ(looker->List(5), (std::vector<int>{1, 2}));
    EXPECT_EQ(looker->Named("rest", 3.f).x, 3.f);
    EXPECT_EQ(looker->Named("rest", 9.f).x, 3.f);
    EXPECT_EQ(looker->Named("other", 9.f).x, 9.f);
    // `list` refers to the value dropped here and is not used after this.
    looker->ClearList();
    EXPECT_EQ(looker->List(5), (std::vector<int>{5}));

    auto* own = looker->gameObject().AddComponent<Target>();
    EXPECT_EQ(looker->Get(), own);
    // The copy has a Target of its own. Had the cached lookup been copied along, Get would return
    // the original's component.
    Looker* copy = Instantiate(*looker);
    EXPECT_NE(copy->Get(), own) << "a copy looks up its own object";
    EXPECT_EQ(copy->Get(), copy->gameObject().GetComponent<Target>());
    EXPECT_EQ(copy->List(8), (std::vector<int>{8}));
}

// The button side of CommonButton, as the UI layer's button offers it.
struct FakeButton : Behaviour, IButtonClicks {
    std::vector<std::function<void()>> actions;
    void RemoveAllClickListeners() override { actions.clear(); }
    void AddClickListener(std::function<void()> action) override { actions.push_back(std::move(action)); }
    void Click() {
        // Runs a copy, because an action may add or remove listeners and would otherwise change
        // the vector during the loop.
        auto copy = actions;
        for (auto& a : copy) a();
    }
};

TEST_F(BaseBehaviourTest, CommonButtonReplacesTheClickActionsByItsEvent) {
    GameObject* busObj = BusTest::Inactive("Bus");
    busObj->AddComponent<EventController>();
    Probe* probe = AddProbe("P", &busObj->transform());
    busObj->SetActive(true);

    GameObject* buttonObj = GameObject::Create("Btn");
    auto* button = buttonObj->AddComponent<FakeButton>();
    int old = 0;
    // An action that was there before CommonButton; SetEvent has to remove it, so `old` stays 0.
    button->AddClickListener([&old] { ++old; });
    auto* common = buttonObj->AddComponent<CommonButton>();
    common->SetEvent(EventList::GamePlay::GAME_INIT);
    // The second call replaces the first, so one click raises one event, the later one.
    common->SetEvent(EventList::GamePlay::GAME_UNDO_LAST_BALL);
    // Drops the entries from the bus's start-up, so that the click's event is the whole journal.
    Journal().clear();
    button->Click();
    EXPECT_EQ(old, 0);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{std::string("P.") + EventList::GamePlay::GAME_UNDO_LAST_BALL}));
    (void)probe;

    Log::Capture capture;
    GameObject::Create("NoButton")->AddComponent<CommonButton>()->SetEvent(EventList::NONE);
    EXPECT_TRUE(capture.Contains("has no button"));
}

TEST(EventListTest, NamesAreDistinctAndFollowTheAreaPattern) {
    for (size_t i = 0; i < EventList::ALL.size(); ++i) {
        const std::string_view name = EventList::ALL[i];
        SCOPED_TRACE(std::string(name));
        // Starting at i + 1 compares each pair once.
        for (size_t j = i + 1; j < EventList::ALL.size(); ++j) EXPECT_NE(name, EventList::ALL[j]);
        // NONE has no area prefix; it is exempt from the pattern but was still compared for
        // uniqueness above.
        if (name == EventList::NONE) continue;
        const bool area = name.rfind("GamePlay.", 0) == 0 || name.rfind("Service.", 0) == 0;
        EXPECT_TRUE(area);
    }
}

}  // namespace
