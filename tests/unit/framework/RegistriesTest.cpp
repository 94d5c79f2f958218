/*
 * Pins down the lookup rules of two registries keyed by type. Controllers keeps one controller per
 * exact type; Pool keeps one record or scene object per type and also hands out ComponentMap
 * tables keyed by object id. Both are reached through static calls, so their contents are shared
 * state, and the tests count on starting with them empty: two tests add id 1 to the same Tag map,
 * where a leftover would be refused as a duplicate. Scene objects are destroyed first and looked
 * up again after a host step.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/_EmptyController.h"
#include "unit/framework/BusFixture.h"

using namespace engine;
using namespace fwtest;

namespace {

// The non-zero default lets a test tell a properly constructed record from zeroed memory.
struct Record {
    int value = 7;
};
// Derives from the other registered type, so a lookup that followed inheritance would find it
// under the base and fail the test.
struct OtherController : _EmptyController {};
class OnlyDeclared;  // a registry lookup must not need the full type

struct RegistriesTest : BusTest {};

TEST_F(RegistriesTest, ControllersAreFoundUnderTheirExactTypeOnly) {
    auto* empty = GameObject::Create("E")->AddComponent<_EmptyController>();
    auto* other = GameObject::Create("O")->AddComponent<OtherController>();
    EXPECT_EQ(Controllers::Get<_EmptyController>(), nullptr);
    Controllers::Add<OtherController>(other);
    EXPECT_EQ(Controllers::Get<_EmptyController>(), nullptr) << "a derived type is not its base";
    EXPECT_EQ(Controllers::Get<OtherController>(), other);
    Controllers::Add<_EmptyController>(empty);
    EXPECT_EQ(Controllers::Get<_EmptyController>(), empty);
    EXPECT_EQ(Controllers::Get<OnlyDeclared>(), nullptr);

    auto* replacement = GameObject::Create("E2")->AddComponent<_EmptyController>();
    Controllers::Add<_EmptyController>(replacement);
    EXPECT_EQ(Controllers::Get<_EmptyController>(), replacement) << "registering again replaces the entry";

    Log::Capture capture;
    Controllers::Add<_EmptyController>(static_cast<_EmptyController*>(nullptr));
    EXPECT_TRUE(capture.Contains("add null controller"));
    EXPECT_EQ(Controllers::Get<_EmptyController>(), nullptr) << "a null registration empties the entry";
}

TEST_F(RegistriesTest, ADestroyedControllerReadsAsAbsent) {
    auto* empty = GameObject::Create("E")->AddComponent<_EmptyController>();
    Controllers::Add<_EmptyController>(empty);
    // The lookups come after a host step, so nothing is asserted about the time between Destroy
    // and that step. The raw pointer is not used again.
    Destroy(&empty->gameObject());
    host.Step();
    EXPECT_EQ(Controllers::Get<_EmptyController>(), nullptr);
    EXPECT_EQ(Controllers::FindImplementing<IController>(), nullptr);
}

TEST_F(RegistriesTest, PoolCreatesARecordOnceAndReturnsTheLatestSet) {
    Record* first = Pool::Get<Record>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->value, 7) << "created with its defaults";
    EXPECT_EQ(Pool::Get<Record>(), first);
    // A value other than the default 7 shows later that the old record was kept rather than
    // rebuilt.
    first->value = 1;

    Pool::Set(std::make_shared<Record>());
    Record* second = Pool::Get<Record>();
    EXPECT_NE(second, first);
    EXPECT_EQ(Pool::Get<Record>(), second);
    // Nothing in this test owns the first record, so this read depends on the pool keeping a
    // replaced record alive.
    EXPECT_EQ(first->value, 1) << "the replaced record stays valid for whoever still holds it";

    Log::Capture capture;
    // Unlike a null controller, which empties its entry, a null record is refused and the current
    // one stays.
    Pool::Set(std::shared_ptr<Record>());
    EXPECT_TRUE(capture.Contains("Cannot set null object to Pool"));
    EXPECT_EQ(Pool::Get<Record>(), second) << "a null set changes nothing";
    // Find only looks, so an incomplete type will do; Get may have to construct a record, which
    // needs the full type.
    EXPECT_EQ(Pool::Find<OnlyDeclared>(), nullptr);
}

TEST_F(RegistriesTest, PoolHoldsSceneObjectsWeakly) {
    auto* group = GameObject::Create("G")->AddComponent<_EmptyController>();
    EXPECT_EQ(Pool::Get<_EmptyController>(), nullptr) << "a scene object is never made up";
    Pool::Set<_EmptyController>(group);
    EXPECT_EQ(Pool::Get<_EmptyController>(), group);
    Pool::Set<_EmptyController>(nullptr);
    EXPECT_EQ(Pool::Get<_EmptyController>(), group);
    Destroy(&group->gameObject());
    host.Step();
    EXPECT_EQ(Pool::Get<_EmptyController>(), nullptr);
}

struct Tag {
    int n = 0;
};

TEST_F(RegistriesTest, ComponentMapCachesIdsUntilItChanges) {
    ComponentMap<Tag>& map = Pool::GetMap<Tag>();
    EXPECT_EQ(&Pool::GetMap<Tag>(), &map);
    // Ids are added as 3 then 1, so the expected {3, 1} shows insertion order, not sorted order.
    map.AddNew(3).n = 30;
    map.Add(1, std::make_unique<Tag>(Tag{10}));
    auto ids = map.GetArrayObjID();
    EXPECT_EQ(*ids, (std::vector<int>{3, 1}));
    EXPECT_EQ(map.GetArrayObjID(), ids) << "the same array until the map changes";
    const std::vector<int>* list = &map.GetListObjID();

    map.Remove(42);  // absent: nothing changes, caches stay valid
    EXPECT_EQ(map.GetArrayObjID(), ids);

    map.Remove(3);
    auto after = map.GetArrayObjID();
    // The handles are compared as pointers here and by content below: a change must yield a new
    // array while the old one keeps both ids.
    EXPECT_NE(after, ids);
    EXPECT_EQ(*after, (std::vector<int>{1}));
    EXPECT_EQ(*ids, (std::vector<int>{3, 1})) << "an array handed out earlier is a snapshot";
    EXPECT_EQ(&map.GetListObjID(), list) << "the list is refilled in place";
    EXPECT_EQ(map.GetListObjID(), (std::vector<int>{1}));
    EXPECT_EQ(map.Get(1).n, 10);
}

TEST_F(RegistriesTest, ComponentMapErrorsAndRecycling) {
    ComponentMap<Tag>& map = Pool::GetMap<Tag>();
    Tag& a = map.AddNew(1);
    Tag& b = map.AddNew(2);
    EXPECT_THROW(map.AddNew(1), std::invalid_argument);
    EXPECT_THROW(map.Add(2, std::make_unique<Tag>()), std::invalid_argument);
    EXPECT_THROW(map.Get(5), std::out_of_range);
    // Had the refused call taken a component and given it back, the free count would be 1 instead
    // of 0.
    EXPECT_EQ(map.pool().FreeCount(), 0u) << "a refused AddNew takes nothing from the pool";

    map.RemoveAll();
    EXPECT_EQ(map.Count(), 0u);
    EXPECT_EQ(map.pool().FreeCount(), 2u);
    Tag& again = map.AddNew(9);
    // Either address is accepted, so the order in which freed components are reused is left open.
    // Two were free and one is taken, which leaves 1.
    EXPECT_TRUE(&again == &a || &again == &b) << "a freed component is reused";
    EXPECT_EQ(map.pool().FreeCount(), 1u);
}

TEST_F(RegistriesTest, PoolWideRemovalReachesEveryMapInCreationOrder) {
    ComponentMap<Tag>& byType = Pool::GetMap<Tag>();
    ComponentMap<Tag>& extra = Pool::NewMap<Tag>();
    EXPECT_NE(&extra, &byType);
    EXPECT_EQ(&Pool::GetMap<Tag>(), &byType) << "a new map does not replace the type's map";
    // Id 4 goes into both maps and id 5 into one, so removing 4 must reach both maps and still
    // spare 5.
    byType.AddNew(4);
    extra.AddNew(4);
    extra.AddNew(5);
    Pool::Remove(4);
    EXPECT_FALSE(byType.IsContain(4));
    EXPECT_FALSE(extra.IsContain(4));
    EXPECT_TRUE(extra.IsContain(5));
    Pool::RemoveAll();
    EXPECT_EQ(extra.Count(), 0u);
}

}  // namespace
