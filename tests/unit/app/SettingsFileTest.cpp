/*
 * Checks that a settings file fills in engine settings that are not already set, and that a bad
 * line is reported by file and line number. LoadSettingsFile returns an error text or nothing, so
 * a false result means success, also when there is no file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/SettingsFile.h"
#include "engine/time/Settings.h"
#include "unit/engine/platform/TempDir.h"

namespace {

TEST(SettingsFile, LinesSetWhatTheCommandLineLeftAndAMalformedLineIsNamed) {
    plumbix::test::TempDir dir;
    const std::filesystem::path file = dir / app::SETTINGS_FILE;
    EXPECT_FALSE(app::LoadSettingsFile(file)) << "no file is no settings";
    std::ofstream(file) << "# a maker's switches\n\nflags.isHaveShop = true\n  flags.isHaveUndo=false\n"
                           "devmenu.password=owl 42\n";
    engine::Settings::Set("flags.isHaveUndo", "true");  // given on the command line
    EXPECT_FALSE(app::LoadSettingsFile(file));
    EXPECT_EQ(engine::Settings::Get("flags.isHaveShop"), "true");
    EXPECT_EQ(engine::Settings::Get("flags.isHaveUndo"), "true");
    EXPECT_EQ(engine::Settings::Get("devmenu.password"), "owl 42");
    // Settings are shared by the whole process, so the keys are erased to keep them out of the
    // next load and of other tests.
    for (const char* key : {"flags.isHaveShop", "flags.isHaveUndo", "devmenu.password"})
        engine::Settings::Erase(key);

    std::ofstream(file) << "flags.isHaveShop=true\n= 3\n";
    const std::optional<std::string> error = app::LoadSettingsFile(file);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(file.string() + ":2: expected KEY=VALUE"), std::string::npos) << *error;
    engine::Settings::Erase("flags.isHaveShop");
}

}  // namespace
