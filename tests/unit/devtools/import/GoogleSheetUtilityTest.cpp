/*
 * Checks how parsed CSV rows become typed records: headers are matched to field names, cells are
 * converted by field type, and the outcome comes back as a SheetImport with an error or a change
 * count. Most tests go through the Csv helper and import into a list of Row, a small record made
 * for the purpose. The last test runs the difficulty table's importer, which adds its own limits
 * on the number of entries and the level values.
 */
#include <gtest/gtest.h>

#include "devtools/import/DifficultyImport.h"
#include "devtools/import/GoogleSheetUtility.h"
#include "util/RecordFields.h"

namespace {

struct Row {
    int Old_Level = 1;
    bool isBoss = false;
    float weight = 0.f;
    std::string note;
    PX_RECORD_FIELDS(Row, PX_FIELD(Old_Level) PX_FIELD(isBoss) PX_FIELD(weight) PX_FIELD(note))
};

// A parse failure is recorded as a test failure and an empty sheet is returned, so the caller
// never dereferences a missing result.
CsvRows Csv(const char* text) {
    std::string error;
    auto csv = CsvRows::Parse(text, &error);
    EXPECT_TRUE(csv) << error;
    return csv ? *csv : CsvRows{};
}

std::vector<int> Levels(const std::vector<Row>& rows) {
    std::vector<int> out;
    for (const Row& r : rows) out.push_back(r.Old_Level);
    return out;
}

TEST(GoogleSheetUtilityTest, RowsEndAtTheFirstBlankOne) {
    std::vector<Row> list;
    // The blank line after 7 ends the data, so 30 is never imported.
    const SheetImport done = GoogleSheetUtility::ParseCSVToAsset(Csv("Old_Level\n12\n7\n\n30\n"), list, "T");
    ASSERT_TRUE(done.ok()) << done.error;
    EXPECT_EQ(Levels(list), (std::vector<int>{12, 7}));
}

// An unmatched column is skipped and does not keep a row from being blank.
TEST(GoogleSheetUtilityTest, AColumnNoFieldHasIsSkipped) {
    std::vector<Row> list;
    // Row "first,4" is taken. Row "second," has nothing in Old_Level, the one matched column, so
    // it counts as blank and the 5 below it is not reached.
    const SheetImport done =
        GoogleSheetUtility::ParseCSVToAsset(Csv("Comment,Old_Level\nfirst,4\nsecond,\n,5\n"), list, "T");
    ASSERT_TRUE(done.ok()) << done.error;
    EXPECT_EQ(Levels(list), (std::vector<int>{4}))
        << "a row with text only in the comment is blank: it ends the sheet";
}

TEST(GoogleSheetUtilityTest, CellsConvertByTheFieldsType) {
    std::vector<Row> list;
    // Headers match loosely: the note in brackets is dropped, "Is Boss" finds isBoss and WEIGHT
    // finds weight. The second row leaves its last three cells empty, which gives false and zero
    // rather than a conversion error.
    const SheetImport done = GoogleSheetUtility::ParseCSVToAsset(
        Csv("Old_Level (note),Is Boss,WEIGHT,note\n3,false,0.25,\"a, \"\"quoted\"\" note\"\n4,,,\n"), list,
        "T");
    ASSERT_TRUE(done.ok()) << done.error;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Old_Level, 3);
    EXPECT_TRUE(list[0].isBoss) << "any text, even \"false\", is true";
    EXPECT_FLOAT_EQ(list[0].weight, 0.25f);
    EXPECT_EQ(list[0].note, "a, \"quoted\" note");
    EXPECT_FALSE(list[1].isBoss);
    EXPECT_FLOAT_EQ(list[1].weight, 0.f);
}

TEST(GoogleSheetUtilityTest, ChangeCountsAgainstTheOldList) {
    std::vector<Row> list(5);
    for (int i = 0; i < 5; ++i) list[size_t(i)].Old_Level = i + 1;
    const char* sheet = "Old_Level\n1\n2\n3\n4\n5\n6\n";
    // The list holds 1 to 5 and the sheet 1 to 6, so only the added sixth entry counts. The import
    // also updates the list, which is why the same sheet then counts 0.
    const SheetImport first = GoogleSheetUtility::ParseCSVToAsset(Csv(sheet), list, "LevelConvertDefault");
    EXPECT_EQ(first.changeCount, 1);
    EXPECT_EQ(first.logLine, "LevelConvertDefault Change Count: 1");
    const SheetImport second = GoogleSheetUtility::ParseCSVToAsset(Csv(sheet), list, "LevelConvertDefault");
    EXPECT_EQ(second.changeCount, 0);
    // Against a null JSON value both entries of the array count as changed.
    EXPECT_EQ(GoogleSheetUtility::CalculateChange(nlohmann::json::array({1, 2}), nlohmann::json()), 2);
}

TEST(GoogleSheetUtilityTest, AMalformedCellStopsTheImportAndKeepsTheList) {
    struct Case {
        const char* sheet;
        const char* error;
    };
    const Case kCases[] = {
        {"Old_Level\n3\nseven\n", "line 3, column 1 (Old_Level): not a whole number: \"seven\""},
        {"note,weight\nx,1.5\ny,1,5\nz,1e\n", "line 4, column 2 (weight): not a number: \"1e\""},
        {"Old_Level\n99999999999\n", "line 2, column 1 (Old_Level): not a whole number: \"99999999999\""},
        // Saved as Latin-1: the asset, JSON, cannot hold the byte.
        {"Old_Level,note\n3,caf\xE9\n", "line 2, column 2 (note): not UTF-8 text"},
    };
    for (const Case& c : kCases) {
        std::vector<Row> list(1);
        list[0].Old_Level = 42;
        bool called = false;
        const SheetImport done =
            GoogleSheetUtility::ParseCSVToAsset(Csv(c.sheet), list, "T", [&](bool) { called = true; });
        EXPECT_EQ(done.error, c.error);
        // The first case has a good row before the bad one, yet the list still holds just 42:
        // nothing is written until every cell has converted.
        EXPECT_EQ(Levels(list), (std::vector<int>{42}));
        EXPECT_FALSE(called);
    }
}

TEST(GoogleSheetUtilityTest, HeaderKeys) {
    const std::pair<const char*, const char*> kCases[] = {
        {"Old_Level", "old_level"},
        {"Old_Level (level played)", "old_level"},
        {" Old Level ", "oldlevel"},  // a space is not an underscore: matches nothing
        {"a(b)c(d)", "ac(d)"},        // only the first note goes
        {"()x", "()x"},               // a note needs a character
    };
    for (const auto& [header, key] : kCases) EXPECT_EQ(GoogleSheetUtility::ColumnKey(header), key) << header;
}

// The gid moves from the fragment into the query, and none is added when the address has none.
// Export links and addresses elsewhere pass through unchanged.
TEST(GoogleSheetUtilityTest, SheetAddressesBecomeTheirCsvExport) {
    const std::pair<const char*, const char*> kCases[] = {
        {"https://docs.google.com/spreadsheets/d/AbC-1_x/edit#gid=42",
         "https://docs.google.com/spreadsheets/d/AbC-1_x/export?format=csv&gid=42"},
        {"https://docs.google.com/spreadsheets/d/AbC/edit",
         "https://docs.google.com/spreadsheets/d/AbC/export?format=csv"},
        {"https://docs.google.com/spreadsheets/d/AbC/export?format=csv&gid=3",
         "https://docs.google.com/spreadsheets/d/AbC/export?format=csv&gid=3"},
        {"https://example.org/table.csv", "https://example.org/table.csv"},
    };
    for (const auto& [doc, csv] : kCases) EXPECT_EQ(GoogleSheetUtility::CsvExportUrl(doc), csv);
}

TEST(DifficultyImportTest, ATableTheGameWouldRefuseIsNotTaken) {
    LevelConvertDefault table;
    // The table starts at the minimum length, so the size check after both refusals shows that
    // neither short sheet replaced it.
    table.listParams.assign(LevelConvertDefault::MIN_ENTRIES, {});
    const SheetImport shortTable = ImportDifficulty(Csv("Old_Level\n1\n2\n"), table);
    EXPECT_NE(shortTable.error.find("needs at least 118 entries"), std::string::npos) << shortTable.error;
    const SheetImport zero = ImportDifficulty(Csv("Old_Level\n0\n"), table);
    EXPECT_NE(zero.error.find("levels start at 1"), std::string::npos) << zero.error;
    EXPECT_EQ(table.listParams.size(), LevelConvertDefault::MIN_ENTRIES);

    std::string sheet = "Old_Level\n";
    // i % 7 + 1 cycles through 1 to 7, so no level is 0. Row index 6 gives 6 % 7 + 1 = 7, the
    // value checked below.
    for (size_t i = 0; i < LevelConvertDefault::MIN_ENTRIES; ++i) sheet += std::to_string(i % 7 + 1) + "\n";
    const SheetImport full = ImportDifficulty(Csv(sheet.c_str()), table);
    ASSERT_TRUE(full.ok()) << full.error;
    EXPECT_EQ(table.listParams[6].Old_Level, 7);
}

}  // namespace
