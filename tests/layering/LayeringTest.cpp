/*
 * Runs the include-rule checker on the project's own source tree and on small trees written to a
 * temporary folder. The first test fails on the real sources as soon as one include crosses a
 * layer. The fixture tests show that the checker itself works: they plant files, run it over the
 * folder and compare the file, rule, line and include it reports. Without them, an empty result
 * for the real tree could also mean that nothing was detected.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "LayeringCheck.h"
#include "unit/engine/platform/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(Layering, TheSourceTreeKeepsItsLayers) {
    const std::vector<layering::Violation> found =
        layering::CheckLayering(fs::path(PLUMBIX_SOURCE_DIR) / "src");
    EXPECT_TRUE(found.empty()) << layering::Describe(found);
}

/// A small tree with one file per case, each breaking one rule or none.
class PlantedTree : public ::testing::Test {
  protected:
    plumbix::test::TempDir dir;
    // Parent folders are made on demand, and an existing file is overwritten, so planting the same
    // path twice replaces its text. The temporary stream closes at the end of its statement, so
    // the text is on disk before Check reads it.
    void Plant(const std::string& file, const std::string& text) {
        const fs::path path = dir.Path() / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    std::vector<layering::Violation> Check() { return layering::CheckLayering(dir.Path()); }
};

TEST_F(PlantedTree, EachRuleIsCaughtAndTheAllowedIncludesPass) {
    struct Case {
        const char* file;
        const char* text;
        const char* rule;  // empty: allowed
    };
    // All cases share one tree and one check, so a new case must not form a folder cycle with the
    // others. The Web case has spaces after the hash, which the checker has to accept too.
    const Case kCases[] = {
        // the engine among itself, with its own libraries and its module's internals
        {"engine/physics/World.cpp",
         "#include \"engine/physics/internal/Impl.h\"\n#include <btBulletDynamicsCommon.h>\n", ""},
        {"engine/core/Thing.h", "#include <vector>\n#include \"engine/time/Time.h\"\n", ""},
        // the game on the engine's public headers and the standard library
        {"gameplay/Ball.cpp", "#include \"engine/physics/Rigidbody.h\"\n#include <map>\n", ""},
        {"engine/render/Draw.cpp", "#include \"gameplay/Ball.h\"\n", "engine code includes game code"},
        {"ui/Hud.cpp", "#include <SDL.h>\n", "a game folder includes a library only the engine sees"},
        {"services/Store.cpp", "#include <sqlite3.h>\n",
         "a game folder includes a library only the engine sees"},
        {"services/Web.cpp", "#  include <httplib.h>\n",
         "a game folder includes a library only the engine sees"},
        {"game/Shake.cpp", "#include <openssl/evp.h>\n",
         "a game folder includes a library only the engine sees"},
        {"gameplay/Peek.cpp", "#include \"engine/physics/internal/Impl.h\"\n",
         "an engine module's internal header outside the module"},
        {"engine/ui/Peek.cpp", "#include \"engine/render/internal/gl/Backend.h\"\n",
         "an engine module's internal header outside the module"},
    };
    for (const Case& c : kCases) Plant(c.file, c.text);
    const std::vector<layering::Violation> found = Check();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        // Only the first violation of a file is looked at, so a case should break one rule at
        // most.
        const auto hit =
            std::find_if(found.begin(), found.end(), [&](const auto& v) { return v.file == c.file; });
        if (*c.rule) {
            // This must be an ASSERT, because the next lines dereference the iterator.
            ASSERT_NE(hit, found.end()) << layering::Describe(found);
            EXPECT_EQ(hit->rule, c.rule);
            // Each forbidden include is the first line of its planted text.
            EXPECT_EQ(hit->line, 1);
        } else {
            EXPECT_EQ(hit, found.end()) << layering::Describe(found);
        }
    }
}

TEST_F(PlantedTree, FoldersIncludingEachOtherInACircleAreOneCycle) {
    Plant("game/Game.h", "#include \"services/Store.h\"\n");
    Plant("services/Store.h", "#include \"analytics/Sink.h\"\n");
    Plant("analytics/Sink.h", "#include \"game/Game.h\"\n#include \"util/Math.h\"\n");
    Plant("util/Math.h", "#include <cmath>\n");
    const std::vector<layering::Violation> found = Check();
    ASSERT_EQ(found.size(), 1u) << layering::Describe(found);
    EXPECT_EQ(found[0].rule, "game folders include each other");
    // The three folders give one violation, not three, and the chain is written from analytics
    // although game was planted first. The util folder is included but includes no folder back, so
    // it stays out.
    EXPECT_EQ(found[0].include, "analytics -> game -> services -> analytics");

    Plant("analytics/Sink.h", "#include \"util/Math.h\"\n");  // the back edge goes: no cycle
    EXPECT_TRUE(Check().empty()) << layering::Describe(Check());
}

}  // namespace
