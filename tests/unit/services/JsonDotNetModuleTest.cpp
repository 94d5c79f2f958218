/*
 * Turns records into JSON text and back, and pins down what a reader gets from incomplete or bad
 * text. Absent members keep their defaults, while empty, null or ill-typed text gives no record at
 * all. Only bad text also logs a warning, which carries the label passed by the caller. The same
 * module serves types with a hand-written field list, with the field macro, or with nlohmann's own
 * conversions.
 */
#include "services/data/JsonDotNetModule.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/time/Log.h"
#include "util/RecordFields.h"

namespace Korvo::test {
namespace {

enum class Kind { A = 0, B = 1, C = 2 };

// Apart from the empty table, the defaults differ from plain zero values, so a member that kept
// its default cannot be mistaken for one that was zeroed.
struct Record {
    int count = 3;
    float ratio = 0.5f;
    std::string label = "none";
    Kind kind = Kind::B;
    std::vector<int> list{1, 2};
    std::map<std::string, int> table;
    bool operator==(const Record&) const = default;
    static auto JsonFields() {
        return engine::Fields(engine::Field("count", &Record::count), engine::Field("ratio", &Record::ratio),
                              engine::Field("label", &Record::label), engine::Field("kind", &Record::kind),
                              engine::Field("list", &Record::list), engine::Field("table", &Record::table));
    }
};

/// A type that brings nlohmann's own conversions instead of declaring its fields.
struct Point {
    int x = 1;
    int y = 2;
    bool operator==(const Point&) const = default;
};
// The form with defaults fills absent members from a default-built Point; nlohmann's plain form
// would throw on them.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Point, x, y)

/// The game's records declare a field table.
struct Saved {
    int level = 1;
    std::vector<int> skins{0};
    Kind kind = Kind::A;
    bool operator==(const Saved&) const = default;
    PX_RECORD_FIELDS(Saved, PX_FIELD(level) PX_FIELD(skins) PX_FIELD(kind))
};

struct JsonDotNetModuleTest : ::testing::Test {
    JsonDotNetModule json;
    // The bad inputs below log warnings on purpose, and the tests read those through a capture
    // instead.
    JsonDotNetModuleTest() { engine::Log::SetEcho(false); }
};

TEST_F(JsonDotNetModuleTest, RecordsRoundTripWithFieldNamesAndEnumNumbers) {
    Record r{7, 0.25f, "x", Kind::C, {4}, {{"k", 1}}};
    std::string text = json.ToJson(r);
    // Members come out sorted by name and not in the order they are declared, and the enum is
    // written as its number.
    EXPECT_EQ(text, R"({"count":7,"kind":2,"label":"x","list":[4],"ratio":0.25,"table":{"k":1}})");
    EXPECT_EQ(json.FromJson<Record>(text), r);
}

TEST_F(JsonDotNetModuleTest, ReadingKeepsDefaultsOrGivesNothing) {
    struct Case {
        const char* text;
        // No value is not the same as a default record: "{}" gives the defaults, whereas empty
        // text and null give nothing, without a warning.
        std::optional<Record> expected;
        bool warned;
    };
    Record partial;
    partial.count = 9;
    partial.label = "y";
    const Case kCases[] = {
        {R"({"count":9,"label":"y"})", partial, false},              // missing members keep defaults
        {R"({"count":9,"label":"y","extra":[1]})", partial, false},  // unknown ones are ignored
        {"{}", Record{}, false},
        {"", std::nullopt, false},
        {"null", std::nullopt, false},
        {"{\"count\":", std::nullopt, true},          // cut off
        {R"({"count":"nine"})", std::nullopt, true},  // wrong member type
        {R"({"list":[1,"x"]})", std::nullopt, true},
        {"[1,2]", std::nullopt, true},  // not an object
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case, opened before the read, so an earlier warning cannot count
        // for this one.
        engine::Log::Capture log;
        EXPECT_EQ(json.FromJson<Record>(c.text, "PlayerData"), c.expected);
        EXPECT_EQ(log.Contains("PlayerData"), c.warned);
    }
}

TEST_F(JsonDotNetModuleTest, FieldTableRecordsLoadSavesOfOtherBuilds) {
    EXPECT_EQ(json.ToJson(Saved{4, {1, 2}, Kind::C}), R"({"kind":2,"level":4,"skins":[1,2]})");
    struct Case {
        const char* text;
        std::optional<Saved> expected;
        // Part of the expected message, or null when the read must stay silent. The message names
        // the failing place, with list positions counted from 0: "x" in [1,"x"] is skins[1].
        const char* warning;
    };
    const Case kCases[] = {
        {R"({"kind":2,"level":4,"skins":[1,2]})", Saved{4, {1, 2}, Kind::C}, nullptr},
        {R"({"level":4})", Saved{4, {0}, Kind::A}, nullptr},           // an older build's save
        {R"({"level":4,"gold":9})", Saved{4, {0}, Kind::A}, nullptr},  // a newer build's save
        {R"({"level":4,"skins":null})", Saved{4, {0}, Kind::A}, nullptr},
        {R"({"level":"four"})", std::nullopt, "PlayerData: level: expected a whole number"},
        {R"({"skins":[1,"x"]})", std::nullopt, "skins[1]"},
        {"[]", std::nullopt, "expected an object"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        engine::Log::Capture log;
        EXPECT_EQ(json.FromJson<Saved>(c.text, "PlayerData"), c.expected);
        // The null case is the stricter one: it allows no warning of any kind, not just none with
        // a given text.
        if (c.warning)
            EXPECT_TRUE(log.Contains(c.warning));
        else
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    }
}

TEST_F(JsonDotNetModuleTest, NlohmannConvertibleTypesWorkToo) {
    EXPECT_EQ(json.ToJson(Point{5, 6}), R"({"x":5,"y":6})");
    EXPECT_EQ(json.FromJson<Point>(R"({"y":9})"), (Point{1, 9}));
    EXPECT_EQ(json.FromJson<Point>(R"({"y":"z"})"), std::nullopt);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((json.FromJson<std::map<std::string, int>>(R"({"a":1})")),
              (std::map<std::string, int>{{"a", 1}}));
}

TEST_F(JsonDotNetModuleTest, TextWithBrokenUtf8StillWrites) {
    Record r;
    // The byte 0xFF never occurs in valid UTF-8, and nlohmann's writer throws on it by default.
    // Here it must be swapped for the replacement character, so one bad label cannot stop a whole
    // record from being written.
    r.label = "bad \xff byte";
    std::optional<Record> back = json.FromJson<Record>(json.ToJson(r));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->label, "bad \xEF\xBF\xBD byte");
}

}  // namespace
}  // namespace Korvo::test
