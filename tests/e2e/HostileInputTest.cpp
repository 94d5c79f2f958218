// The command line and the data dir as someone hostile or careless gives them: every bad
// input is refused before the game starts, with one message naming it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Plumbix.h"

namespace {

TEST(HostileInput, BadCommandLinesAreRefusedWithOneClearMessage) {
    test::TempDir dir;
    const std::string data = (dir / "data").string();
    struct Case {
        std::vector<std::string> args;
        const char* message;  // part of stderr
    };
    // 2147483647 is the largest 32-bit int, so it parses but leaves no room for a next level. The
    // two misspelt settings differ: ads.fil has a known group and an unknown field, while in
    // sevrices the group itself is unknown. /dev/zero never reaches an end, so the size limit has
    // to apply during the read.
    const Case kCases[] = {
        {{"--headless", "--autoplay", "1", "--level", "2147483647"}, "--level"},
        {{"--screenshot", (dir / "s.png").string(), "--after", "1e9"}, "--after"},
        {{"--headless", "--autoplay", "1", "--config", "ads.fill=banana"},
         "\"banana\" is not a number from 0 to 1"},
        {{"--headless", "--autoplay", "1", "--config", "ads.fil=0.5"}, "no field \"fil\""},
        {{"--headless", "--autoplay", "1", "--config", "http.timeout=-3"},
         "http.timeout: \"-3\" is not a number above 0"},
        {{"--headless", "--autoplay", "1", "--config", "sevrices.timeServerHost=x"},
         "unknown setting \"sevrices.timeServerHost\""},
        {{"--headless", "--autoplay", "1", "--data-dir", ""}, "--data-dir needs a folder"},
        {{"--headless", "--script", "/dev/zero"}, "/dev/zero: the scenario is larger than 4 MiB"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.args.back());
        std::vector<std::string> args = c.args;
        // Gives the case a temporary data dir so that no run can touch the player's real one. The
        // case that passes an empty --data-dir is left alone, as that value is what it tests.
        if (std::find(args.begin(), args.end(), "--data-dir") == args.end()) {
            args.push_back("--data-dir");
            args.push_back(data);
        }
        const test::RunResult r = test::RunPlumbix(args);
        EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("level "), std::string::npos) << "nothing was played";
    }
}

TEST(HostileInput, ADataDirSomeoneElseCouldHavePlantedIsRefused) {
    test::TempDir dir;
    std::filesystem::create_directory(dir / "real");
    std::filesystem::create_directory_symlink(dir / "real", dir / "link");
    std::filesystem::create_directory(dir / "theirs");
    // The outcome is remembered because an ordinary user may not give a folder away; it would then
    // still belong to the tester, and there would be nothing to refuse.
    const bool canGiveAway = ::chown((dir / "theirs").c_str(), 65534, 65534) == 0;  // as root: nobody's
    struct Case {
        const char* name;
        const char* message;
    };
    const Case kCases[] = {
        {"link", "is a symbolic link; refusing it"},
        {"theirs", "belongs to another user (uid 65534); refusing it"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "theirs" && !canGiveAway) continue;  // needs root to make
        const test::RunResult r =
            test::RunPlumbix({"--headless", "--autoplay", "1", "--data-dir", (dir / c.name).string()});
        EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // Looks at the link's target, since a write through the link would land there and not show in
    // the link itself.
    EXPECT_TRUE(std::filesystem::is_empty(dir / "real")) << "nothing written through the link";
}

// With neither HOME nor XDG_DATA_HOME the game keeps its data in the temporary folder, where
// anyone can plant links under the names it writes.
TEST(HostileInput, TheDefaultDataDirIsPrivateAndFollowsNoPlantedLink) {
    test::TempDir dir;
    const std::filesystem::path victim = dir / "victim.txt";
    test::WriteText(victim, "keep me\n");
    const std::filesystem::path data = dir / "plumbix";
    std::filesystem::create_directory(data);
    // Owner-only access, the same mode the fresh folder must have below, leaves the planted links
    // as the only thing wrong with this one.
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);
    // Covers temporary names as well as final ones, because a file written first as .tmp and then
    // renamed could be caught at either step. All links lead to one victim, so a single comparison
    // covers them.
    for (const char* name :
         {"advertising-id.tmp", "advertising-id", "notifications.json.tmp", "analytics-firebase.jsonl"})
        std::filesystem::create_symlink(victim, data / name);

    // Drops both variables from the child's environment and points TMPDIR at the test's folder, so
    // the default data dir becomes the plumbix folder prepared above.
    const test::RunResult r = test::RunPlumbix({"--headless", "--autoplay", "1"}, {"HOME", "XDG_DATA_HOME"},
                                               {"TMPDIR=" + dir.path.string()});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(test::ReadText(victim), "keep me\n");
    EXPECT_TRUE(std::filesystem::exists(data / "prefs.sqlite3")) << "the run used the temporary folder";

    // A fresh default dir is made private to the player.
    std::filesystem::remove_all(data);
    // The same launch again, but the folder is gone, so this time the game has to create it and
    // choose its mode.
    const test::RunResult fresh = test::RunPlumbix(
        {"--headless", "--autoplay", "1"}, {"HOME", "XDG_DATA_HOME"}, {"TMPDIR=" + dir.path.string()});
    ASSERT_EQ(fresh.exitCode, 0) << fresh.out << fresh.err;
    struct stat st {};
    ASSERT_EQ(::stat(data.c_str(), &st), 0);
    // The mask removes the file type bits: a directory's mode of 040700 becomes 0700, which gives
    // group and others nothing.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

}  // namespace
