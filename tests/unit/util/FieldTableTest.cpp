/*
 * Describes two small records with field tables and drives them through reading, writing and
 * single-field access by name. The outer table reaches the inner one through a list, so an error
 * found deep inside must carry the whole path to the member. The failing reads all start from one
 * good document: a test copies it, changes one member and checks what the error reports.
 */
#include <gtest/gtest.h>

#include "util/FieldTable.h"

using namespace Korvo;
using nlohmann::json;

namespace {

enum class Size { Big = 0, Small = 1 };

struct Inner {
    float weight = 0;
    std::vector<int> counts;
    static const FieldTable<Inner>& Fields() {
        // The table is built on the first call and lives until the program ends, so the returned
        // reference stays valid.
        static const auto table =
            FieldTable<Inner>().Add("weight", &Inner::weight).Add("counts", &Inner::counts);
        return table;
    }
};

// Has one member for each kind of value the table handles here, including a list of records that
// have a table of their own.
struct Outer {
    bool on = false;
    int count = 0;
    int64_t big = 0;
    double ratio = 0;
    std::string label;
    Size size = Size::Big;
    std::vector<Inner> inners;
    static const FieldTable<Outer>& Fields() {
        static const auto table = FieldTable<Outer>()
                                      .Add("on", &Outer::on)
                                      .Add("count", &Outer::count)
                                      .Add("big", &Outer::big)
                                      .Add("ratio", &Outer::ratio)
                                      .Add("label", &Outer::label)
                                      .Add("size", &Outer::size)
                                      .Add("inners", &Outer::inners);
        return table;
    }
};

}  // namespace

// The array position is the enumerator's number, so the names must stay in step with Size. The
// unnamed namespace is closed around this because a specialisation has to stand in a namespace
// that encloses its template.
template <>
struct Korvo::EnumNames<Size> {
    static constexpr std::array<const char*, 2> names{"Big", "Small"};
};

namespace {

// The value of big does not fit in 32 bits, so reading it back proves the 64-bit path; the same
// number serves below as out of range for count.
const json kGood = json::parse(R"({"on": true, "count": 3, "big": 5000000000, "ratio": 0.25, "label": "x",
    "size": "Small", "inners": [{"weight": 1, "counts": [1, 2]}, {"weight": 2.5, "counts": []}]})");

TEST(FieldTableTest, ReadsAndWritesEveryKindInDeclarationOrder) {
    Outer o;
    JsonReader reader("a.json");
    Outer::Fields().FromJson(o, kGood, reader);
    EXPECT_TRUE(o.on);
    EXPECT_EQ(o.big, 5000000000);
    EXPECT_EQ(o.size, Size::Small);
    ASSERT_EQ(o.inners.size(), 2u);
    EXPECT_EQ(o.inners[1].weight, 2.5f);
    json out = Outer::Fields().ToJson(o);
    // The input gave the size by name as "Small", yet the output holds its number.
    EXPECT_EQ(out["size"], 1) << "enumerations are written as numbers";
    std::vector<std::string> names;
    for (const auto& f : Outer::Fields().Fields()) names.push_back(f.name);
    // The order is that of the Add calls, so moving one changes this list.
    EXPECT_EQ(names, (std::vector<std::string>{"on", "count", "big", "ratio", "label", "size", "inners"}));
    EXPECT_EQ(Outer::Fields().Find("inners")->kind, FieldKind::List);
    Outer back;
    // Here the size arrives as the number 1, so the round trip also shows that reading accepts
    // both names and numbers.
    Outer::Fields().FromJson(back, out, reader);
    EXPECT_EQ(Outer::Fields().ToJson(back), out);
}

TEST(FieldTableTest, ErrorsNameTheFileTheMemberAndTheProblem) {
    struct Case {
        const char* what;
        const char* pointer;  // member replaced (JSON pointer)
        json value;           // null = removed
        const char* member;
        const char* problem;
    };
    // Pointers use slashes and errors use member syntax: "/inners/1/counts/0" is reported as
    // "inners[1].counts[0]".
    const Case kCases[] = {
        {"missing member", "/count", nullptr, "count", "is missing"},
        {"fraction in a whole number", "/count", 2.5, "count", "expected a whole number, found 2.5"},
        {"out of int range", "/count", 5000000000, "count", "number 5000000000 is out of range"},
        {"bool from a number", "/on", 1, "on", "expected true or false, found 1"},
        {"text from a number", "/label", 3, "label", "expected a text, found 3"},
        {"unknown enum name", "/size", "Huge", "size", "unknown value \"Huge\" (expected one of Big, Small)"},
        {"enum number out of range", "/size", 7, "size", "unknown value 7 (expected one of Big, Small)"},
        {"nested list element", "/inners/1/counts/0", "a", "inners[1].counts[0]",
         "expected a whole number, found \"a\""},
        {"nested missing", "/inners/0/weight", nullptr, "inners[0].weight", "is missing"},
        {"list expected", "/inners", json::object(), "inners", "expected a list, found {}"},
        {"record expected", "/inners/0", 4, "inners[0]", "expected an object, found 4"},
        {"links refused by a plain reader", "/inners/0", "inner.json", "inners[0]",
         "expected an object, not the text \"inner.json\""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        json j = kGood;
        const json::json_pointer ptr(c.pointer);
        if (c.value.is_null()) {
            // Removal goes through the parent: for "/inners/0/weight" the key weight is erased
            // from the first element of inners.
            j[ptr.parent_pointer()].erase(ptr.back());
        } else {
            j[ptr] = c.value;
        }
        Outer o;
        // The reader is given only a name to report in errors; the data comes from j.
        JsonReader reader("cfg/a.json");
        try {
            Outer::Fields().FromJson(o, j, reader);
            ADD_FAILURE() << "no error";
        } catch (const FieldError& e) {
            EXPECT_EQ(e.file(), "cfg/a.json");
            EXPECT_EQ(e.member(), c.member);
            EXPECT_EQ(e.problem(), c.problem);
        }
        // A reader whose path kept its depth after a throw would report wrong places on its next
        // use.
        EXPECT_EQ(reader.Path(), "") << "the reader's place unwinds with the error";
    }
}

TEST(FieldTableTest, AnUnknownMemberIsAnError) {
    json j = kGood;
    // The proper weight member is still present, so the error can come only from the extra key.
    j["inners"][0]["wieght"] = 1;
    Outer o;
    JsonReader reader("a.json");
    try {
        Outer::Fields().FromJson(o, j, reader);
        FAIL();
    } catch (const FieldError& e) {
        EXPECT_STREQ(e.what(), "a.json: inners[0].wieght: unknown member");
    }
}

TEST(FieldTableTest, SetAndGetOneFieldByName) {
    Outer o;
    Outer::Fields().Set(o, "count", 12);
    Outer::Fields().Set(o, "size", 1);
    EXPECT_EQ(o.count, 12);
    EXPECT_EQ(o.size, Size::Small);
    EXPECT_EQ(Outer::Fields().Get(o, "count"), 12);
    EXPECT_THROW(Outer::Fields().Set(o, "nope", 1), FieldError);
    try {
        Outer::Fields().Set(o, "on", "yes");
        FAIL();
    } catch (const FieldError& e) {
        // Set takes no reader, so the message begins with the member and names no file.
        EXPECT_STREQ(e.what(), "on: expected true or false, found \"yes\"");
    }
    // A refused value must leave the field as it was.
    EXPECT_FALSE(o.on);
}

}  // namespace
