/*
 * Loads configuration folders and checks both outcomes: a filled record with a map from records to
 * the files they came from, or an error that names file, member and problem. Tests that only read
 * use the shipped or fixture folder in place; those that change something first copy the fixtures
 * to a temporary folder. Faults are made by Edit functions, each of which changes the copy in one
 * way before it is loaded. The fixed-depth filter is also run on loaded records, to see when it
 * writes its result back to disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "game/Game.h"
#include "game/config/ConfigLoader.h"
#include "game/config/DataSpawnLevel.h"
#include "game/config/GameConfig.h"
#include "game/config/LevelDatabaseTools.h"
#include "gameplay/AssetLibrary.h"
#include "scene/TemplateLibrary.h"
#include "unit/engine/platform/TempDir.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Read in place by some tests and copied by others; nothing here writes to this folder, so every
// test starts from the same data.
const fs::path FIXTURES = fs::path(PLUMBIX_SOURCE_DIR) / "tests/unit/game/fixtures/config";
const fs::path SHIPPED = fs::path(PLUMBIX_SOURCE_DIR) / "assets/config";

// A file that cannot be opened reads as empty input, and parse throws on that as on malformed
// text, so a wrong name in an edit fails the test instead of passing unnoticed.
json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

// Replaces the whole file. The stream is a temporary, closed at the end of the statement, so a
// loader that runs next sees the complete text.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

// The names the scene's template library builds from the shipped template files. Only this
// test reads the scene's templates; the configuration itself knows them as names.
AssetNames ShippedTemplates() {
    engine::Log::SetEcho(false);
    AssetNames names;
    {
        // The library lives only in this block, so it is gone before the scenes and the asset
        // library are cleared below; names is declared outside to outlast it.
        TemplateLibrary library;
        // Reported with ADD_FAILURE because the fatal ASSERT macros return without a value, which
        // a function returning AssetNames cannot do.
        if (auto error = library.Load(fs::path(PLUMBIX_SOURCE_DIR) / "assets" / TemplateLibrary::DEFAULT_DIR))
            ADD_FAILURE() << error->what();
        names = library.Names();
    }
    engine::SceneManager::ResetAll();
    AssetLibrary::Clear();
    return names;
}

TEST(ConfigLoaderTest, TheShippedConfigurationLoadsWithItsTemplatesNamed) {
    // Built before the loader, which takes its address, so that the names outlive it.
    const AssetNames names = ShippedTemplates();
    ConfigLoader loader(SHIPPED, &names);
    ConfigLoad<GameConfig> load = loader.Load<GameConfig>(ConfigLoader::GAME_CONFIG_FILE);
    // Has to be fatal: a failed load carries a null record, and the next line dereferences it.
    ASSERT_TRUE(load) << load.error->what();
    const GameConfig& c = *load.record;
    EXPECT_FLOAT_EQ(c.maxBallScale, 0.8f);
    EXPECT_EQ(c.physicsSolver, engine::SolverSettings::Resting()) << "the levels are fitted under it";
    EXPECT_EQ(c.levelDatabase.levelNormal.listTutorial.size(), 3u);
    EXPECT_EQ(c.levelDatabase.dataConvertLevel.listParams.size(), 118u);
    EXPECT_EQ(c.layerTube.value, engine::Layers::Bit(engine::Layers::NameToLayer("Tube")));
    EXPECT_EQ(c.sizeBallConfig.pakageBalls.size(), 4u) << "sets 0, 1 and 3 are used";
    // links is keyed by the identity of a record inside the loaded configuration and gives the
    // file's path relative to the configuration folder.
    EXPECT_EQ(load.links.at(Korvo::RecordId::Of(c.levelDatabase.levelFixedZ)), "levels/fixed_z.json");

    ConfigLoad<ListDataSpawnLevel> spawn = loader.Load<ListDataSpawnLevel>("spawn_levels.json");
    ASSERT_TRUE(spawn) << spawn.error->what();
    EXPECT_FALSE(spawn.record->listDataSpawnLevel.empty());
}

TEST(ConfigLoaderTest, TheShippedLevelDatabaseAnswersEveryLevelUnderEveryListChoice) {
    // The loader is a temporary, gone after this statement, while the record is used to the end of
    // the test: the result has to stand without its loader.
    ConfigLoad<GameConfig> load = ConfigLoader(SHIPPED).Load<GameConfig>(ConfigLoader::GAME_CONFIG_FILE);
    ASSERT_TRUE(load);
    using G = Korvo::Game;
    // Pointers to the flags that choose a level list. The null entry leaves them all at their
    // defaults, and the others are tried one at a time, not in combination. With four variants and
    // 260 levels, the nine choices make 9360 lookups.
    bool G::*const choices[] = {nullptr,
                                &G::isHaveNewTube,
                                &G::isHaveLineDiagonal,
                                &G::isHaveRandomLevelDiagonal,
                                &G::isHaveTubeArtFix,
                                &G::isHaveBonusLevelDonus,
                                &G::isHaveRandomBonusLevelDonus,
                                &G::isHaveBonusLevelAnimals,
                                &G::isHaveRandomBonusLevelAnimals};
    for (bool G::*choice : choices) {
        for (int variant = 0; variant < 4; ++variant) {
            // A fresh object for each combination, so no flag carries over from the one before.
            G game;
            if (choice) game.*choice = true;
            // The two low bits of variant drive the two flags: 0 sets neither, 1 the first, 2 the
            // second and 3 both.
            game.isHaveGenerateLevel = variant & 1;
            game.isHaveLevelDifficulty_V1 = variant & 2;
            // Goes well past the 118 entries of the shipped dataConvertLevel table, so levels
            // beyond its end are looked up too.
            for (int level = 1; level <= 260; ++level) {
                int indexShape = 0;
                // Caught here so that the failure can name the level and variant. FAIL and ASSERT
                // both return from the test, so it stops at the first level without an answer.
                try {
                    const LevelConfig& l = load.record->GetLevelConfig(level, game, indexShape);
                    ASSERT_FALSE(l.ballConfigs.empty());
                } catch (const std::exception& e) {
                    FAIL() << "level " << level << " variant " << variant << ": " << e.what();
                }
            }
        }
    }
}

TEST(ConfigLoaderTest, TheFixtureLoadsInlineAndLinkedRecords) {
    ConfigLoad<GameConfig> load = ConfigLoader(FIXTURES).Load<GameConfig>("game.json");
    ASSERT_TRUE(load) << load.error->what();
    const GameConfig& c = *load.record;
    EXPECT_EQ(c.emptyConfig.configData, 3);
    EXPECT_EQ(c.bossLevelConfig.listDropBallConfig[1].ballSize, BallSize::S) << "an enum by number";
    // 1024 is 1 << 10, a mask with a single layer bit set.
    EXPECT_EQ(c.maskCamBallBlur.value, 1024u) << "a mask by number";
    EXPECT_EQ(c.maskNormal.value, engine::Layers::GetMask({"Default", "Ball", "Tube"}));
    EXPECT_TRUE(c.dataShop.blurMaterialBall.empty()) << "null is no material";
    EXPECT_EQ(c.dataShop.themes[1].price, 900);
    EXPECT_EQ(load.links.at(Korvo::RecordId::Of(c)), "game.json");
    EXPECT_EQ(load.links.at(Korvo::RecordId::Of(c.levelDatabase)), "levels.json");
    EXPECT_EQ(load.links.at(Korvo::RecordId::Of(c.dataShop)), "shop.json");
    // count is used because at would throw for a record that has no entry.
    EXPECT_EQ(load.links.count(Korvo::RecordId::Of(c.levelDatabase.levelNormal)), 0u)
        << "an inline record has no file of its own";
}

using Edit = std::function<void(const fs::path& dir)>;

// Returns an edit that does nothing until it is called with a folder. The value is captured by
// copy but file and pointer only as pointers, so they must be string literals or live as long as
// the edit. Indexing by JSON pointer creates a member that does not exist, which is how the
// misspelt "maxBallScal" gets in.
Edit SetMember(const char* file, const char* pointer, json value) {
    return [=](const fs::path& dir) {
        json j = ReadJson(dir / file);
        j[json::json_pointer(pointer)] = value;
        WriteText(dir / file, j.dump(2));
    };
}

// Splits the pointer into parent and last part, since erasing is done on the parent. As with
// SetMember, the strings must outlive the edit.
Edit RemoveMember(const char* file, const char* pointer) {
    return [=](const fs::path& dir) {
        json j = ReadJson(dir / file);
        const json::json_pointer ptr(pointer);
        json& parent = j[ptr.parent_pointer()];
        if (parent.is_array()) {
            // An array erases by index, so the last part is turned into a number:
            // ".../listMaterial/3" drops the fourth material and leaves three. Erasing by key
            // would throw on an array.
            parent.erase(size_t(std::stoul(ptr.back())));
        } else {
            parent.erase(ptr.back());
        }
        WriteText(dir / file, j.dump(2));
    };
}

json SolverValues(int substeps, int iterations) {
    // Values a float holds exactly, so the written form compares equal.
    return {{"substeps", substeps}, {"iterations", iterations}, {"contactErp", 0.25},
            {"warmStart", 0.5},     {"lowestFirst", true},      {"settleSleepers", false}};
}

// Starts from values within their ranges, so the missing member is the only thing wrong.
json SolverValuesWithout(const char* member) {
    json values = SolverValues(4, 15);
    values.erase(member);
    return values;
}

TEST(ConfigLoaderTest, EveryErrorNamesTheFileTheMemberAndTheProblem) {
    // One fault and the error it must give. file and member are compared whole, and member is
    // empty where the error concerns a file as a whole, such as one that does not parse.
    struct Case {
        const char* what;
        Edit edit;
        const char* file;
        const char* member;
        const char* problem;  // the problem starts with this
    };
    // A broken link is reported at the member that holds it, so a missing shop.json is an error of
    // dataShop in game.json. A fault inside a linked file is reported under that file's own name,
    // with a path that starts at its root: levelNormal.listLevel[1].levelPrefab in levels.json.
    // List positions count from 0.
    const Case kCases[] = {
        {"root missing", [](const fs::path& d) { fs::remove(d / "game.json"); }, "game.json", "",
         "cannot be read from"},
        {"malformed JSON", [](const fs::path& d) { WriteText(d / "levels.json", "{\"levelNormal\": {,}"); },
         "levels.json", "", "is not valid JSON: parse error at line 1, column 18"},
        {"linked file missing", [](const fs::path& d) { fs::remove(d / "shop.json"); }, "game.json",
         "dataShop", "the linked file \"shop.json\" cannot be read: No such file or directory"},
        {"link leaving the folder", SetMember("game.json", "/dataShop", "../shop.json"), "game.json",
         "dataShop", "\"../shop.json\" is not a configuration file"},
        {"link cycle", SetMember("levels.json", "/levelFixedZ", "levels.json"), "levels.json", "levelFixedZ",
         "links to \"levels.json\", which is already being read"},
        {"missing member in a linked file",
         RemoveMember("levels.json", "/levelNormal/listLevel/1/levelPrefab"), "levels.json",
         "levelNormal.listLevel[1].levelPrefab", "is missing"},
        {"wrong type two links down",
         SetMember("fixed_z.json", "/listLevelGenerate/2/ballConfigs/0/amount", "many"), "fixed_z.json",
         "listLevelGenerate[2].ballConfigs[0].amount", "expected a whole number, found \"many\""},
        {"negative amount", SetMember("fixed_z.json", "/listLevel/0/ballConfigs/0/amount", -1),
         "fixed_z.json", "listLevel[0].ballConfigs[0].amount", "must not be negative, found -1"},
        {"misspelt member", SetMember("game.json", "/maxBallScal", 1), "game.json", "maxBallScal",
         "unknown member"},
        {"unknown layer", SetMember("game.json", "/layerTube", json::array({"Tubes"})), "game.json",
         "layerTube[0]", "unknown layer \"Tubes\""},
        {"empty template name", SetMember("game.json", "/levelTest/levelPrefab", ""), "game.json",
         "levelTest.levelPrefab", "expected the name of a template, found \"\""},
        {"null template", SetMember("game.json", "/ballEffectConfig/explodeEffect", nullptr), "game.json",
         "ballEffectConfig.explodeEffect", "expected the name of a template, found null"},
        {"a material short", RemoveMember("game.json", "/sizeBallConfig/pakageBalls/0/listMaterial/3"),
         "game.json", "sizeBallConfig.pakageBalls[0].listMaterial",
         "needs one entry per ball size (XL, L, M, S), found 3"},
        {"shop id off its position", SetMember("shop.json", "/themes/1/id", 5), "shop.json", "themes[1].id",
         "must equal the item's position 1, found 5"},
        {"short difficulty table",
         SetMember("levels.json", "/dataConvertLevel/listParams", json::parse(R"([{"Old_Level": 1}])")),
         "levels.json", "dataConvertLevel.listParams", "needs at least 118 entries, found 1"},
        {"empty main list", SetMember("levels.json", "/levelBonusDonut/listLevel", json::array()),
         "levels.json", "levelBonusDonut.listLevel",
         "is empty; the level lookup needs at least one main level"},
        {"unknown ball size", SetMember("game.json", "/bossLevelConfig/listDropBallConfig/1/ballSize", "XXL"),
         "game.json", "bossLevelConfig.listDropBallConfig[1].ballSize",
         "unknown value \"XXL\" (expected one of XL, L, M, S)"},
        {"upside-down range", SetMember("game.json", "/bossLevelConfig/lineDownSpeed/maxValue", 0.05),
         "game.json", "bossLevelConfig.lineDownSpeed.maxValue", "must not be below minValue 0.1, found 0.05"},
        {"stage ending before it begins", SetMember("game.json", "/dataAge/stageAge/0/levelEvolve", 0),
         "game.json", "dataAge.stageAge[0].levelEvolve", "must not come before levelBegin 1, found 0"},
        {"unknown physics preset", SetMember("game.json", "/physicsSolver", "soft"), "game.json",
         "physicsSolver", "unknown physics preset \"soft\" (\"resting\" or \"default\")"},
        {"physics solver as a number", SetMember("game.json", "/physicsSolver", 4), "game.json",
         "physicsSolver", "expected a physics preset name or an object of solver values, found 4"},
        {"too many substeps", SetMember("game.json", "/physicsSolver", SolverValues(9, 15)), "game.json",
         "physicsSolver.substeps", "must lie between 1 and 8, found 9"},
        {"no solver iterations", SetMember("game.json", "/physicsSolver", SolverValues(4, 0)), "game.json",
         "physicsSolver.iterations", "must lie between 1 and 100, found 0"},
        {"a solver value short", SetMember("game.json", "/physicsSolver", SolverValuesWithout("warmStart")),
         "game.json", "physicsSolver.warmStart", "is missing"},
        {"nested a million deep",
         [](const fs::path& d) {
             // The brackets balance, so the text is well formed and only the depth limit can
             // refuse it. The error must come from that limit of 100, long before a million levels
             // are entered.
             WriteText(d / "game.json", std::string(1000000, '[') + std::string(1000000, ']'));
         },
         "game.json", "", "is not valid JSON: JSON nested deeper than 100 levels at line 1"},
        {"a number no double holds",
         [](const fs::path& d) { WriteText(d / "levels.json", R"({"levelNormal": 1e400})"); }, "levels.json",
         "", "is not valid JSON: number overflow parsing '1e400'"},
        {"a huge wrong value is quoted short",
         SetMember("game.json", "/maxBallScale", std::string(4000000, 'x')), "game.json", "maxBallScale",
         "expected a number, found \"xxxx"},
        {"no shape set", SetMember("game.json", "/sizeBallConfig/pakageBalls", json::array()), "game.json",
         "sizeBallConfig.pakageBalls", "is empty"},
        {"a level of nothing but zeros", SetMember("fixed_z.json", "/listLevel/0/ballConfigs/0/amount", 0),
         "fixed_z.json", "listLevel[0].ballConfigs", "every amount is 0"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own copy of the fixtures, so faults do not add up and an error can
        // come only from this case's edit.
        plumbix::test::TempDir dir;
        fs::copy(FIXTURES, dir.Path(), fs::copy_options::recursive);
        c.edit(dir.Path());
        ConfigLoad<GameConfig> load = ConfigLoader(dir.Path()).Load<GameConfig>("game.json");
        // Fatal, because the checks below dereference load.error, which is there only after a
        // failed load.
        ASSERT_FALSE(load);
        EXPECT_EQ(load.record, nullptr) << "nothing half-loaded is handed out";
        EXPECT_EQ(load.error->file(), c.file);
        EXPECT_EQ(load.error->member(), c.member);
        // rfind with position 0 can match only at the start, so this tests a prefix; the rest of
        // the text, such as the system's wording, is left open. A mismatch prints the whole
        // problem.
        EXPECT_EQ(load.error->problem().rfind(c.problem, 0), 0u) << load.error->problem();
        // Aimed at the case that puts 4,000,000 characters into maxBallScale: quoted in full, the
        // value would swamp the message.
        EXPECT_LT(std::string(load.error->what()).size(), 1000u) << "a message, not a copy of the value";
    }
}

// The physics solver is named by preset or given value by value; either form is written back
// as it was read, so a saved configuration keeps the solver its levels were fitted under.
TEST(ConfigLoaderTest, ThePhysicsSolverIsAPresetNameOrItsValues) {
    // The same numbers as SolverValues(4, 20), given by position, so their order has to follow the
    // members of SolverSettings.
    const engine::SolverSettings tuned{4, 20, 0.25f, 0.5f, true, false};
    struct Case {
        const char* what;
        json value;
        engine::SolverSettings expected;
    };
    const Case kCases[] = {
        {"resting preset", "resting", engine::SolverSettings::Resting()},
        {"default preset", "default", engine::SolverSettings{}},
        {"values", SolverValues(4, 20), tuned},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        plumbix::test::TempDir dir;
        fs::copy(FIXTURES, dir.Path(), fs::copy_options::recursive);
        // SetMember only builds the edit; the second pair of parentheses runs it on the copied
        // folder.
        SetMember("game.json", "/physicsSolver", c.value)(dir.Path());
        ConfigLoad<GameConfig> load = ConfigLoader(dir.Path()).Load<GameConfig>("game.json");
        ASSERT_TRUE(load) << load.error->what();
        EXPECT_EQ(load.record->physicsSolver, c.expected);
        // Reads the member back as JSON through the record's field table. A preset must come back
        // as its name, not spelt out as values, and values must come back as the same object.
        EXPECT_EQ(GameConfig::Fields().Get(*load.record, "physicsSolver"), c.value);
    }
}

TEST(ConfigLoaderTest, NamesAreCheckedAgainstTheTemplateLibraryWhenGiven) {
    AssetNames names;
    // "Level 2" is left out on purpose while the other templates are listed, so the error can be
    // compared as one exact string: file, member path and problem, joined by colons.
    names.Add("template", "Level 1");
    for (const char* t :
         {"Ball XL", "Ball L", "Ball M", "Ball S", "Explode Effect", "Bubble Effect", "Ball Check Range"})
        names.Add("template", t);
    ConfigLoad<GameConfig> load = ConfigLoader(FIXTURES, &names).Load<GameConfig>("game.json");
    ASSERT_FALSE(load);
    EXPECT_STREQ(load.error->what(),
                 "levels.json: levelNormal.listLevel[0].levelPrefab: unknown template \"Level 2\"");
    names.Add("template", "Level 2");
    EXPECT_TRUE(ConfigLoader(FIXTURES, &names).Load<GameConfig>("game.json"))
        << "materials are not listed: not checked";
}

TEST(ConfigLoaderTest, TheFixedDepthFilterSavesItsFileOnlyInTheAuthoringEnvironment) {
    plumbix::test::TempDir dir;
    fs::copy(FIXTURES, dir.Path(), fs::copy_options::recursive);
    const ConfigLoader loader(dir.Path());
    // Compares parsed and dumped JSON, so only a change of content would show, not one of layout.
    const std::string before = ReadJson(dir / "fixed_z.json").dump();

    ConfigLoad<GameConfig> load = loader.Load<GameConfig>("game.json");
    ASSERT_TRUE(load);
    EXPECT_EQ(LevelDatabaseTools::FilterLevelGenerateFixZ(*load.record, load.links, loader), std::nullopt);
    // The filter works on the record in memory even when it does not save. The fixture has at
    // least three generated levels, as an edit above reaches index 2, so two left means that
    // something was dropped.
    EXPECT_EQ(load.record->levelDatabase.levelFixedZ.listLevelGenerate.size(), 2u)
        << "8 XL (192) is too light";
    EXPECT_EQ(ReadJson(dir / "fixed_z.json").dump(), before) << "not saved on a device";

    // Set only around the second filter run. The configuration is loaded again first, because the
    // record from the first run is already filtered in memory and would leave nothing to drop.
    engine::Settings::Set("app.authoring", "true");
    load = loader.Load<GameConfig>("game.json");
    EXPECT_EQ(LevelDatabaseTools::FilterLevelGenerateFixZ(*load.record, load.links, loader), std::nullopt);
    engine::Settings::Erase("app.authoring");
    ConfigLoad<GameConfig> reloaded = loader.Load<GameConfig>("game.json");
    ASSERT_TRUE(reloaded) << reloaded.error->what();
    // Read from disk this time: the file was unchanged after the first run, so two entries here
    // show that the second run saved it.
    EXPECT_EQ(reloaded.record->levelDatabase.levelFixedZ.listLevelGenerate.size(), 2u);
    EXPECT_EQ(ReadJson(dir / "levels.json")["levelFixedZ"], "fixed_z.json")
        << "the parent still links the file";

    // With no generated levels at all the filter returns an error instead of a result. Its member
    // path starts at the whole configuration, with levelDatabase in front, whereas load errors
    // count from the root of the linked file.
    load.record->levelDatabase.levelFixedZ.listLevelGenerate.clear();
    const auto error = LevelDatabaseTools::FilterLevelGenerateFixZ(*load.record, load.links, loader);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->member(), "levelDatabase.levelFixedZ.listLevelGenerate");
}

}  // namespace
