/*
 * Pins down the text of the level export, a header and one line per level with the amounts of four
 * ball sizes and the tube, and shows that writing to an existing file appends to it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "devtools/generator/ExportLevel.h"
#include "unit/engine/platform/TempDir.h"

namespace {

LevelConfig Level(const char* tube, std::vector<std::pair<const char*, int>> balls) {
    LevelConfig level;
    level.levelPrefab.name = tube;
    // The pairs read name first, the configuration takes the amount first.
    for (auto [name, amount] : balls) level.ballConfigs.push_back({amount, TemplateRef{name}});
    return level;
}

TEST(ExportLevelTest, OneLinePerLevelUnderTheHeader) {
    ExportLevel e;
    e.levels = {Level("Level 12", {{"Ball S", 3}, {"Ball XL", 2}}),
                // the later of two configurations of one template wins; other templates are not written
                Level("Level 3", {{"Ball M", 4}, {"Ball M", 6}, {"Animal Bear", 9}, {"Ball L", 1}}),
                Level("Tube Level 1 Level 2", {})};
    e.indexStart = 1;
    // The first column counts up from indexStart. "Ball M" gives 6, not 4 + 6, and the tube column
    // drops the word "Level", so "Tube Level 1 Level 2" becomes "Tube 1 2".
    EXPECT_EQ(e.Text(), "Level;S;M;L;XL;Tube\n1;3;0;0;2;12\n2;0;6;1;0;3\n3;0;0;0;0;Tube 1 2\n");
}

TEST(ExportLevelTest, ExportingTwiceAppendsTheHeaderTwice) {
    plumbix::test::TempDir dir;
    ExportLevel e;
    e.levels = {Level("Level 12", {{"Ball S", 3}, {"Ball XL", 2}})};
    const auto file = dir / "Level.txt";
    EXPECT_EQ(e.Export(file), "");
    EXPECT_EQ(e.Export(file), "");
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    EXPECT_EQ(text.str(), "Level;S;M;L;XL;Tube\n1;3;0;0;2;12\nLevel;S;M;L;XL;Tube\n1;3;0;0;2;12\n");
    EXPECT_NE(e.Export(dir / "missing" / "Level.txt"), "") << "a folder that is not there is an error";
}

}  // namespace
