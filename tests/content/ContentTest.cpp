#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include "ContentFixture.h"
#include "devtools/import/DifficultyImport.h"
#include "game/config/BossLevelConfig.h"
#include "game/config/LevelDatabase.h"

namespace {

using content::Shipped;

// Registered during static initialisation, so it is in place before the tests run; gtest owns the
// environment and deletes it.
const auto* const s_Environment = ::testing::AddGlobalTestEnvironment(new content::ContentEnvironment);

TEST(ContentTest, TheShippedContentLoadsWithEveryNameItHoldsKnown) {
    GameContent& c = Shipped();
    ASSERT_TRUE(c.config);
    EXPECT_GE(c.templates.levels().size(), 8u);
    EXPECT_EQ(c.templates.balls().size(), 12u) << "plain, animal and donut sets of four sizes";
}

TEST(ContentTest, EveryLevelListHasItsSize) {
    GameContent& c = Shipped();
    ASSERT_TRUE(c.config);
    const LevelDatabase& db = c.config->levelDatabase;
    struct Case {
        const char* set;
        const LevelDatabase::Param* param;
        size_t tutorial, main, generated;
    };
    const Case kCases[] = {
        {"normal", &db.levelNormal, 3, 50, 10},     // tutorial exactly 3, then at least
        {"fixed_z", &db.levelFixedZ, 3, 20, 10},    // the other sets: at least 3, 20, 10
        {"new_tube", &db.levelNewTube, 3, 20, 10},  //
        {"diagonal_line", &db.levelDiagonalLine, 3, 20, 10},
        {"bonus_donut", &db.levelBonusDonut, 3, 20, 10},
        {"bonus_animal", &db.levelBonusAnimal, 3, 20, 10},
        {"art_fix_tube", &db.levelArtFixTube, 3, 20, 10},
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.set);
        if (std::string(k.set) == "normal")
            EXPECT_EQ(k.param->listTutorial.size(), k.tutorial);
        else
            EXPECT_GE(k.param->listTutorial.size(), k.tutorial);
        EXPECT_GE(k.param->listLevel.size(), k.main);
        EXPECT_GE(k.param->listLevelGenerate.size(), k.generated);
    }
}

// The fixed-depth developer filter knows only these tubes and balls by name.
TEST(ContentTest, TheFixedDepthSetUsesOnlyWhatItsFilterWeighs) {
    GameContent& c = Shipped();
    ASSERT_TRUE(c.config);
    // A copy, so whatever the filter does to its lists stays out of the database the other tests
    // share.
    LevelDatabase db = c.config->levelDatabase;
    const size_t before = db.levelFixedZ.listLevelGenerate.size();
    size_t kept = 0;
    EXPECT_NO_THROW(kept = db.FilterLevelGenerateFixZ());
    // Integer division: of 10 generated levels at least 6 must be kept, of 11 also 6.
    EXPECT_GT(kept, before / 2) << "most generated fixed-depth levels should be heavy enough to keep";
}

// The new-tube, diagonal-line and art-fix sets each play only on the tubes made for them.
TEST(ContentTest, TheSetsOnTheirOwnTubesUseNoOtherTube) {
    GameContent& c = Shipped();
    ASSERT_TRUE(c.config);
    const LevelDatabase& db = c.config->levelDatabase;
    struct Case {
        const char* set;
        const LevelDatabase::Param* param;
        int first, last;  // "Level first" .. "Level last"
    };
    const Case kCases[] = {
        {"new_tube", &db.levelNewTube, 9, 12},             // flat panes
        {"diagonal_line", &db.levelDiagonalLine, 13, 16},  // tilted check lines
        {"art_fix_tube", &db.levelArtFixTube, 17, 20},     // bottle and vase shapes
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.set);
        std::set<std::string> own, used;
        for (int i = k.first; i <= k.last; ++i) own.insert("Level " + std::to_string(i));
        for (const auto* list : {&k.param->listTutorial, &k.param->listLevel, &k.param->listLevelGenerate}) {
            for (const LevelConfig& level : *list) {
                const std::string& tube = level.levelPrefab.name;
                used.insert(tube);
                EXPECT_EQ(own.count(tube), 1u) << tube;
            }
        }
        EXPECT_EQ(used, own) << "every one of the set's tubes is played";
    }
}

// The spreadsheet's rows as the importer reads them.
std::vector<int> ImportedTable(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const std::optional<CsvRows> rows = CsvRows::Parse(text.str(), &error);
    EXPECT_TRUE(rows) << error;
    LevelConvertDefault imported;
    const SheetImport done = rows ? ImportDifficulty(*rows, imported) : SheetImport::Failed(error);
    EXPECT_TRUE(done.ok()) << done.error;
    std::vector<int> values;
    for (const auto& p : imported.listParams) values.push_back(p.Old_Level);
    return values;
}

TEST(ContentTest, TheDifficultyTableHasItsEntriesAsInItsSpreadsheet) {
    GameContent& c = Shipped();
    ASSERT_TRUE(c.config);
    const LevelDatabase& db = c.config->levelDatabase;
    const auto& table = db.dataConvertLevel.listParams;
    ASSERT_EQ(table.size(), 118u);
    const std::vector<int> csv = ImportedTable(content::ASSETS / "levels/difficulty.csv");
    ASSERT_EQ(csv.size(), table.size());
    const int tutorial = int(db.levelNormal.listTutorial.size());
    const int last = tutorial + int(db.levelNormal.listLevel.size());
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table[i].Old_Level, csv[i]);
        if (int(i) < tutorial) {
            EXPECT_EQ(table[i].Old_Level, int(i) + 1) << "the tutorial is played in order";
        }
        EXPECT_GT(table[i].Old_Level, int(i) < tutorial ? 0 : tutorial)
            << "past the tutorial only main levels";
        EXPECT_LE(table[i].Old_Level, last);
    }
}

// Every fifth level can be a time attack, and a bonus set is played on nothing else. A player
// who taps one ball after another and looks half a second at each (as the autoplay bot does
// against a clock) must get every ball in before the countdown ends, even at the shortest
// countdown a late boss level gives.
TEST(ContentTest, EveryLevelLeavesATimeAttackTimeForEachBallAtATappingPace) {
    GameContent& c = Shipped();
    ASSERT_TRUE(c.config);
    constexpr float TAPPING_PACE = 0.75f;  // seconds a ball: a tap and a half-second look
    const BossLevelConfig& boss = c.config->bossLevelConfig;
    const LevelDatabase& db = c.config->levelDatabase;
    const std::pair<const char*, const LevelDatabase::Param*> kSets[] = {
        {"normal", &db.levelNormal},           {"fixed_z", &db.levelFixedZ},
        {"new_tube", &db.levelNewTube},        {"diagonal_line", &db.levelDiagonalLine},
        {"bonus_donut", &db.levelBonusDonut},  {"bonus_animal", &db.levelBonusAnimal},
        {"art_fix_tube", &db.levelArtFixTube},
    };
    for (const auto& [set, param] : kSets) {
        for (const auto* list : {&param->listLevel, &param->listLevelGenerate}) {
            for (size_t i = 0; i < list->size(); ++i) {
                int balls = 0;
                for (const BallConfig& b : (*list)[i].ballConfigs) balls += b.amount;
                const float time = boss.FitTimeAttackToBalls(boss.minTime, balls);
                EXPECT_GE(time, TAPPING_PACE * float(balls))
                    << set << (list == &param->listLevel ? " main " : " generated ") << i << ": " << balls
                    << " balls";
            }
        }
    }
}

}  // namespace
