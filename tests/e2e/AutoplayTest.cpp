/*
 * Runs the game headless in autoplay as a separate process and judges it by its exit code and the
 * text it prints. Rows are picked out with regular expressions and must match exactly once, so a
 * missing row and a repeated one both fail. The first test depends on the order of its two runs,
 * which share a data folder; the second gives each case its own.
 */
#include <gtest/gtest.h>

#include <regex>

#include "Plumbix.h"

namespace {

// Counts matches that do not overlap, not lines as such; a default-made iterator marks the end, so
// text without a match gives 0.
int CountLines(const std::string& text, const std::regex& pattern) {
    return int(
        std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

TEST(Autoplay, FiveLevelsWonAndTheNextRunContinuesAtSix) {
    test::TempDir dir;
    const std::string data = (dir / "data").string();
    const test::RunResult first = test::RunPlumbix({"--headless", "--autoplay", "5", "--data-dir", data});
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    // The table's columns are named before its first row.
    const size_t header = first.out.find("level      balls      result");
    ASSERT_NE(header, std::string::npos) << first.out;
    // A missing first row would pass here, as `npos` is larger than any position; the loop below
    // catches that.
    EXPECT_LT(header, first.out.find("level   1")) << first.out;
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        // The spaces required after the number keep level 1 from matching a level 10, and
        // `[1-9][0-9]*` rejects a row with 0 balls.
        const std::regex line("level +" + std::to_string(level) + " +balls +[1-9][0-9]* +won ");
        EXPECT_EQ(CountLines(first.out, line), 1) << first.out;
    }
    EXPECT_NE(first.out.find("5 of 5 levels ended (5 won, 0 lost, 0 unfinished)"), std::string::npos)
        << first.out;

    // The profile was saved at quit: a new process starts where the last one stopped.
    const test::RunResult second = test::RunPlumbix({"--headless", "--autoplay", "1", "--data-dir", data});
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    EXPECT_EQ(CountLines(second.out, std::regex("level +6 +balls +[1-9][0-9]* +won ")), 1) << second.out;
}

TEST(Autoplay, BossLevelsComeWithTheirFlagAndAreCountedApart) {
    test::TempDir dir;
    struct Case {
        std::vector<std::string> flags;
        const char* line;  // level 5's line ends like this
        const char* summary;
    };
    // Both cases play level 5 and differ only in the flag. The first pattern needs the line to end
    // right after `ms`, so a boss label there would fail it.
    const Case cases[] = {
        {{}, "won +[0-9.]+ s sim +[0-9]+ ms\n", "boss levels 0 won, 0 lost"},  // the shipped flags: no boss
        {{"--config", "flags.isHaveBossTimeAttack=true"},
         "won .* boss TimeAttack\n",
         "boss levels 1 won, 0 lost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summary);
        // The summary doubles as the folder name; the two differ, so the second case does not
        // start from the first one's profile.
        std::vector<std::string> args = {
            "--headless", "--autoplay", "1", "--level", "5", "--data-dir", (dir / c.summary).string()};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        const test::RunResult run = test::RunPlumbix(args);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(CountLines(run.out, std::regex(std::string("level +5 +balls +[1-9][0-9]* +") + c.line)), 1)
            << run.out;
        EXPECT_NE(run.out.find(c.summary), std::string::npos) << run.out;
    }
}

}  // namespace
