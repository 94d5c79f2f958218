/*
 * Checks the table of layer names in both directions and shows that a name belongs to the context
 * it was set in. The second test looks up the same name from a thread under its own context, which
 * must not find it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/context/Context.h"
#include "engine/core/Layers.h"

namespace {

using engine::Layers;

TEST(LayersTest, TheEngineNamesOnlyItsOwnLayersAndTheRestAreFree) {
    EXPECT_EQ(Layers::NameToLayer("Default"), Layers::DEFAULT);
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), Layers::IGNORE_RAYCAST);
    for (int layer = 0; layer < Layers::COUNT; ++layer) {
        if (layer == Layers::DEFAULT || layer == Layers::IGNORE_RAYCAST) continue;
        EXPECT_EQ(Layers::LayerToName(layer), "") << layer;
    }
    EXPECT_EQ(Layers::NameToLayer(""), -1) << "an empty slot is no name";
    EXPECT_EQ(Layers::GetMask({"Default", "nothing"}), Layers::Bit(Layers::DEFAULT));
}

TEST(LayersTest, NamesGivenInOneContextStayInIt) {
    Layers::SetName(9, "Pieces");
    // Both calls must leave nothing behind: 40 and -1 fit no slot, so the lookup below has to give
    // -1.
    Layers::SetName(40, "out of range");
    Layers::SetName(-1, "out of range");
    EXPECT_EQ(Layers::NameToLayer("Pieces"), 9);
    EXPECT_EQ(Layers::NameToLayer("out of range"), -1);
    int seenElsewhere = 0;
    std::thread other([&] {
        engine::Context context;
        engine::ContextScope scope(context);
        seenElsewhere = Layers::NameToLayer("Pieces");
    });
    other.join();
    EXPECT_EQ(seenElsewhere, -1);
    EXPECT_EQ(Layers::LayerToName(9), "Pieces");
}

}  // namespace
