/*
 * Writes files of known size into a fresh folder and reads them back through ReadFilePrivately,
 * checking the bytes, the cut at the limit and the error text. An empty optional means nothing was
 * read, and the error text then tells a missing file from a refused one.
 */
#include "engine/platform/SafeFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "TempDir.h"

namespace {

using plumbix::test::TempDir;

// A file read in pieces comes back whole, or cut at the limit, whatever its size.
TEST(SafeFile, ReadsTheWholeFileUpToTheLimit) {
    struct Case {
        size_t size, limit;
    };
    const Case kCases[] = {{0, 100},       {10, 100},      {16384, 20000}, {40000, 1 << 20},
                           {40000, 40000}, {40000, 39999}, {40000, 16385}, {5, 0}};
    TempDir dir;
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.size) + " bytes, limit " + std::to_string(c.limit));
        std::string bytes(c.size, '\0');
        // As 7 and 26 share no factor, the pattern repeats only after 26 bytes. A 16384-byte piece
        // put in the wrong place is off by 16384 % 26 = 4 steps, so the comparison below notices
        // it.
        for (size_t i = 0; i < c.size; ++i) bytes[i] = char('a' + i * 7 % 26);
        std::ofstream(dir / "f", std::ios::binary | std::ios::trunc) << bytes;
        std::string error;
        const std::optional<std::string> read = engine::ReadFilePrivately(dir / "f", c.limit, &error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(*read, bytes.substr(0, c.limit));
    }
}

TEST(SafeFile, AnAbsentFileOrALinkReadsAsNothing) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(engine::ReadFilePrivately(dir / "absent", 100, &error));
    EXPECT_EQ(error, "") << "absent is no problem";
    std::ofstream(dir / "real") << "secret";
    ASSERT_EQ(symlink((dir / "real").c_str(), (dir / "link").c_str()), 0);
    EXPECT_FALSE(engine::ReadFilePrivately(dir / "link", 100, &error));
    EXPECT_NE(error, "") << "a planted link is refused";
}

}  // namespace
