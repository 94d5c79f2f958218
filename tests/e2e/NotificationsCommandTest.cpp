// `plumbix notifications` lists what the game scheduled when the player left.
#include <gtest/gtest.h>

#include <sstream>

#include "Plumbix.h"

namespace {

// Counts matching lines, not occurrences: a line holding `part` twice adds one, and an empty
// `text` gives 0.
int CountLines(const std::string& text, const std::string& part) {
    std::istringstream in(text);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
}

TEST(NotificationsCommand, ListsTheFiveRemindersAPauseScheduled) {
    test::TempDir dir;
    const std::string data = (dir / "data").string();
    // Listing before any game run gives the baseline of 0, so the 5 found later must come from the
    // paused run below. `data` is only a path here; the test does not create it.
    const test::RunResult none = test::Run(PLUMBIX_EXE, {"notifications", "--data-dir", data});
    ASSERT_EQ(none.exitCode, 0) << none.err;
    EXPECT_NE(none.out.find("notifications.json: 0"), std::string::npos) << none.out;

    test::WriteText(dir / "pause.txt", "wait 1\npause\n");
    const test::RunResult run =
        test::RunPlumbix({"--headless", "--script", (dir / "pause.txt").string(), "--data-dir", data});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const test::RunResult listed = test::Run(PLUMBIX_EXE, {"notifications", "--data-dir", data});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_NE(listed.out.find("notifications.json: 5"), std::string::npos) << listed.out;
    // The header match is a substring and would also accept 50; counting the entry lines pins the
    // number to exactly five.
    EXPECT_EQ(CountLines(listed.out, "[notification_channel] Plumbix: "), 5) << listed.out;
}

TEST(NotificationsCommand, TheDeveloperMenusTestNotificationIsAddedToTheFive) {
    test::TempDir dir;
    const std::string data = (dir / "data").string();
    // Both commands run in one session on one data dir, so the expected 6 is the pause's five plus
    // the one the cheat sends.
    test::WriteText(dir / "test.txt", "wait 1\ncheat \"Send Test Notification\" 30\npause\n");
    const test::RunResult run =
        test::RunPlumbix({"--headless", "--script", (dir / "test.txt").string(), "--data-dir", data});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const test::RunResult listed = test::Run(PLUMBIX_EXE, {"notifications", "--data-dir", data});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_NE(listed.out.find("notifications.json: 6"), std::string::npos) << listed.out;
}

}  // namespace
