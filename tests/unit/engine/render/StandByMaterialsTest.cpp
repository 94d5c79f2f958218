/*
 * Checks that the default materials belong to the current context. For each getter the test tints
 * this context's material red, then asks for the same kind under a second context and expects
 * another object with the same name, still white.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/context/Context.h"
#include "engine/render/Material.h"

namespace {

using engine::Color;
using engine::DefaultMaterials;
using engine::MaterialPtr;

TEST(StandByMaterialsTest, EachContextTintsItsOwn) {
    using Getter = const MaterialPtr& (*)();
    const Getter kinds[] = {&DefaultMaterials::Lit, &DefaultMaterials::Sprite, &DefaultMaterials::Particle,
                            &DefaultMaterials::Line};
    for (Getter get : kinds) {
        const MaterialPtr here = get();
        ASSERT_TRUE(here);
        SCOPED_TRACE(here->name);
        EXPECT_EQ(get(), here) << "one stand-by of a kind per context";
        here->SetColor(Color(1.f, 0.f, 0.f, 1.f));
        MaterialPtr there;
        Color thereColor;
        // The second context is made current on a thread of its own, so the one in use here stays
        // as it is.
        std::thread other([&] {
            engine::Context context;
            engine::ContextScope scope(context);
            there = get();
            thereColor = there->color();
        });
        // Joining first makes it valid to read what the thread wrote.
        other.join();
        EXPECT_NE(there, here);
        EXPECT_EQ(there->name, here->name);
        EXPECT_EQ(thereColor, Color::White()) << "another game's tint";
    }
    EXPECT_EQ(DefaultMaterials::Particle()->GetFloat("_SoftDisc"), 1.f);
}

}  // namespace
