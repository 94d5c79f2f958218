// Drawn sprites kept between runs: a second run reads what the first drew, exactly; a file
// that does not check out is drawn again and written anew; a link planted at its name is
// never read through.
#include "engine/ui/SpriteCache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/platform/DataDir.h"
#include "engine/time/Log.h"
#include "engine/ui/SpriteRaster.h"
#include "unit/engine/platform/TempDir.h"

using namespace engine;

namespace {

// Built anew on each call, so a hit in a later run has to come from equal values and not from the
// same objects.
std::vector<SpriteDesc> Looks() {
    std::vector<SpriteDesc> looks(3);
    looks[0].width = 60;
    looks[1].shape = "circle", looks[1].icon = "coin", looks[1].shadowBlur = 5;
    looks[2].lipHeight = 8, looks[2].gradientTop = Color{1, 1, 0};
    return looks;
}

std::string Bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// dir is declared before file because file's initialiser reads it. Log echo is off while a test
// runs and is turned on again afterwards.
struct SpriteCacheTest : ::testing::Test {
    plumbix::test::TempDir dir;
    std::filesystem::path file = dir / "sprites.bin";
    SpriteCacheTest() { Log::SetEcho(false); }
    ~SpriteCacheTest() override { Log::SetEcho(true); }

    /// A run that asks for every look and ends; how many it found in the file.
    size_t Run() {
        // The cache is local, so its destructor has run by the time Run returns and the file can
        // then be inspected. Each look is compared with a fresh drawing, whether it was read or
        // drawn.
        SpriteCache cache(file);
        for (const SpriteDesc& d : Looks()) EXPECT_EQ(cache.Pixels(d), RasterizeSprite(d).rgba);
        return cache.hitCount();
    }
};

TEST_F(SpriteCacheTest, ASecondRunReadsWhatTheFirstDrew) {
    EXPECT_EQ(Run(), 0u);
    ASSERT_TRUE(std::filesystem::exists(file));
    // The mask keeps just the read, write and execute bits, which must come to 0600: nobody but
    // the owner reads or writes the file.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const auto written = std::filesystem::last_write_time(file);
    EXPECT_EQ(Run(), Looks().size());
    EXPECT_EQ(std::filesystem::last_write_time(file), written) << "nothing new: not written again";
}

TEST_F(SpriteCacheTest, DamagedFilesAreDrawnAgainAndWrittenAnew) {
    Run();
    const std::string good = Bytes(file);
    // stillRead is the most hits the first run after the damage may report, an upper bound and not
    // an exact count.
    struct Damage {
        const char* what;
        std::string bytes;
        size_t stillRead;
    };
    std::string flipped = good;
    // Ten bytes from the end lies in the last of three entries, so the two before it may still be
    // read.
    flipped[flipped.size() - 10] ^= 0x5a;  // a pixel of the last entry
    std::string otherBuild = good;
    // A change this near the start costs the whole file: the case allows no hit at all.
    otherBuild[9] ^= 1;
    const Damage cases[] = {
        {"cut short", good.substr(0, good.size() / 2), 1},
        {"a pixel altered", flipped, 2},
        {"another build's", otherBuild, 0},
        {"not a cache file", "hello", 0},
        {"empty", "", 0},
    };
    for (const Damage& c : cases) {
        // The stream is a temporary, closed at the end of the statement, so the damaged bytes are
        // on disk before Run opens the file.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_LE(Run(), c.stillRead) << c.what;  // and every look still comes out right
        EXPECT_EQ(Bytes(file).size(), good.size()) << c.what << ": written anew";
        // A full set of hits shows that the rewritten file is valid, which its size alone would
        // not.
        EXPECT_EQ(Run(), Looks().size()) << c.what;
    }
}

TEST_F(SpriteCacheTest, ALinkAtTheFileIsNeitherReadNorWrittenThrough) {
    Run();
    const std::filesystem::path elsewhere = dir / "elsewhere.bin";
    // The link will point at a good cache, so zero hits can only mean that it was not followed.
    std::filesystem::rename(file, elsewhere);
    const std::string before = Bytes(elsewhere);
    std::filesystem::create_symlink(elsewhere, file);
    EXPECT_EQ(Run(), 0u) << "not read through the link";
    EXPECT_EQ(Bytes(elsewhere), before) << "not written through the link";
    EXPECT_FALSE(std::filesystem::is_symlink(file)) << "the link is replaced by a file of its own";
}

TEST_F(SpriteCacheTest, TheCacheDirIsPrivateAndAPlantedLinkIsRefused) {
    const char* old = std::getenv("XDG_CACHE_HOME");
    // The value is copied because setenv may invalidate the pointer from getenv; after that, old
    // only tells whether the variable was set.
    const std::string kept = old ? old : "";
    setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
    const std::filesystem::path made = CacheDir();
    EXPECT_EQ(made, dir / "cache" / "plumbix");
    EXPECT_EQ(std::filesystem::status(made).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    std::filesystem::create_directory(dir / "other");
    std::filesystem::create_directory(dir / "planted");
    std::filesystem::create_directory_symlink(dir / "other", dir / "planted" / "plumbix");
    setenv("XDG_CACHE_HOME", (dir / "planted").c_str(), 1);
    EXPECT_TRUE(CacheDir().empty());
    // A failed EXPECT does not leave the test, so the environment is put back for later tests even
    // then.
    if (old)
        setenv("XDG_CACHE_HOME", kept.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

}  // namespace
