/*
 * Installs the build into a temporary prefix with CMake, checks the files laid out there, then
 * starts the installed game through its link. The two runs at the end show that the link leads to
 * a working program.
 */
#include <gtest/gtest.h>

#include "Plumbix.h"

namespace {

TEST(Install, AGameFolderWithItsAssetsALinkToStartItAndTheDesktopEntry) {
    test::TempDir prefix;
    // "Unspecified" is the component CMake gives to install rules that name none, so rules with a
    // component of their own are left out.
    const test::RunResult install = test::Run(
        PLUMBIX_CMAKE,
        {"--install", PLUMBIX_BINARY_DIR, "--prefix", prefix.path.string(), "--component", "Unspecified"});
    ASSERT_EQ(install.exitCode, 0) << install.out << install.err;

    const std::filesystem::path game = prefix / "lib/plumbix";
    EXPECT_TRUE(std::filesystem::is_regular_file(game / "plumbix"));
    EXPECT_TRUE(std::filesystem::is_regular_file(game / "assets/config/game.json"));
    // is_symlink looks at the link itself, so a plain copy of the program would fail here.
    EXPECT_TRUE(std::filesystem::is_symlink(prefix / "bin/plumbix"));
    const std::string entry = test::ReadText(prefix / "share/applications/plumbix.desktop");
    EXPECT_NE(entry.find("Exec=plumbix"), std::string::npos);
    EXPECT_NE(entry.find("Icon=plumbix"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(prefix / "share/icons/hicolor/scalable/apps/plumbix.svg"));

    // Started through the link, it runs (and reports a bad scenario line as the build does).
    const test::RunResult version = test::Run((prefix / "bin/plumbix").string(), {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.out.find("0."), std::string::npos) << version.out;
    test::WriteText(prefix / "bad.txt", "wait 1\nwiat 2\n");
    const test::RunResult bad = test::Run((prefix / "bin/plumbix").string(),
                                          {"--headless", "--script", (prefix / "bad.txt").string()});
    // The misspelt command stands on the second line, hence the 2 after the file name in the
    // message.
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("bad.txt:2: unknown command 'wiat'"), std::string::npos) << bad.err;
}

}  // namespace
