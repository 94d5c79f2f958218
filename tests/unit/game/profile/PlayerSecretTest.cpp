/*
 * Checks the player's profile on its own, without a scene: how it is normalised, its JSON form,
 * access by field name, the daily interstitial count, haptics, and the limits on level and gold.
 * One field table serves both storage and access by name, so a renamed or moved field shows up in
 * these tests. Dates come from the host's virtual clock, read in a fixed time zone. The pool is
 * reset after each test because the haptic test changes the pooled Game.
 */
#include "game/profile/PlayerSecret.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/platform/Haptics.h"
#include "engine/time/Log.h"
#include "framework/Pool.h"
#include "game/Game.h"
#include "services/data/JsonDotNetModule.h"
#include "support/TestHost.h"
#include "util/FieldError.h"

namespace {

using engine::DateTime;

/// The virtual clock in a zone three hours east of UTC, so a local/UTC mix-up shows.
struct PlayerSecretTest : ::testing::Test {
    ::test::TestHost host;
    Korvo::JsonDotNetModule json;

    PlayerSecretTest() {
        engine::Log::SetEcho(false);
        // POSIX counts hours west of UTC as positive, so "-3" means three hours east; the part in
        // angle brackets is just the zone's name. tzset makes the C library read the new value.
        setenv("TZ", "<+03>-3", 1);
        tzset();
    }
    ~PlayerSecretTest() override { Pool::ResetForTests(); }

    /// Sets the wall clock to a local date and time.
    void SetLocalNow(int year, int month, int day, int hour) {
        // The Local kind makes the conversion subtract the offset: 23:00 here becomes 20:00 UTC on
        // the clock.
        host.clock.SetNow(DateTime(year, month, day, hour, 0, 0, engine::DateTimeKind::Local).ToTimePoint());
    }
};

TEST_F(PlayerSecretTest, AFirstRunProfileAfterInit) {
    PlayerSecret p;
    p.AfterInit();
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.highestLevel, 1);
    EXPECT_TRUE(p.IsPlayLevelFirstTime());
    EXPECT_EQ(p.idBallUnlock, (std::map<int, bool>{{0, true}}));
    EXPECT_EQ(p.idThemeUnlock, (std::map<int, bool>{{0, true}}));
    EXPECT_TRUE(p.isVibrateOn);
    EXPECT_FALSE(p.isSoundOn);
    EXPECT_TRUE(p.levelShowRate.empty());
    EXPECT_EQ(p.GetShakeTubeTimes(), 0);
    // The count is 0 while the free shake is unused and 1 once it is used, without any stored
    // counter.
    p.isUsedFreeShakeTube = true;
    EXPECT_EQ(p.GetShakeTubeTimes(), 1);
}

TEST_F(PlayerSecretTest, AfterInitRaisesLevelsBelowOne) {
    struct Case {
        int level, highest, wantLevel, wantHighest;
    };
    // The two levels are repaired separately: 12 with a highest level of -1 gives 12 and 1, so the
    // highest level is not lifted to the current one here.
    const Case kCases[] = {
        {0, 0, 1, 1},     // new profile
        {-4, 7, 1, 7},    // damaged level only
        {12, -1, 12, 1},  // damaged highest level only
        {5, 6, 5, 6},     // a normal profile is untouched
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.highest));
        PlayerSecret p;
        p.level = c.level;
        p.highestLevel = c.highest;
        p.AfterInit();
        EXPECT_EQ(p.level, c.wantLevel);
        EXPECT_EQ(p.highestLevel, c.wantHighest);
    }
}

TEST_F(PlayerSecretTest, StoredFormUsesTheFieldNamesInOrder) {
    PlayerSecret p;
    p.gold = 300;
    p.levelShowRate = {5, 12};
    p.idBallUnlock[7] = true;
    // Stored as false on purpose: the flag itself has to be kept, not just the presence of the id.
    p.idThemeUnlock[2] = false;
    p.currentInterShowDate = DateTime(2023, 11, 14, 0, 0, 0, engine::DateTimeKind::Local);
    p.giftProgress = 0.4f;
    const nlohmann::json stored = nlohmann::json::parse(json.ToJson(p));
    const std::vector<std::string> names = {
        "lastVersion",          "isNoAds",      "gold",          "numberInterShow",
        "currentInterShowDate", "level",        "highestLevel",  "haveAlreadyRate",
        "levelShowRate",        "idBallUnlock", "idThemeUnlock", "idSelectBall",
        "idSelectTheme",        "isSoundOn",    "isVibrateOn",   "giftProgress",
        "isUsedFreeShakeTube",  "indexShape"};
    // The order is checked on the table because nlohmann::json sorts the keys of an object, so the
    // parsed text could not show it.
    std::vector<std::string> tableNames;
    for (const auto& f : PlayerSecret::Fields().Fields()) tableNames.push_back(f.name);
    EXPECT_EQ(tableNames, names) << "one field table, in declaration order";
    // Equal sizes together with every name present rule out extra members in the stored text.
    EXPECT_EQ(stored.size(), names.size());
    for (const std::string& name : names) EXPECT_TRUE(stored.contains(name)) << name;
    // The offset is the zone set by the fixture, so the date is written as local time and not
    // shifted to UTC.
    EXPECT_EQ(stored["currentInterShowDate"], "2023-11-14T00:00:00+03:00");
    EXPECT_EQ(stored["levelShowRate"], nlohmann::json::parse("[5,12]"));
    // JSON keys are strings, so the integer ids are written as decimal text and parsed back on
    // load.
    EXPECT_EQ(stored["idBallUnlock"], nlohmann::json::parse(R"({"0":true,"7":true})"));
    EXPECT_EQ(stored["idThemeUnlock"], nlohmann::json::parse(R"({"0":true,"2":false})"));

    std::optional<PlayerSecret> back = json.FromJson<PlayerSecret>(json.ToJson(p), "PlayerData");
    ASSERT_TRUE(back);
    EXPECT_EQ(json.ToJson(*back), json.ToJson(p)) << "every field round-trips";
    EXPECT_EQ(back->currentInterShowDate, p.currentInterShowDate);
}

TEST_F(PlayerSecretTest, MissingMembersKeepTheNewProfilesValues) {
    std::optional<PlayerSecret> p =
        json.FromJson<PlayerSecret>(R"({"gold":42,"levelShowRate":null})", "PlayerData");
    ASSERT_TRUE(p);
    // A null list and an absent member both load without an error: the list is empty and the rest
    // keeps its defaults, so profiles stored before a field existed stay readable.
    EXPECT_EQ(p->gold, 42);
    EXPECT_TRUE(p->isVibrateOn);
    EXPECT_EQ(p->idBallUnlock, (std::map<int, bool>{{0, true}}));
    EXPECT_TRUE(p->levelShowRate.empty());
    EXPECT_EQ(p->currentInterShowDate, DateTime::MinValue);

    std::optional<PlayerSecret> tables =
        json.FromJson<PlayerSecret>(R"({"idBallUnlock":{"3":true}})", "PlayerData");
    ASSERT_TRUE(tables);
    // Ball 0 is missing because the stored table is not merged with the default one, and AfterInit
    // has not run here.
    EXPECT_EQ(tables->idBallUnlock, (std::map<int, bool>{{3, true}}))
        << "a stored table replaces the default";
}

TEST_F(PlayerSecretTest, MalformedMembersNameTheField) {
    struct Case {
        const char* text;
        const char* member;
    };
    // For the id tables the error names the entry, such as idBallUnlock.x1; for a list it names
    // just the field.
    const Case kCases[] = {
        {R"({"idBallUnlock":{"x1":true}})", "idBallUnlock.x1"},  // id not decimal
        {R"({"idThemeUnlock":{"2":1}})", "idThemeUnlock.2"},     // flag not a bool
        {R"({"currentInterShowDate":"yesterday"})", "currentInterShowDate"},
        {R"({"levelShowRate":[1,"two"]})", "levelShowRate"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        PlayerSecret p;
        try {
            nlohmann::json value = nlohmann::json::parse(c.text);
            const std::string field = value.begin().key();
            // The same text is tried in two ways: Set throws an error that names the member, while
            // FromJson turns the failure into an empty optional.
            PlayerSecret::Fields().Set(p, field, value.begin().value());
            ADD_FAILURE() << "accepted";
        } catch (const Korvo::FieldError& e) {
            EXPECT_NE(e.member().find(c.member), std::string::npos) << e.what();
        }
        EXPECT_FALSE(json.FromJson<PlayerSecret>(c.text, "PlayerData"))
            << "an unreadable profile reads as none";
    }
}

TEST_F(PlayerSecretTest, ScenarioSetAndDumpGoThroughTheFieldTable) {
    PlayerSecret p;
    PlayerSecret::Fields().Set(p, "gold", 300);
    PlayerSecret::Fields().Set(p, "isVibrateOn", false);
    EXPECT_EQ(p.gold, 300);
    EXPECT_FALSE(p.isVibrateOn);
    EXPECT_EQ(PlayerSecret::Fields().Get(p, "gold"), 300);
    // An unknown name and a value of the wrong type both throw, so a typing error in a scenario
    // cannot pass unnoticed.
    EXPECT_THROW(PlayerSecret::Fields().Set(p, "gems", 1), Korvo::FieldError);
    EXPECT_THROW(PlayerSecret::Fields().Set(p, "gold", "lots"), Korvo::FieldError);
}

TEST_F(PlayerSecretTest, InterstitialCountStartsAgainOnEachLocalDay) {
    SetLocalNow(2024, 3, 10, 9);
    PlayerSecret p;
    // The date still has its default, DateTime::MinValue, so these 6 count as shown on an earlier
    // day.
    p.numberInterShow = 6;  // from an earlier day
    EXPECT_EQ(p.GetNumberInterShow(), 0) << "the first call of a new day";
    // Reading the count is what moves the date: GetNumberInterShow stores today's local midnight
    // along with the zero.
    EXPECT_EQ(p.currentInterShowDate, DateTime(2024, 3, 10, 0, 0, 0, engine::DateTimeKind::Local));
    p.IncreaseNumberInterShow(1);
    SetLocalNow(2024, 3, 10, 23);
    p.IncreaseNumberInterShow(1);
    EXPECT_EQ(p.GetNumberInterShow(), 2);

    // 22:30 UTC is already the next local day here.
    host.clock.SetNow(DateTime(2024, 3, 10, 22, 30, 0, engine::DateTimeKind::Utc).ToTimePoint());
    // The clock moved only from 20:00 to 22:30 UTC, both on 10 March, but local time went from
    // 23:00 to 01:30 on the 11th. Comparing UTC dates would still give 2.
    EXPECT_EQ(p.GetNumberInterShow(), 0);
    p.IncreaseNumberInterShow(3);
    EXPECT_EQ(p.numberInterShow, 3);
    EXPECT_EQ(p.currentInterShowDate, DateTime(2024, 3, 11, 0, 0, 0, engine::DateTimeKind::Local));
}

TEST_F(PlayerSecretTest, HapticNeedsThePlayersAndTheGamesSwitch) {
    struct Case {
        bool vibrateOn, gameHasVibration;
        int pulses;
    };
    const Case kCases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}, {false, false, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.vibrateOn) + std::to_string(c.gameHasVibration));
        engine::Haptics::ResetCount();
        // Haptic reads the game's switch from the pooled instance, so it is set there and not on a
        // local Game.
        Pool::Get<Korvo::Game>()->isHaveVibration = c.gameHasVibration;
        PlayerSecret p;
        p.isVibrateOn = c.vibrateOn;
        p.Haptic();
        EXPECT_EQ(engine::Haptics::Count(), c.pulses);
    }
}

TEST_F(PlayerSecretTest, LevelAndGoldArithmeticStaysInRange) {
    struct Case {
        const char* what;
        int level, gold, add;
        int wantLevel, wantGold;
    };
    // AdvanceLevel runs in every case, so level 1 becomes 2. The last two cases add the largest
    // and the smallest int: adding the largest to MAX_GOLD - 1 does not fit in an int, so the sum
    // has to be limited without overflowing. The smallest is written as -2147483647 - 1 because
    // 2147483648 is not an int literal.
    const Case kCases[] = {
        {"an ordinary win", 5, 100, 30, 6, 130},
        {"the last level stays the last", PlayerSecret::MAX_LEVEL, 0, 0, PlayerSecret::MAX_LEVEL, 0},
        {"a payment past the cap is capped", 1, PlayerSecret::MAX_GOLD - 1, 2147483647, 2,
         PlayerSecret::MAX_GOLD},
        {"spending more than there is leaves none", 1, 10, -2147483647 - 1, 2, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        PlayerSecret p;
        p.level = c.level;
        p.gold = c.gold;
        p.AdvanceLevel();
        p.AddGold(c.add);
        EXPECT_EQ(p.level, c.wantLevel);
        EXPECT_EQ(p.gold, c.wantGold);
    }
}

}  // namespace
