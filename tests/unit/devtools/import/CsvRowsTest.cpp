/*
 * Checks the CSV parser through tables of input text and expected result: the cells it splits, the
 * source line each row starts on, and the error for broken quoting. Parse yields an optional-like
 * result that is empty on failure, with the reason written to the caller's string.
 */
#include <gtest/gtest.h>

#include "devtools/import/CsvRows.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(CsvRowsTest, SplitsAsRfc4180Quotes) {
    struct Case {
        const char* text;
        Rows rows;
    };
    const Case kCases[] = {
        {"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},                     // plain, final line end
        {"a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},                     // CRLF, no final line end
        {"\"x, y\",\"say \"\"hi\"\"\"\n", {{"x, y", "say \"hi\""}}},  // commas and doubled quotes
        {"\"two\nlines\",z\n", {{"two\nlines", "z"}}},                // a line break inside quotes
        {"a,,\n", {{"a", "", ""}}},                                   // empty fields kept
        {"\n", {{""}}},                                               // a blank row
        {"\xEF\xBB\xBFOld_Level\n3\n", {{"Old_Level"}, {"3"}}},       // byte-order mark skipped
        {"\"\"\n", {{""}}},                                           // an empty quoted field
    };
    // The rows are compared whole, so an extra trailing row or a lost empty field fails the case.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto csv = CsvRows::Parse(c.text, &error);
        ASSERT_TRUE(csv) << error;
        EXPECT_EQ(csv->rows, c.rows);
    }
}

TEST(CsvRowsTest, RowsKnowTheLineTheyStartOn) {
    const auto csv = CsvRows::Parse("h\n\"a\nb\"\nc\n", nullptr);
    ASSERT_TRUE(csv);
    EXPECT_EQ(csv->lines, (std::vector<int>{1, 2, 4}));
}

TEST(CsvRowsTest, BrokenQuotingNamesTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case kCases[] = {
        {"a\n\"open,b\n", "line 2: a quoted field is never closed"},
        {"a\nx\"y\n", "line 2: a quote inside an unquoted field"},
        {"\"a\"b\n", "line 1: text after a closing quote"},
    };
    for (const Case& c : kCases) {
        std::string error;
        EXPECT_FALSE(CsvRows::Parse(c.text, &error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
