#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "game/GameLayers.h"

namespace {

using engine::Layers;

// Masks are stored as numbers (profiles, configuration written back), so every layer keeps
// the slot it had when the engine still named them.
TEST(GameLayersTest, TheGameLayersKeepTheirSlotsBesideTheEnginesOwn) {
    EXPECT_EQ(Layers::NameToLayer("Tube"), -1) << "the engine alone knows no game layer";
    GameLayerTable::Install();
    Layers::SetName(13, "Named at run time");
    GameLayerTable::Install();
    struct Case {
        const char* name;
        int slot;
    };
    const Case kCases[] = {
        {"Default", 0},
        {"TransparentFX", 1},
        {"Ignore Raycast", 2},
        {"Water", 4},
        {"UI", 5},
        {"Checker", 8},
        {"Ball", 9},
        {"BallBlur", 10},
        {"BallPreview", 11},
        {"Tube", 12},
        {"Named at run time", 13},
    };
    for (const Case& c : kCases) EXPECT_EQ(Layers::NameToLayer(c.name), c.slot) << c.name;
}

}  // namespace
