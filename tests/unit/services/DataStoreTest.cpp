/*
 * Holds the normal and the secure data store to the same rules by running every test over both.
 * Values go in through typed setters and come back through getters that take a default, which is
 * the answer when nothing usable is stored. Reads are made at once and again after the fixture's
 * Relaunch, to tell a persisted value from one merely held in memory. Objects and bools are also
 * read back as text and as numbers, which pins down the stored form.
 */
#include <gtest/gtest.h>

#include "unit/services/StoreFixture.h"
#include "util/RecordFields.h"

namespace Korvo::test {
namespace {

// The defaulted comparison lets whole objects be checked at once. The default name is not empty,
// so a member left at its default can be told from one that was blanked.
struct Profile {
    int gold = 0;
    std::string name = "player";
    bool operator==(const Profile&) const = default;
    PX_RECORD_FIELDS(Profile, PX_FIELD(gold) PX_FIELD(name))
};

const DataType kStores[] = {DataType::Normal, DataType::Secure};

// Used both as the trace label and as a key prefix. Any kind other than Secure is called normal,
// so a third kind would need its own name here.
const char* Name(DataType type) {
    return type == DataType::Secure ? "secure" : "normal";
}

using DataStoreTest = StoreFixture;

TEST_F(DataStoreTest, TypedValuesReadBackAtOnceAndAfterARelaunch) {
    for (DataType type : kStores) {
        SCOPED_TRACE(Name(type));
        std::string p = Name(type);
        Store(type).SetInt(p + ".int", -42);
        // 0.1 has no exact binary form, and the exact comparison below demands that storing loses
        // nothing of the float.
        Store(type).SetFloat(p + ".float", 0.1f);
        Store(type).SetString(p + ".string", "héllo wörld");
        Store(type).SetBool(p + ".bool", true);
        Store(type).SetObject(p + ".object", Profile{300, "ana"});
    }
    // The first pass reads before any relaunch. The Relaunch at the end of that pass sets up the
    // second one.
    for (int launch = 0; launch < 2; ++launch) {
        for (DataType type : kStores) {
            SCOPED_TRACE(std::string(Name(type)) + (launch ? " after relaunch" : " at once"));
            // Fetched again in each pass, so that no reference is carried across a relaunch.
            IDataService& store = Store(type);
            std::string p = Name(type);
            EXPECT_EQ(store.GetInt(p + ".int", 0), -42);
            EXPECT_EQ(store.GetFloat(p + ".float", 0), 0.1f);
            EXPECT_EQ(store.GetString(p + ".string", ""), "héllo wörld");
            EXPECT_TRUE(store.GetBool(p + ".bool", false));
            EXPECT_EQ(store.GetObject(p + ".object", Profile{}), (Profile{300, "ana"}));
            EXPECT_TRUE(store.HasKey(p + ".int"));
        }
        Relaunch();
    }
}

TEST_F(DataStoreTest, AbsentOrUnparsableValuesAnswerTheDefault) {
    for (DataType type : kStores) {
        SCOPED_TRACE(Name(type));
        IDataService& store = Store(type);
        // Never written.
        EXPECT_TRUE(store.GetBool("x", true));
        // Both defaults are tried, since a getter with one fixed answer would pass a single check.
        EXPECT_FALSE(store.GetBool("x", false));
        EXPECT_EQ(store.GetInt("x", 7), 7);
        EXPECT_EQ(store.GetFloat("x", 2.5f), 2.5f);
        EXPECT_EQ(store.GetString("x", "d"), "d");
        EXPECT_EQ(store.GetObject("x", Profile{1, "d"}), (Profile{1, "d"}));
        EXPECT_FALSE(store.HasKey("x"));
        // Text where a number or an object is asked for.
        store.SetString("text", "twelve");
        EXPECT_EQ(store.GetInt("text", 7), 7);
        EXPECT_EQ(store.GetFloat("text", 2.5f), 2.5f);
        EXPECT_TRUE(store.GetBool("text", true));
        EXPECT_EQ(store.GetObject("text", Profile{1, "d"}), (Profile{1, "d"}));
        store.SetString("empty", "");
        // Empty text and a JSON null hold no object, so they count as absent and do not give a
        // Profile with its own member defaults.
        EXPECT_EQ(store.GetObject("empty", Profile{1, "d"}), (Profile{1, "d"}));
        store.SetString("null", "null");
        EXPECT_EQ(store.GetObject("null", Profile{1, "d"}), (Profile{1, "d"}));
    }
}

TEST_F(DataStoreTest, BoolsAreStoredAsOneAndZero) {
    for (DataType type : kStores) {
        SCOPED_TRACE(Name(type));
        IDataService& store = Store(type);
        store.SetBool("b", false);
        // The default is the opposite of the stored value, so only a real read can pass.
        EXPECT_FALSE(store.GetBool("b", true));
        EXPECT_EQ(store.GetInt("b", -5), 0);
        store.SetBool("b", true);
        EXPECT_EQ(store.GetInt("b", -5), 1);
        store.SetInt("b", 5);  // any other number is true
        EXPECT_TRUE(store.GetBool("b", false));
    }
}

TEST_F(DataStoreTest, ObjectsAreJsonTextWithMissingMembersAtTheirDefaults) {
    for (DataType type : kStores) {
        SCOPED_TRACE(Name(type));
        IDataService& store = Store(type);
        store.SetObject("p", Profile{5, "bo"});
        // Parsed before comparing, so the order of members and the spacing do not matter.
        EXPECT_EQ(nlohmann::json::parse(store.GetString("p", "")),
                  (nlohmann::json{{"gold", 5}, {"name", "bo"}}));
        store.SetString("p", R"({"gold":9,"future":true})");
        // The unknown member is ignored and the absent name falls back to the type's own default,
        // giving 9 and "player".
        EXPECT_EQ(store.GetObject("p", Profile{}), (Profile{9, "player"}));
    }
}

TEST_F(DataStoreTest, SaveAndLoad) {
    for (DataType type : kStores) {
        SCOPED_TRACE(Name(type));
        EXPECT_TRUE(Store(type).Save());
        bool called = false;
        Store(type).Load([&](bool) { called = true; });
        EXPECT_FALSE(called) << "no store loads anything";
    }
}

}  // namespace
}  // namespace Korvo::test
