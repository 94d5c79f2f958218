/*
 * Holds docs/scenarios.md against the code it describes, by reading the page from the source tree
 * and searching its text. One test takes the runner's command names and expects a table row for
 * each, then parses and validates the page's scenario examples without running them. The other
 * builds a state dump from a live session and compares its level keys with those in the page's
 * table.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "MiniGame.h"
#include "app/LiveSession.h"
#include "app/ScenarioRunner.h"
#include "app/StateDump.h"
#include "e2e/MarkdownBlocks.h"

namespace {

std::string ReadDocs() {
    std::ifstream file(std::string(PLUMBIX_SOURCE_DIR) + "/docs/scenarios.md");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The keys of the table that follows `heading` on the page ("| `key` | ..." rows).
std::set<std::string> TableKeys(const std::string& docs, const std::string& heading) {
    std::set<std::string> keys;
    // A heading that is not on the page would make substr throw, so the caller checks for it
    // first.
    std::istringstream lines(docs.substr(docs.find(heading)));
    std::string line;
    bool inTable = false;
    while (std::getline(lines, line)) {
        if (line.rfind("| `", 0) == 0) {
            inTable = true;
            // In a row starting "| `balls` |" the key begins at index 3 and the closing backtick
            // is at 8, so 5 characters are taken.
            keys.insert(line.substr(3, line.find('`', 3) - 3));
        } else if (inTable && line.rfind("|", 0) != 0) {
            break;
        }
    }
    return keys;
}

}  // namespace

// The game-side run of every example is an end-to-end test; here: the page and the runner agree.
TEST(ScenarioDocs, EveryCommandHasItsRowAndEveryExampleIsWellFormed) {
    const std::string docs = ReadDocs();
    ASSERT_FALSE(docs.empty());
    for (const std::string& name : app::ScenarioRunner::CommandNames()) {
        EXPECT_NE(docs.find("| `" + name), std::string::npos) << "no row for " << name;
    }
    const std::vector<std::string> examples = test::FencedBlocks(docs, "scenario");
    EXPECT_GE(examples.size(), 4u);
    for (const std::string& example : examples) {
        SCOPED_TRACE(example);
        EXPECT_NO_THROW(app::ScenarioRunner::Validate(app::ParseScript(example)));
    }
}

TEST(ScenarioDocs, TheLevelTableListsExactlyTheKeysTheDumpWrites) {
    const std::string docs = ReadDocs();
    ASSERT_NE(docs.find("`level`:"), std::string::npos);
    const std::set<std::string> documented = TableKeys(docs, "`level`:");
    test::MiniGame game;
    game.host.Frame();
    app::LiveSession session(game.host);
    const nlohmann::json state = app::BuildState(session);
    std::set<std::string> dumped;
    for (const auto& [key, value] : state["level"].items()) dumped.insert(key);
    EXPECT_EQ(documented, dumped);
}
