/*
 * Holds the scenario page and the script runner to each other: a command name the runner reports
 * needs a table row in the page, and a fenced scenario example has to parse and validate, without
 * being run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/ScenarioRunner.h"
#include "e2e/MarkdownBlocks.h"

namespace {

std::string ReadDocs() {
    std::ifstream file(std::string(PLUMBIX_SOURCE_DIR) + "/docs/scenarios.md");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

// The game-side run of every example is an end-to-end test; here: the page and the runner agree.
TEST(ScenarioDocs, EveryCommandHasItsRowAndEveryExampleIsWellFormed) {
    const std::string docs = ReadDocs();
    ASSERT_FALSE(docs.empty());
    for (const std::string& name : app::ScenarioRunner::CommandNames()) {
        // The code quote is left open after the name, so a row that goes on with arguments still
        // matches.
        EXPECT_NE(docs.find("| `" + name), std::string::npos) << "no row for " << name;
    }
    const std::vector<std::string> examples = test::FencedBlocks(docs, "scenario");
    EXPECT_GE(examples.size(), 4u);
    for (const std::string& example : examples) {
        SCOPED_TRACE(example);
        EXPECT_NO_THROW(app::ScenarioRunner::Validate(app::ParseScript(example)));
    }
}
