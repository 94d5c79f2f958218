/*
 * Checks how records become JSON and come back, using two sample types that list their members in
 * JsonFields. Profile holds one member of each supported shape: numbers, text, enum, list, map,
 * optional, date and nested record. Reading starts from an object with its default values and
 * overwrites only what the text provides. A wrong type or malformed text gives an error that names
 * the place.
 */
#include "engine/platform/Json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Written as its number, so the values given here are part of the stored format.
enum class Size { XL = 0, L = 1, M = 2, S = 3 };

struct Sound {
    bool music = true;
    float volume = 0.8f;
    bool operator==(const Sound&) const = default;
    // Pairs each JSON name with a member pointer. A member that is not listed here would be
    // neither written nor read.
    static auto JsonFields() {
        return Fields(Field("music", &Sound::music), Field("volume", &Sound::volume));
    }
};

struct Profile {
    int gold = 100;
    int lives = 3;
    std::string name = "player";
    Size size = Size::M;
    // Not empty by default, so that a test can tell a list being replaced from one being appended
    // to.
    std::vector<int> skins{0};
    std::map<std::string, int> counters;
    std::optional<std::string> nickname;
    DateTime lastPlay;
    Sound sound;
    std::vector<Sound> presets;
    std::int64_t bigNumber = 0;
    bool operator==(const Profile&) const = default;
    static auto JsonFields() {
        return Fields(Field("gold", &Profile::gold), Field("lives", &Profile::lives),
                      Field("name", &Profile::name), Field("size", &Profile::size),
                      Field("skins", &Profile::skins), Field("counters", &Profile::counters),
                      Field("nickname", &Profile::nickname), Field("lastPlay", &Profile::lastPlay),
                      Field("sound", &Profile::sound), Field("presets", &Profile::presets),
                      Field("bigNumber", &Profile::bigNumber));
    }
};

// Sets values that differ from the defaults, so a member that gets lost on the way shows up in a
// comparison; only lives keeps its default.
Profile Filled() {
    Profile p;
    p.gold = 300;
    // Has a two-byte UTF-8 character and quotes, which the writer must escape.
    p.name = "J\xC3\xBCrgen \"the\" tester";
    p.size = Size::S;
    p.skins = {1, 4, 9};
    p.counters = {{"EventCount.win", 7}};
    p.nickname = "jj";
    p.lastPlay = DateTime(2023, 11, 14, 22, 13, 20, DateTimeKind::Utc).AddSeconds(0.5);
    p.sound = {false, 0.1f};
    p.presets = {{true, 1.0f}, {false, 0.25f}};
    p.bigNumber = 9007199254740993LL;  // not exact as a double
    return p;
}

TEST(Json, RecordsWriteEveryFieldByName) {
    nlohmann::json j = Json::ToJson(Filled());
    EXPECT_EQ(j["gold"], 300);
    EXPECT_EQ(j["size"], 3);  // enums as their numbers
    EXPECT_EQ(j["lastPlay"], "2023-11-14T22:13:20.5Z");
    EXPECT_EQ(j["nickname"], "jj");
    // Widened to double, 0.1f would print as 0.10000000149011612; the writer must choose the
    // shortest text that still gives the same float.
    EXPECT_EQ(j["sound"]["volume"].dump(), "0.1");  // floats in their shortest form
    EXPECT_EQ(j["presets"][1]["volume"], 0.25);
    EXPECT_EQ(j["counters"]["EventCount.win"], 7);
    // An empty optional is written as null and not left out, so the member is still present.
    EXPECT_TRUE(Json::ToJson(Profile{})["nickname"].is_null());
}

TEST(Json, TextRoundTripsExactly) {
    const Profile p = Filled();
    Result<Profile> back = Json::FromText<Profile>(Json::ToText(p));
    ASSERT_TRUE(back) << back.Error();
    EXPECT_EQ(*back, p);
    // Checked on its own because comparing dates ignores their kind, so the comparison above would
    // not notice its loss.
    EXPECT_EQ(back->lastPlay.Kind(), DateTimeKind::Utc);
}

TEST(Json, MissingNullAndUnknownMembersKeepTheNewObjectsValues) {
    // Four situations in one text: name is null, extra is unknown, sound is an empty object, and
    // lives is missing.
    Result<Profile> p = Json::FromText<Profile>(R"({"gold": 5, "name": null, "extra": [1, 2], "sound": {}})");
    ASSERT_TRUE(p) << p.Error();
    EXPECT_EQ(p->gold, 5);
    EXPECT_EQ(p->lives, 3);
    EXPECT_EQ(p->name, "player");
    EXPECT_EQ(p->skins, std::vector<int>{0});
    EXPECT_EQ(p->sound, Sound{});

    // Reading into an existing object only changes what the text has.
    Profile existing = Filled();
    ASSERT_TRUE(Json::Read(nlohmann::json::parse(R"({"lives": 9, "skins": [2]})"), existing));
    EXPECT_EQ(existing.lives, 9);
    EXPECT_EQ(existing.skins, std::vector<int>{2});  // replaced, not appended to
    EXPECT_EQ(existing.gold, 300);
}

TEST(Json, WrongTypedMembersAreReportedByName) {
    struct Case {
        const char* text;
        const char* errorPart;
    };
    // The path in each message leads to the inner value, with dots for members and brackets for
    // list positions counted from 0. Range is checked apart from type: 3e10 is a whole number but
    // above the int limit of 2147483647, and 1e300 is beyond what a float can hold.
    const Case kCases[] = {
        {R"({"gold": "300"})", "member 'gold': expected an integer, got string"},
        {R"({"gold": 3.5})", "member 'gold': expected an integer"},
        {R"({"gold": 3e10})", "member 'gold': 30000000000.0 is out of range"},
        {R"({"skins": [1, "a"]})", "member 'skins[1]': expected an integer"},
        {R"({"skins": {"a": 1}})", "member 'skins': expected an array, got object"},
        {R"({"sound": {"music": 1}})", "member 'sound.music': expected true or false, got number"},
        {R"({"presets": [{}, {"volume": "loud"}]})", "member 'presets[1].volume': expected a number"},
        {R"({"presets": [{"volume": 1e300}]})", "member 'presets[0].volume': 1e+300 is out of range"},
        {R"({"counters": {"x": false}})", "member 'counters.x': expected an integer"},
        {R"({"lastPlay": "yesterday"})", "member 'lastPlay': bad date 'yesterday'"},
        {R"({"lastPlay": 5})", "member 'lastPlay': expected a date text"},
        {R"([1, 2])", "JSON value: expected an object, got array"},
        {"", "empty JSON text"},
        {"null", "JSON text is null"},
        {R"({"gold": )", "malformed JSON"},
        {R"({"gold": 1} trailing)", "malformed JSON"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        Result<Profile> p = Json::FromText<Profile>(c.text);
        ASSERT_FALSE(p);
        // Only a part is compared, as the rest of a message, such as the parser's own words, may
        // vary.
        EXPECT_NE(p.Error().find(c.errorPart), std::string::npos) << p.Error();
    }
}

TEST(Json, IntegralFloatsAreAcceptedForIntegers) {
    // Other writers put 3.0 for an int; only a fraction is a type error.
    Result<Profile> p = Json::FromText<Profile>(R"({"gold": 3.0, "size": 1})");
    ASSERT_TRUE(p) << p.Error();
    EXPECT_EQ(p->gold, 3);
    EXPECT_EQ(p->size, Size::L);
}

}  // namespace
}  // namespace engine
