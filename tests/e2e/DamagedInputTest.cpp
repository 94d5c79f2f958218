// Damaged stores and damaged assets, as a crash, a full disk, an editor or a tamperer leaves
// them: each start says what it found, and nothing that could be kept is lost.
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "Plumbix.h"
#include "engine/platform/PreferenceStore.h"

namespace fs = std::filesystem;

namespace {

// Relative to the data dir. The checks below also spell out names built from it, such as
// prefs.sqlite3-wal and prefs.sqlite3.damaged-, so a change here has to be made there too.
constexpr const char* PREFS = "prefs.sqlite3";

/// The level the first autoplayed level of a run was (0 when none was played).
int FirstLevelPlayed(const std::string& out) {
    // The word balls after the number keeps other mentions of a level from matching. A line such
    // as "level 3 balls 12 won" gives 3, and the search stops at the first match.
    std::smatch m;
    return std::regex_search(out, m, std::regex("level +([0-9]+) +balls")) ? std::stoi(m[1]) : 0;
}

// Reads keys and values as the store holds them, with secure values still enciphered, so two
// snapshots can be compared without any pass phrase. The store is open only during the call, which
// leaves the file free for the game's next run.
std::map<std::string, std::string> StoredStrings(const fs::path& data) {
    engine::PreferenceStore store(data / PREFS);
    std::map<std::string, std::string> out;
    for (const std::string& key : store.Keys()) out[key] = store.GetString(key, "");
    return out;
}

/// A data dir two levels in: the next run plays level 3.
struct DamagedStores : ::testing::Test {
    // Built once because it takes a real run of the game. Cases work on copies of it and must
    // leave the original as it is.
    static inline test::TempDir* base = nullptr;
    static void SetUpTestSuite() {
        base = new test::TempDir;
        // The two levels played here bring the saved profile to level 3. In the table below, 3
        // therefore means the progress was read and 1 that the run began with a new profile.
        const test::RunResult r =
            test::RunPlumbix({"--headless", "--autoplay", "2", "--data-dir", (*base / "data").string()});
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    }
    static void TearDownTestSuite() {
        delete base;
        base = nullptr;
    }
};

// Keeps the first part of the file: a share of 0.5 leaves half, rounded down to whole bytes, and 0
// leaves an empty file that still exists.
void Truncate(const fs::path& file, double share) {
    fs::resize_file(file, std::uintmax_t(double(fs::file_size(file)) * share));
}

// Every enciphered value changed in its middle: its check digest no longer holds.
void Tamper(const fs::path& data) {
    engine::PreferenceStore store(data / PREFS);
    for (const std::string& key : store.Keys()) {
        std::string value = store.GetString(key, "");
        // Short values are passed over; only those of 40 characters or more are taken for
        // enciphered ones.
        if (value.size() < 40) continue;
        // Writes A, or B where an A already stood, so the value is sure to differ while its length
        // stays the same.
        value[value.size() / 2] = value[value.size() / 2] == 'A' ? 'B' : 'A';
        store.SetString(key, value);
    }
    // A failure here returns from Tamper only; the calling test goes on and records its own
    // checks.
    ASSERT_TRUE(store.Save());
}

TEST_F(DamagedStores, EachDamageIsReportedAndWhatCouldBeKeptIsKept) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& data)> damage;
        std::vector<std::string> args;
        const char* message;  // part of the run's stderr
        int level;            // the level the run starts at
        bool storeSetAside;   // the damaged file sits beside the new one, as it was
        bool profileKept;     // the unreadable profile is kept aside in the store
    };
    // Damage to the file as a whole sets storeSetAside, and damage to a single value, or a wrong
    // key for it, sets profileKept instead, as the store itself still opens. The last two cases
    // set neither: with another key hash the old entries simply stay where they are, and a
    // read-only store is still read, hence level 3.
    const Case kCases[] = {
        {"truncated", [](const fs::path& d) { Truncate(d / PREFS, 0.5); }, {}, "is damaged", 1, true, false},
        {"0 bytes",
         [](const fs::path& d) { Truncate(d / PREFS, 0); },
         {},
         "is empty (0 bytes)",
         1,
         true,
         false},
        {"garbage",
         [](const fs::path& d) { test::WriteText(d / PREFS, std::string(9000, 'z')); },
         {},
         "is damaged",
         1,
         true,
         false},
        {"tampered secure value", Tamper, {}, "fails its check digest", 1, false, true},
        {"another build's value key",
         [](const fs::path&) {},
         {"--config", "secure.passPhrase2=not-the-one"},
         "cannot be deciphered",
         1,
         false,
         true},
        // The keys are hashed with another phrase: the stored values are found under none.
        {"another build's key hash",
         [](const fs::path&) {},
         {"--config", "secure.passPhrase=not-the-one"},
         "under keys another secure.passPhrase made",
         1,
         false,
         false},
        // The write-ahead log cannot be made, as in a read-only data dir.
        {"read-only",
         [](const fs::path& d) { fs::create_directory(d / "prefs.sqlite3-wal"); },
         {},
         "opened read-only",
         3,
         false,
         false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const fs::path data = dir / "data";
        fs::copy(*base / "data", data, fs::copy_options::recursive);
        // Both snapshots are taken before the damage, while the store can still be opened, and
        // serve as the reference for what must survive.
        const auto before = StoredStrings(data);
        const std::string firebase = test::ReadText(data / "analytics-firebase.jsonl");
        c.damage(data);
        // Measured before the run, because afterwards a new store may stand under this name. The
        // garbage case gives 9000, the empty one 0, and the file set aside must have the same
        // size.
        const std::uintmax_t damagedSize =
            fs::is_regular_file(data / PREFS) ? fs::file_size(data / PREFS) : 0;

        std::vector<std::string> args{"--headless", "--autoplay", "1", "--data-dir", data.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const test::RunResult r = test::RunPlumbix(args);
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(FirstLevelPlayed(r.out), c.level) << r.out;
        // A match at position 0 means the new log begins with the whole old one, so nothing was
        // rewritten or cut.
        EXPECT_EQ(test::ReadText(data / "analytics-firebase.jsonl").rfind(firebase, 0), 0u)
            << "the analytics log is only appended to";

        int asideFiles = 0;
        for (const auto& e : fs::directory_iterator(data)) {
            const std::string name = e.path().filename().string();
            // SQLite keeps its log and shared memory in files beside the database. If they were
            // moved along with it, counting them would give more than one damaged store and
            // compare the wrong sizes.
            const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
            if (name.rfind("prefs.sqlite3.damaged-", 0) == 0 && !companion) {
                ++asideFiles;
                EXPECT_EQ(fs::file_size(e.path()), damagedSize) << "kept as it was";
            }
        }
        EXPECT_EQ(asideFiles, c.storeSetAside ? 1 : 0);
        if (c.what == std::string("read-only")) {
            // The folder standing in the log's place has to go before StoredStrings can open the
            // store normally.
            fs::remove(data / "prefs.sqlite3-wal");
            EXPECT_EQ(StoredStrings(data), before) << "nothing written, nothing lost";
        }
        if (c.what == std::string("another build's key hash")) {
            const auto after = StoredStrings(data);
            for (const auto& [key, value] : before) {
                // Other keys are skipped, since the run may rightly have updated their values.
                if (key.size() != 32) continue;  // the secure values' hashed keys
                EXPECT_TRUE(after.count(key) && after.at(key) == value) << key << ": the old data is kept";
            }
        }
        if (c.profileKept) {
            int kept = 0;
            for (const auto& [key, value] : StoredStrings(data)) {
                if (key.rfind("unreadable.PlayerData.", 0) != 0) continue;
                ++kept;
                bool original = false;
                // The copy sits under a new key, so it is looked up by value among the old
                // entries. The tampered profile is excused from matching because it was altered
                // after the snapshot was taken.
                for (const auto& [oldKey, oldValue] : before) original = original || oldValue == value;
                EXPECT_TRUE(original || c.what == std::string("tampered secure value")) << "kept as stored";
            }
            EXPECT_EQ(kept, 1) << "the profile that did not read is kept aside";
        }
    }
}

// Damaged assets stop the start with one short message naming the file and the problem.
TEST(DamagedAssets, EachStopsTheStartWithOneShortMessage) {
    struct Case {
        const char* file;  // under assets/
        std::function<std::string(const std::string& text)> damage;
        const char* message;
    };
    // The brackets balance, so the text is well-formed and only its depth of a million levels can
    // be the reason to refuse it.
    const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    // Changes the first occurrence only. The returned function holds its own copies of both
    // strings, as it is called long after this one has returned. A pattern that is not found
    // leaves the asset intact, and the case then fails on the exit code.
    auto replace = [](std::string from, std::string to) {
        return [=](const std::string& text) {
            std::string out = text;
            const size_t at = out.find(from);
            if (at != std::string::npos) out.replace(at, from.size(), to);
            return out;
        };
    };
    // The overflow case stays well-formed too: {"a": 5} becomes {"a": 1e400, "x": 5}, and 1e400 is
    // beyond the largest double, about 1.8e308.
    const Case kCases[] = {
        {"config/game.json", [&](const std::string&) { return deep; },
         "game.json: is not valid JSON: JSON nested deeper"},
        {"templates/balls.json", [&](const std::string&) { return deep; },
         "balls.json: is not valid JSON: JSON nested deeper"},
        {"scene/play_area.json", [&](const std::string&) { return deep; },
         "play_area.json: is not valid JSON: JSON nested deeper"},
        {"config/ball_time.json", replace(":", ": 1e400, \"x\":"),
         "ball_time.json: is not valid JSON: number overflow"},
        {"config/game.json",
         replace("\"maxBallScale\": 0.8", "\"maxBallScale\": \"" + std::string(2000000, 'x') + "\""),
         "game.json: maxBallScale: expected a number"},
        {"config/size_ball.json", [](const std::string&) { return R"({"pakageBalls": []})"; },
         "pakageBalls: is empty"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.message);
        test::TempDir dir;
        const fs::path assets = dir / "assets";
        fs::copy(fs::path(PLUMBIX_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
        test::WriteText(assets / c.file, c.damage(test::ReadText(assets / c.file)));
        const test::RunResult r = test::RunPlumbix({"--headless", "--autoplay", "1", "--assets",
                                                    assets.string(), "--data-dir", (dir / "data").string()});
        // Broken assets end with code 3, apart from the 2 that a bad command line or setting
        // gives.
        EXPECT_EQ(r.exitCode, 3) << r.out << r.err.substr(0, 2000);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err.substr(0, 2000);
        // Matters most for the maxBallScale case, whose two million characters would flood the
        // output if the message quoted them.
        EXPECT_LT(r.err.size(), 2000u) << "a message, not a copy of the value";
    }
}

}  // namespace
