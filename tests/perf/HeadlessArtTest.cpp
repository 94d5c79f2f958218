// A game that shows nothing draws no UI art: its sprites and glyphs are placed (layouts and
// state need their sizes) but no atlas page is drawn until something uploads it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/time/Log.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UIAtlas.h"
#include "support/GameProcess.h"
#include "unit/engine/platform/TempDir.h"

namespace {

TEST(HeadlessArtTest, StartingAndPlayingDrawsNoAtlasPage) {
    engine::Log::SetEcho(false);
    plumbix::test::TempDir dataDir;
    test::GameProcess game{dataDir.Path()};
    const std::optional<std::string> error =
        game.Start({}, std::filesystem::path(PLUMBIX_SOURCE_DIR) / "assets");
    ASSERT_FALSE(error) << *error;
    game.Run(3.0);
    engine::UIAtlas& atlas = engine::UIAtlas::Shared();
    ASSERT_GT(engine::SpriteLibrary::cachedCount(), 10u) << "the UI asked for its sprites";
    ASSERT_GT(atlas.pageCount(), 0);
    for (int i = 0; i < atlas.pageCount(); ++i) EXPECT_FALSE(atlas.page(i)->pixelsResident()) << "page " << i;
    engine::Log::SetEcho(true);
}

}  // namespace
