/*
 * Checks the layers that read scenario text and JSON without a game. ParseScript cuts text into
 * numbered lines of words, Validate checks commands and arguments before a run, and FindPath and
 * Compare look up and test values in a JSON state. Three of the tests walk tables of cases and
 * trace the input, so that a failure names its row.
 */
#include <gtest/gtest.h>

#include "app/JsonPath.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"

using app::ScriptError;

TEST(ScenarioScript, SplitsLinesSkipsCommentsAndKeepsQuotedWords) {
    const auto lines =
        app::ParseScript("# setup\n\n  wait 1.5\r\ncheat \"Add Gold\" 300\n   # indented comment\nkey space");
    // Six lines of text leave three commands, numbered 3, 4 and 6, because skipped lines are
    // counted too. The carriage return after 1.5 is dropped.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].number, 3);
    EXPECT_EQ(lines[0].command, "wait");
    EXPECT_EQ(lines[0].args, std::vector<std::string>{"1.5"});
    EXPECT_EQ(lines[1].number, 4);
    // The quotes stay in the word, so quoted text can still be told from a bare word or a number.
    EXPECT_EQ(lines[1].args, (std::vector<std::string>{"\"Add Gold\"", "300"}));
    EXPECT_EQ(lines[2].number, 6);
}

TEST(ScenarioScript, UnterminatedQuoteNamesItsLine) {
    try {
        app::ParseScript("wait 1\nclick \"btn\\\"Next\n");
        FAIL() << "no error";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line, 2);
    }
}

TEST(ScenarioScript, ValidationRejectsBadLinesBeforeAnythingRuns) {
    struct Case {
        std::string text;
        const char* message;  // part of the error
    };
    const Case kCases[] = {
        {"wiat 1", "unknown command 'wiat'"},
        {"wait 1e18", "expected seconds (a number from 0 to 3600), got '1e18'"},
        {"hold 0 1e5", "expected seconds (a number from 0 to 3600)"},
        {"key spacebarr", "unknown key 'spacebarr'"},
        {"set Game.gold " + std::string(1000000, '['), "JSON nested deeper than 100 levels"},
        {"expect Game.gold == " + std::string(1000000, '{'), "JSON nested deeper than 100 levels"},
        {"wait", "takes 1 argument(s), got 0"},
        {"wait -1", "expected seconds"},
        {"wait soon", "expected seconds"},
        {"press 1.5", "expected an index"},
        {"hold 0", "takes 2 argument(s)"},
        {"expect Game.gold ~ 3", "expected one of"},
        {"expect-event game_over level ==", "takes 1 or 4 argument(s), got 3"},
        {"expect-event-count game_over >= many", "expected an index"},
        {"dump a b", "takes 0 or 1"},
        {"cheat", "takes 1 or more"},
        {"quit now", "takes 0 argument(s)"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const auto lines = app::ParseScript(std::string("wait 1\n# ok so far\n") + c.text);
        try {
            app::ScenarioRunner::Validate(lines);
            ADD_FAILURE() << "accepted";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line, 3);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_LT(std::string(e.what()).size(), 300u) << "the value is quoted short";
        }
    }
}

TEST(JsonPath, FindsMembersAndIndexes) {
    // Brace lists of string-and-value pairs become objects; the list of buttons does not have that
    // form and becomes an array, so its items are addressed by index.
    const nlohmann::json state = {{"Game", {{"undoCount", 3}}},
                                  {"buttons", {{{"ballCount", 7}}, {{"ballCount", 2}}}}};
    struct Case {
        const char* path;
        nlohmann::json expected;  // null: not found
    };
    // A path finds nothing where an index is past the end, negative or not a number, where a
    // member is absent, or where it tries to step into a number.
    const Case kCases[] = {
        {"Game.undoCount", 3},   {"buttons.1.ballCount", 2},       {"buttons.2.ballCount", nullptr},
        {"buttons.x", nullptr},  {"Game.undoCount.more", nullptr}, {"Nothing", nullptr},
        {"buttons.-1", nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.path);
        const nlohmann::json* found = app::FindPath(state, c.path);
        if (c.expected.is_null()) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(*found, c.expected);
        }
    }
}

TEST(JsonPath, ComparesNumbersTextAndFlags) {
    using app::CompareOp;
    struct Case {
        nlohmann::json actual;
        const char* op;
        const char* literal;
        bool expected;
    };
    // Stored in JSON, 0.2f widens to a double of about 0.200000003, so comparing it with 0.2 as
    // plain doubles would fail the first case.
    const Case kCases[] = {
        {0.2f, "==", "0.2", true},  // a float field equals its decimal literal
        {3, "==", "3.0", true},        {3, "!=", "4", true},          {3, "<", "3", false},
        {3, "<=", "3", true},          {-1.5, ">", "-2", true},       {"Play", "==", "\"Play\"", true},
        {"Play", "==", "Play", true},                             // a bare word is text
        {true, "==", "true", true},    {true, "==", "1", false},  // a flag is not a number
        {"abc", "<", "\"abd\"", true}, {nullptr, "==", "null", true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.actual.dump() + " " + c.op + " " + c.literal);
        std::string error;
        const auto result =
            app::Compare(c.actual, *app::ParseCompareOp(c.op), app::ParseValue(c.literal), &error);
        ASSERT_TRUE(result.has_value()) << error;
        EXPECT_EQ(*result, c.expected);
    }
    std::string error;
    // Flags can be equal or unequal but have no order: asking for one gives an error and no
    // result, which is not the same as false.
    EXPECT_FALSE(app::Compare(true, CompareOp::Less, 3, &error).has_value());
    EXPECT_NE(error.find("cannot order"), std::string::npos);
}
