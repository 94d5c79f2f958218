/*
 * Checks a preference store that keeps its values in an SQLite file. Setters and deletes act on
 * the open store at once, and only Save makes them last, so most tests save, close and open the
 * file again to see what remained. Damaged files, a blocked log, an unusable path and a process
 * killed in the middle of its work are all produced on a real disk folder. Each test gets its own
 * temporary folder, and warnings are read through a log capture.
 */
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>

#include "engine/time/Log.h"
#include "unit/engine/platform/TempDir.h"

namespace engine {
namespace {

// The fixture gives each test a fresh folder and, with it, a store file that does not exist yet.
class PreferenceStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::SetEcho(false); }
    std::filesystem::path File() const { return m_dir / PreferenceStore::FILE_NAME; }
    /// Files other than the store's own that sit in the folder (set-aside copies).
    std::vector<std::string> SetAsideFiles() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(m_dir.Path())) {
            std::string name = e.path().filename().string();
            // SQLite may leave companion files ending in -wal and -shm next to a database. They
            // are skipped so that one damaged store counts as one name.
            if (name.rfind("prefs.sqlite3.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos)
                names.push_back(name);
        }
        return names;
    }
    void WriteFile(const std::string& bytes) const {
        // Binary mode keeps the bytes unchanged, and truncating removes what an earlier, longer
        // file held.
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << bytes;
    }

    plumbix::test::TempDir m_dir;
};

// There is no conversion between kinds: an int read as float or text gives the caller's default,
// as if the key were missing.
TEST_F(PreferenceStoreTest, GettersAnswerOnlyTheirOwnKind) {
    PreferenceStore store(File());
    store.SetInt("i", 5);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "text");
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // Defaults are -1, -1.5 and "d": a mismatched kind answers them.
    const Case kCases[] = {
        {"i", 5, -1.5f, "d"},
        {"f", -1, 2.5f, "d"},
        {"s", -1, -1.5f, "text"},
        {"missing", -1, -1.5f, "d"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.GetInt(c.key, -1), c.asInt);
        // Exact comparison is fine here because 2.5 and -1.5 have exact float values.
        EXPECT_EQ(store.GetFloat(c.key, -1.5f), c.asFloat);
        EXPECT_EQ(store.GetString(c.key, "d"), c.asString);
    }
    EXPECT_TRUE(store.HasKey("f"));
    EXPECT_FALSE(store.HasKey("missing"));
    store.SetString("i", "now text");  // a new kind replaces the old one
    EXPECT_EQ(store.GetInt("i", -1), -1);
    EXPECT_EQ(store.GetString("i"), "now text");
}

TEST_F(PreferenceStoreTest, SavedValuesSurviveReopeningUnsavedOnesDoNot) {
    // Would end the statement and drop the table if the key were pasted into SQL text; it must be
    // stored like any other key.
    const std::string hostileKey = "x'); DROP TABLE prefs; --";
    // The length is given because the constructor would otherwise stop at the NUL and keep only
    // "a".
    const std::string withNul("a\0b", 3);
    {
        PreferenceStore store(File());
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        store.SetFloat("tenth", 0.1f);
        store.SetString("empty", "");
        store.SetString(hostileKey, "kept");
        store.SetString("nul", withNul);
        store.SetString("J\xC3\xBCrgen", std::string(100000, 'z'));
        store.SetString("gone", "x");
        ASSERT_TRUE(store.Save());
        // The three changes from here on come after the save. Closing the store must drop them, so
        // below gone exists, unsaved does not, and min has its old value.
        store.DeleteKey("gone");
        store.SetInt("unsaved", 1);
        store.SetInt("min", 0);
    }
    PreferenceStore store(File());
    EXPECT_TRUE(store.Durable());
    EXPECT_EQ(store.GetInt("min"), INT_MIN);
    EXPECT_EQ(store.GetInt("max"), INT_MAX);
    EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
    // An empty text is a stored value and must differ from a missing key, which would answer with
    // the default "d".
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "d"), "");
    EXPECT_EQ(store.GetString(hostileKey), "kept");
    EXPECT_EQ(store.GetString("nul"), withNul);
    EXPECT_EQ(store.GetString("J\xC3\xBCrgen").size(), 100000u);
    EXPECT_TRUE(store.HasKey("gone"));
    EXPECT_FALSE(store.HasKey("unsaved"));
}

// Goes through several openings of one file: a single delete, then DeleteAll, then DeleteAll
// followed by a write. Each step reads what the one before it left on disk.
TEST_F(PreferenceStoreTest, DeletesAreSavedToo) {
    {
        PreferenceStore store(File());
        for (const char* k : {"a", "b", "c"}) store.SetInt(k, 1);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("a");
        ASSERT_TRUE(store.Save());
    }
    {
        PreferenceStore store(File());
        EXPECT_EQ(store.Keys(), (std::vector<std::string>{"b", "c"}));
        store.DeleteAll();
        EXPECT_TRUE(store.Keys().empty());
        ASSERT_TRUE(store.Save());
    }
    {
        PreferenceStore store(File());
        EXPECT_TRUE(store.Keys().empty());
        // A write after DeleteAll survives the same save.
        store.DeleteAll();
        // The order counts: clearing must apply only to what was there before it, so a save that
        // ran the delete last would lose this value.
        store.SetInt("after", 2);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(File());
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"after"});
}

// Builds one good database and cuts, overwrites or empties it in six ways. In each case the store
// must start empty, keep the bad file under another name and say so once.
TEST_F(PreferenceStoreTest, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    std::string database;
    {
        PreferenceStore store(File());
        // About 120000 bytes of values, so that the file has many pages and damage can lie well
        // behind its header.
        for (int i = 0; i < 300; ++i)
            store.SetString("key" + std::to_string(i), std::string(400, char('a' + i % 26)));
        ASSERT_TRUE(store.Save());
    }
    {
        // Read only after the block above has closed the store, so that the file holds the saved
        // data by itself.
        std::ifstream in(File(), std::ios::binary);
        database.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The cases below need the size: the flipped range ends at byte 8704, and a file cut in half
    // should still have pages in it.
    ASSERT_GT(database.size(), 40000u);
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string flipped = database;
    // Inverts 512 bytes and leaves the header as it was, so the file still looks like a database
    // when it is opened.
    for (std::size_t i = 8192; i < 8192 + 512; ++i) flipped[i] = char(~flipped[i]);
    const Case kCases[] = {
        {"truncated", database.substr(0, database.size() / 2)},
        {"garbage", std::string(5000, '\x5a')},
        {"text file", "this is not a database\n"},
        {"header only", database.substr(0, 100)},
        {"damaged page", flipped},
        {"0 bytes (SQLite would take it for a new store)", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Clears the files of the previous case, or its set-aside copy would be counted again.
        for (const auto& e : std::filesystem::directory_iterator(m_dir.Path()))
            std::filesystem::remove(e.path());
        WriteFile(c.bytes);
        // The capture has to exist before the store, because the damage is reported while the
        // store is being opened.
        Log::Capture capture;
        PreferenceStore store(File());
        EXPECT_TRUE(store.Keys().empty());
        EXPECT_TRUE(store.Durable());
        ASSERT_EQ(SetAsideFiles().size(), 1u);
        const std::string aside = (m_dir / SetAsideFiles()[0]).string();
        EXPECT_EQ(std::filesystem::file_size(aside), c.bytes.size());  // kept as it was
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(capture.Contains(File().string()));
        // The warning must name both the original path and the new one, so that the old data can
        // be found.
        EXPECT_TRUE(capture.Contains(aside));
        // The fresh store is a working one.
        store.SetInt("fresh", 1);
        ASSERT_TRUE(store.Save());
        // Opens the file a second time while the first store is still open, so the value must come
        // from disk and not from memory.
        EXPECT_EQ(PreferenceStore(File()).GetInt("fresh"), 1);
    }
}

// A read-only data dir: the write-ahead log cannot be made. A folder in the log's place does
// the same for any user (root writes into a read-only folder).
TEST_F(PreferenceStoreTest, AStoreWhoseLogCannotBeMadeIsReadNotLost) {
    {
        PreferenceStore store(File());
        store.SetInt("level", 6);
        ASSERT_TRUE(store.Save());
    }
    const std::filesystem::path wal = File().string() + "-wal";
    // The folder can only be made if no log is left, and the saved level must already be in the
    // main file to be readable below.
    ASSERT_FALSE(std::filesystem::exists(wal)) << "a clean close folds the log into the file";
    std::filesystem::create_directory(wal);
    Log::Capture capture;
    {
        PreferenceStore store(File());
        EXPECT_EQ(store.GetInt("level"), 6) << "the saved progress is shown";
        EXPECT_FALSE(store.Durable());
        EXPECT_TRUE(capture.Contains("opened read-only"));
        store.SetInt("level", 7);
        // The changed level exists only in memory, and Save must return false instead of
        // pretending it was stored.
        EXPECT_FALSE(store.Save()) << "a save that cannot land is reported";
    }
    // With the obstacle gone the same file opens again, and the level is 6 because 7 never reached
    // the disk.
    std::filesystem::remove(wal);
    EXPECT_TRUE(SetAsideFiles().empty()) << "nothing wrong with its content";
    EXPECT_EQ(PreferenceStore(File()).GetInt("level"), 6);
}

// When the path cannot be opened at all, the store still works for the running process, but it
// reports that it is not durable and that saving fails.
TEST_F(PreferenceStoreTest, UnusablePathKeepsValuesInMemoryAndReportsSaves) {
    std::filesystem::create_directory(File());  // a folder where the file should be
    Log::Capture capture;
    PreferenceStore store(File());
    EXPECT_FALSE(store.Durable());
    store.SetInt("a", 3);
    EXPECT_EQ(store.GetInt("a"), 3);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(std::filesystem::is_directory(File()));  // not moved: nothing wrong with its content
    EXPECT_TRUE(capture.Contains(File().string()));
}

/// Forks a child that runs `body` with a pipe to report progress; the parent reads `waitFor`
/// progress bytes, then kills the child with SIGKILL.
void RunAndKill(const std::function<void(int fd)>& body, int waitFor) {
    int fds[2];
    // A failed ASSERT leaves only this function, not the test that called it, which would go on to
    // its own checks.
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        body(fds[1]);
        // The child must not return from here, or it would run the rest of the test program as a
        // second copy.
        for (;;) pause();
    }
    // The parent has to give up its own write end. Otherwise read would wait forever if the child
    // died early, as the pipe would never report its end.
    close(fds[1]);
    char byte;
    int got = 0;
    while (got < waitFor && read(fds[0], &byte, 1) == 1) ++got;
    // SIGKILL cannot be caught, so from that moment no destructor or cleanup in the child can run.
    kill(pid, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so its file locks are released before the test opens
    // the store.
    waitpid(pid, &status, 0);
    close(fds[0]);
    ASSERT_EQ(got, waitFor) << "the child stopped early";
    // Tells a kill from an exit: a child whose save failed would have left through _exit, which
    // does not count as a signal.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

// Sends one progress byte. _exit is used because a normal exit would also run the cleanup copied
// from the parent process.
void Report(int fd) {
    if (write(fd, "x", 1) != 1) _exit(3);
}

TEST_F(PreferenceStoreTest, KilledProcessLeavesExactlyTheSavedValues) {
    const std::filesystem::path file = File();
    RunAndKill(
        [file](int fd) {
            // Opened inside the child, as an SQLite connection must not be carried across a fork.
            PreferenceStore store(file);
            store.SetInt("a", 1);
            store.SetString("b", "saved");
            if (!store.Save()) _exit(2);
            store.SetInt("a", 2);
            store.SetInt("c", 3);
            store.DeleteKey("b");
            // Reported only after the unsaved changes were made, so the kill finds them pending.
            // The parent must then see a as 1, b still there and no c.
            Report(fd);
        },
        1);
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(store.GetString("b"), "saved");
    EXPECT_FALSE(store.HasKey("c"));
}

// Kills the child at an arbitrary point of an endless save loop. Every save writes one number to
// all 50 keys, so a save that landed only in part would show as keys with different numbers.
TEST_F(PreferenceStoreTest, KillDuringSavesNeverLeavesAHalfWrittenSave) {
    const std::filesystem::path file = File();
    constexpr int KEYS = 50;
    RunAndKill(
        [file](int fd) {
            PreferenceStore store(file);
            for (int generation = 1;; ++generation) {
                for (int k = 0; k < KEYS; ++k) store.SetInt("k" + std::to_string(k), generation);
                if (!store.Save()) _exit(2);
                // Sent after Save has returned, so each byte the parent reads stands for one
                // finished save.
                Report(fd);
            }
        },
        30);
    Log::Capture capture;
    PreferenceStore store(file);
    // A log left behind by a killed process is a normal state for SQLite: it must be recovered
    // quietly, not treated as damage.
    EXPECT_TRUE(SetAsideFiles().empty());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
    const int generation = store.GetInt("k0");
    // Thirty reports mean that generation 30 was saved. The number may be higher, because the
    // child keeps saving until the signal reaches it.
    EXPECT_GE(generation, 30);
    for (int k = 1; k < KEYS; ++k) EXPECT_EQ(store.GetInt("k" + std::to_string(k)), generation) << k;
}

TEST_F(PreferenceStoreTest, ProcessWideInstanceReopensOnAnExplicitPath) {
    PreferenceStore::OpenInstance(File());
    PreferenceStore& shared = PreferenceStore::Instance();
    EXPECT_EQ(shared.Path(), File());
    shared.SetString("who", "shared");
    ASSERT_TRUE(shared.Save());
    const std::filesystem::path other = m_dir / "other.sqlite3";
    PreferenceStore::OpenInstance(other);
    // Opening another path changes the content of the shared object but not its address, so
    // references taken earlier stay usable.
    EXPECT_EQ(&PreferenceStore::Instance(), &shared);
    EXPECT_FALSE(shared.HasKey("who"));
    PreferenceStore::OpenInstance(File());
    // The value was saved before the switch, so going back to the first path must find it again.
    EXPECT_EQ(shared.GetString("who"), "shared");
}

}  // namespace
}  // namespace engine
