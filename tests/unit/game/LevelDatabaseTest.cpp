/*
 * Checks how a level number becomes a level configuration, and the tuning rules for ball weight,
 * drop interval and blow-up timing. A lookup first remaps the number if the difficulty flag is on,
 * then picks a level set or a bonus list from the Game flags, and finally indexes into the
 * tutorial, main or generated list. Its results include the bonus shape, written to the caller's
 * index and to the Game. The test database gives its levels names that tell their set, list and
 * position, so one string comparison shows which path was taken.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "engine/time/Log.h"
#include "game/Game.h"
#include "game/config/GameConfig.h"

using Korvo::Game;

namespace {

// Levels named "<set>:<list><i>" so a lookup's answer says where it came from.
std::vector<LevelConfig> Levels(const std::string& tag, int count) {
    std::vector<LevelConfig> out(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) out[size_t(i)].levelPrefab.name = tag + std::to_string(i);
    return out;
}

LevelDatabase::Param Set(const std::string& name, int tutorials, int mains, int generated) {
    return {Levels(name + ":t", tutorials), Levels(name + ":m", mains), Levels(name + ":g", generated)};
}

// Different tutorial counts keep the answers apart: normal puts three tutorials before its main
// list, so level 4 is normal:m0, while diagonal has none and level 4 is diagonal:m3.
LevelDatabase MakeDatabase() {
    LevelDatabase db;
    db.levelNormal = Set("normal", 3, 10, 4);
    db.levelFixedZ = Set("fixedZ", 1, 1, 1);
    db.levelNewTube = Set("newTube", 3, 10, 4);
    db.levelDiagonalLine = Set("diagonal", 0, 10, 0);
    db.levelBonusDonut = Set("donut", 0, 10, 0);
    db.levelBonusAnimal = Set("animal", 0, 10, 0);
    db.levelArtFixTube = Set("artFix", 3, 10, 4);
    return db;
}

struct Lookup {
    std::string level;
    int indexShape;
    bool isHaveShape;
};

Lookup LookUp(const LevelDatabase& db, Game& game, int levelName, int indexShape = -1) {
    // The lookup writes the bonus shape into indexShape and game.isHaveShape, so both are read
    // only after it has returned.
    const std::string& name = db.GetLevelConfig(levelName, game, indexShape).levelPrefab.name;
    return {name, indexShape, game.isHaveShape};
}

TEST(LevelDatabaseTest, TutorialMainAndGeneratedLists) {
    struct Case {
        const char* what;
        bool generated;
        int level;
        const char* expected;
    };
    // With 3 tutorials and 10 main levels, level 40 has main position 40 - 3 - 1 = 36, and 36 mod
    // 10 gives m6. When generated levels are on, they take over after level 13: level 18 has
    // position 18 - 13 - 1 = 4, which wraps to g0 in a list of 4.
    const Case kCases[] = {
        {"level 1: tutorial entry 0", false, 1, "normal:t0"},
        {"level 3: last tutorial", false, 3, "normal:t2"},
        {"level 4: main entry 0", false, 4, "normal:m0"},
        {"level 13: last main", false, 13, "normal:m9"},
        {"level 14: the main list repeats", false, 14, "normal:m0"},
        {"level 40 repeats the main list", false, 40, "normal:m6"},
        {"generated on: level 13 is still main", true, 13, "normal:m9"},
        {"generated on: level 14 is generated 0", true, 14, "normal:g0"},
        {"generated on: level 17 is generated 3", true, 17, "normal:g3"},
        {"generated on: level 18 repeats generated 0", true, 18, "normal:g0"},
    };
    const LevelDatabase db = MakeDatabase();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Game game;
        game.isHaveGenerateLevel = c.generated;
        EXPECT_EQ(LookUp(db, game, c.level).level, c.expected);
    }
}

TEST(LevelDatabaseTest, TheFlagsChooseTheSetAndTheBonusShapes) {
    struct Case {
        const char* what;
        // Entries a case does not list are null member pointers, which the loop below skips.
        bool Game::*flags[3];
        int level;
        const char* expected;
        int indexShape;  // -1: untouched
        bool isHaveShape;
    };
    using G = Game;
    // With no bonus flag on, the index stays at the caller's -1; a bonus check that misses writes
    // 0 and false instead. The animal check has the last word on the shape, so at level 11 the
    // donut level is kept while its shape is cleared. Bonus lists have no tutorials here: level 35
    // gives 34 mod 10 = 4, hence donut:m4.
    const Case kCases[] = {
        {"art fix comes first",
         {&G::isHaveTubeArtFix, &G::isHaveLineDiagonal, &G::isHaveNewTube},
         4,
         "artFix:m0",
         -1,
         false},
        {"diagonal before new tube",
         {&G::isHaveLineDiagonal, &G::isHaveNewTube},
         4,
         "diagonal:m3",
         -1,
         false},
        {"fixed depth uses the new-tube list", {&G::isHaveBallFallFixedZ}, 4, "newTube:m0", -1, false},
        {"new tube", {&G::isHaveNewTube}, 1, "newTube:t0", -1, false},
        {"random diagonal: level 10 stays normal",
         {&G::isHaveRandomLevelDiagonal},
         10,
         "normal:m6",
         -1,
         false},
        {"random diagonal: level 15 is diagonal",
         {&G::isHaveRandomLevelDiagonal},
         15,
         "diagonal:m4",
         -1,
         false},
        {"donut bonus on level 5", {&G::isHaveBonusLevelDonus}, 5, "donut:m4", 3, true},
        {"donut bonus on level 35", {&G::isHaveBonusLevelDonus}, 35, "donut:m4", 3, true},
        {"donut bonus: level 40 is normal", {&G::isHaveBonusLevelDonus}, 40, "normal:m6", 0, false},
        {"donut bonus: level 3 is normal", {&G::isHaveBonusLevelDonus}, 3, "normal:t2", 0, false},
        {"donut bonus keeps the chosen set",
         {&G::isHaveBonusLevelDonus, &G::isHaveNewTube},
         7,
         "newTube:m3",
         0,
         false},
        {"random donut on every level", {&G::isHaveRandomBonusLevelDonus}, 7, "donut:m6", 3, true},
        {"animal bonus: level 40 without the endless flag",
         {&G::isHaveBonusLevelAnimals},
         40,
         "normal:m6",
         0,
         false},
        {"animal bonus endless: level 40",
         {&G::isHaveBonusLevelAnimals, &G::isHaveBonusLevelAnimalsInfinite},
         40,
         "animal:m9",
         1,
         true},
        {"animals override donuts",
         {&G::isHaveRandomBonusLevelDonus, &G::isHaveBonusLevelAnimals},
         10,
         "animal:m9",
         1,
         true},
        {"an animal miss clears the donut shape",
         {&G::isHaveRandomBonusLevelDonus, &G::isHaveBonusLevelAnimals},
         11,
         "donut:m0",
         0,
         false},
        {"random animals on every level", {&G::isHaveRandomBonusLevelAnimals}, 2, "animal:m1", 1, true},
    };
    const LevelDatabase db = MakeDatabase();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Game game;
        for (bool G::*flag : c.flags) {
            if (flag) game.*flag = true;
        }
        const Lookup got = LookUp(db, game, c.level);
        EXPECT_EQ(got.level, c.expected);
        EXPECT_EQ(got.indexShape, c.indexShape);
        EXPECT_EQ(got.isHaveShape, c.isHaveShape);
    }
}

TEST(LevelDatabaseTest, TheDifficultyRemapReadsTheTableAndThenUsesTheOldLevel) {
    LevelDatabase db = MakeDatabase();
    // No tutorials and 300 main levels make level n answer m(n - 1), with no wrapping for the
    // levels used here.
    db.levelNormal = Set("normal", 0, 300, 0);
    // Entry k says "play level 300 - k", so the answer names the entry read.
    for (int k = 0; k < 118; ++k) db.dataConvertLevel.listParams.push_back({300 - k});
    struct Case {
        int level;
        int entry;
    };
    // Above level 100 the entry is no longer level - 1. Level 101 reads entry 59, which holds 300
    // - 59 = 241, so the answer is normal:m240. Levels 160 and 201 return to entry 59.
    const Case kCases[] = {{1, 0}, {100, 99}, {101, 59}, {159, 117}, {160, 59}, {200, 99}, {201, 59}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.level);
        Game game;
        game.isHaveLevelDifficulty_V1 = true;
        EXPECT_EQ(LookUp(db, game, c.level).level, "normal:m" + std::to_string(300 - c.entry - 1));
        game.isHaveLevelDifficulty_V1 = false;
        EXPECT_EQ(LookUp(db, game, c.level).level, "normal:m" + std::to_string(c.level - 1))
            << "without the remap";
    }
    // The remapped number also decides the bonus: entry 4 sends level 5 to level 296.
    Game game;
    game.isHaveLevelDifficulty_V1 = true;
    game.isHaveBonusLevelDonus = true;
    // Level 10 is a bonus level and 11 is not, so the same played level 5 changes sets with the
    // table entry alone.
    db.dataConvertLevel.listParams[4].Old_Level = 10;
    EXPECT_EQ(LookUp(db, game, 5).level, "donut:m9");
    db.dataConvertLevel.listParams[4].Old_Level = 11;
    EXPECT_EQ(LookUp(db, game, 5).level, "normal:m10");
}

// The steps share one database and one Game, so their order matters: flags and lists are set up
// for the check that follows. emptyData only receives the shape index, which is not read here.
TEST(LevelDatabaseTest, ALookupWithoutTheEntryItNeedsFails) {
    engine::Log::Capture capture;
    LevelDatabase db = MakeDatabase();
    Game game;
    EXPECT_THROW(db.GetLevelConfig(0, game, game.emptyData), std::out_of_range)
        << "level 0 has no tutorial entry -1";
    EXPECT_TRUE(capture.Contains("levelIndex:-1"));
    game.isHaveLevelDifficulty_V1 = true;
    EXPECT_THROW(db.GetLevelConfig(1, game, game.emptyData), std::out_of_range)
        << "an empty difficulty table";
    // The remap goes off again, or the empty table would throw before the main list is reached.
    game.isHaveLevelDifficulty_V1 = false;
    db.levelNormal.listLevel.clear();
    EXPECT_THROW(db.GetLevelConfig(4, game, game.emptyData), std::out_of_range);
    EXPECT_EQ(db.GetLevelConfig(3, game, game.emptyData).levelPrefab.name, "normal:t2")
        << "the tutorial still works";
    game.isHaveGenerateLevel = true;
    // Three tutorials and two main levels make level 6 the first generated one, and that list is
    // empty.
    db.levelNormal.listLevel = Levels("normal:m", 2);
    db.levelNormal.listLevelGenerate.clear();
    EXPECT_THROW(db.GetLevelConfig(6, game, game.emptyData), std::out_of_range);
}

LevelConfig Weighted(const char* tube, std::map<std::string, int> balls) {
    LevelConfig level;
    level.levelPrefab.name = tube;
    for (auto& [ball, amount] : balls) level.ballConfigs.push_back({amount, {ball}});
    return level;
}

TEST(LevelDatabaseTest, TheFixedDepthFilterKeepsLevelsHeavierThanTheirTubesMinimum) {
    LevelDatabase db;
    // The noted totals fit weights of 24 for XL, 11.7 for L, 4.4 for M and 1 for S: 8 x 24 + 9 =
    // 201. The first two levels differ by one small ball, which places them just below and just
    // above the minimum of 201.6385.
    db.levelFixedZ.listLevelGenerate = {
        Weighted("Level 1", {{"Ball XL", 8}, {"Ball S", 9}}),   // 201 < 201.6385: dropped
        Weighted("Level 1", {{"Ball XL", 8}, {"Ball S", 10}}),  // 202: kept
        Weighted("Level 4", {{"Ball L", 10}, {"Ball M", 6}}),   // 143.4 < 143.9133: dropped
        Weighted("Level 8", {{"Ball XL", 13}, {"Ball M", 1}}),  // 316.4: kept
    };
    engine::Log::Capture capture;
    EXPECT_EQ(db.FilterLevelGenerateFixZ(), 2u);
    EXPECT_TRUE(capture.Contains("201")) << "the first level's weight is logged";
    ASSERT_EQ(db.levelFixedZ.listLevelGenerate.size(), 2u);
    EXPECT_EQ(db.levelFixedZ.listLevelGenerate[1].levelPrefab.name, "Level 8");

    struct Case {
        const char* what;
        std::vector<LevelConfig> levels;
    };
    const Case kBad[] = {
        {"an empty list", {}},
        {"a tube without a minimum", {Weighted("Level 7", {{"Ball XL", 20}})}},
        {"a ball without a weight", {Weighted("Level 1", {{"Donut XL", 20}})}},
    };
    for (const Case& c : kBad) {
        SCOPED_TRACE(c.what);
        db.levelFixedZ.listLevelGenerate = c.levels;
        EXPECT_THROW(db.FilterLevelGenerateFixZ(), std::out_of_range);
    }
}

TEST(BallTimeConfigTest, TheFirstEntryOfTheSameSizeGivesTheDropInterval) {
    const std::map<std::string, BallSize> sizes = {{"Ball XL", BallSize::XL},
                                                   {"Ball M", BallSize::M},
                                                   {"Animal M", BallSize::M},
                                                   {"Ball S", BallSize::S}};
    const BallSizeLookup sizeOf = [&sizes](const std::string& name) -> std::optional<BallSize> {
        auto it = sizes.find(name);
        return it == sizes.end() ? std::nullopt : std::optional(it->second);
    };
    BallTimeConfig config;
    // Animal M stands before Ball M, so a lookup for Ball M returns 0.15 by size although an entry
    // with its own name follows. Unknown has no size, and neither has Nothing, which must still
    // get the default 0.2 and not 0.7: two missing sizes do not match.
    config.ballTimes = {{{"Ball XL"}, 0.4f}, {{"Animal M"}, 0.15f}, {{"Ball M"}, 0.9f}, {{"Unknown"}, 0.7f}};
    struct Case {
        const char* ball;
        float expected;
    };
    const Case kCases[] = {
        {"Ball XL", 0.4f},  // exact template
        {"Ball M", 0.15f},  // first entry of the same size, another template
        {"Ball S", 0.2f},   // a size without an entry
        {"Nothing", 0.2f},  // a template the library does not know
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.ball);
        EXPECT_EQ(config.GetBallSpawnTime({c.ball}, sizeOf), c.expected);
    }
}

TEST(BlowUpEffectConfigTest, TheStepShrinksToFitTheLimit) {
    // The first value limits the whole sequence to 2 and the second is the preferred step. Ten
    // balls need 10 x 0.1 = 1 and keep it; forty would need 4, so the step becomes 2 / 40 = 0.05.
    // Zero balls also get 0.1.
    const BlowUpEffectConfig blowUp{2.f, 0.1f, 0.5f};
    EXPECT_FLOAT_EQ(blowUp.StepBetweenBalls(10), 0.1f);
    EXPECT_FLOAT_EQ(blowUp.StepBetweenBalls(40), 0.05f);
    EXPECT_FLOAT_EQ(blowUp.StepBetweenBalls(0), 0.1f);
}

}  // namespace
