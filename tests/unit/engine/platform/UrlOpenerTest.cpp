/*
 * Checks which URLs UrlOpener accepts and how it runs the configured opener program. Headless mode
 * records accepted URLs without starting a process; the other tests switch it off and name an
 * opener in the settings, one a generated script that writes down its arguments. The settings and
 * the list of opened URLs are shared through static calls, so the fixture resets them around each
 * test.
 */
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "unit/engine/platform/TempDir.h"

namespace engine {
namespace {

class UrlOpenerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        UrlOpener::ClearOpened();
        Settings::Set("app.headless", "true");
    }
    void TearDown() override {
        Settings::Erase("app.headless");
        Settings::Erase("url.opener");
        UrlOpener::ClearOpened();
    }
};

/// Children of this process that have ended and were not waited for.
int ZombieChildren() {
    int zombies = 0;
    for (const auto& e : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(e.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // The command name stands in parentheses and may itself hold spaces or ')', so the fields
        // are counted from the last ')'. In "7 (a) b) Z 3" the text after it starts with state Z
        // and parent 3.
        std::istringstream rest(line.substr(line.rfind(')') + 2));
        char state = 0;
        int ppid = 0;
        rest >> state >> ppid;
        if (ppid == getpid() && state == 'Z') ++zombies;
    }
    return zombies;
}

// Polls every 5 ms and gives up after 20 seconds, so a condition that never holds fails the test
// instead of hanging it.
template <typename F>
bool WaitFor(F done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST_F(UrlOpenerTest, HeadlessRecordsAcceptedUrlsOnly) {
    const std::pair<std::string, bool> kCases[] = {
        {"market://details?id=com.plumbix.game", true},
        {"mailto:support@example.org?subject=Plumbix%20help", true},
        {"https://example.org/a b", true},  // spaces are fine: no shell reads it
        {"", false},
        {"-e", false},  // would be read as an option
        {"--help", false},
        {"details?id=x", false},       // no scheme: the opener would treat it as a file
        {"https://x\n--help", false},  // control characters
        {"1http://x", false},
    };
    std::vector<std::string> expected;
    for (const auto& [url, accepted] : kCases) {
        SCOPED_TRACE(url);
        EXPECT_EQ(UrlOpener::Open(url), accepted);
        if (accepted) expected.push_back(url);
    }
    EXPECT_EQ(UrlOpener::Opened(), expected);
    EXPECT_EQ(UrlOpener::RunningOpeners(), 0u);
}

TEST_F(UrlOpenerTest, StartsTheOpenerWithTheUrlAsItsOnlyArgumentAndReapsIt) {
    plumbix::test::TempDir dir;
    const auto script = dir / "opener.sh", out = dir / "args.txt";
    {
        // The script writes to a .tmp file and renames it at the end, so once args.txt exists it
        // is complete. The block closes the stream before the script is run.
        std::ofstream s(script);
        s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << out.string() << ".tmp'\nmv '" << out.string()
          << ".tmp' '" << out.string() << "'\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    Settings::Set("app.headless", "false");
    Settings::Set("url.opener", script.string());

    // The quote, the semicolon and $(id) would mean something to a shell. If one parsed the URL,
    // touch could create "pwned" or the argument would arrive changed.
    const std::string url = "https://example.org/?q='; touch " + (dir / "pwned").string() + "; echo '$(id)";
    ASSERT_TRUE(UrlOpener::Open(url));
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(out); }));
    std::ifstream in(out);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    // The script may still be running just after its mv, so both conditions are waited for: no
    // opener counted as running, and no ended child left unreaped.
    EXPECT_TRUE(WaitFor([] { return UrlOpener::RunningOpeners() == 0 && ZombieChildren() == 0; }));
}

TEST_F(UrlOpenerTest, AMissingOpenerIsReportedNotFatal) {
    Settings::Set("app.headless", "false");
    Settings::Set("url.opener", "/nonexistent/plumbix-opener");
    Log::Capture capture;
    EXPECT_FALSE(UrlOpener::Open("https://example.org"));
    EXPECT_TRUE(capture.Contains("cannot start /nonexistent/plumbix-opener"));
    EXPECT_EQ(UrlOpener::RunningOpeners(), 0u);
}

}  // namespace
}  // namespace engine
