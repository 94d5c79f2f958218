/*
 * Checks that ImpostorsKey reports a change when something that affects the balls' picture
 * changes, and stays quiet otherwise. The fixture holds one scene with a camera, a sun, a ball and
 * a table, and Changed() turns its current state into a DrawList and lighting for the key. The key
 * remembers the last state it saw, so the order of calls matters.
 */
#include "RenderFixture.h"
#include "engine/render/ImpostorsKey.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderWorld.h"

using namespace engine;

namespace {

struct ImpostorsKeyTest : test::RenderFixture {
    Camera* cam = MakeCamera("Cam", 0, {0, 0, -10});
    GameObject* sun = GameObject::Create("Sun");
    GameObject* ball = GameObject::Create("Ball");
    GameObject* table = MakeMesh("Table", {0, -1, 0}, Mat(ShaderKind::Lit));
    ImpostorsKey key;

    ImpostorsKeyTest() {
        auto* light = sun->AddComponent<Light>();
        light->shadows = LightShadows::Soft;
        ball->AddComponent<SphereImpostorRenderer>();
    }
    // Collects the scene afresh and gives it to the key, which compares it with the previous call
    // and stores it. Asking is therefore not neutral: a second call with nothing altered in
    // between returns false.
    bool Changed() {
        DrawList list;
        list.Begin(CameraView::FromCamera(*cam, cam->pixelRect()));
        for (RenderComponent* r : RenderWorld::renderers()) r->Collect(list, list.view());
        list.Finish();
        return key.Update(list, BuildLighting(list));
    }
};

TEST_F(ImpostorsKeyTest, WhatABallLooksLikeCounts) {
    struct Case {
        const char* what;
        std::function<void(ImpostorsKeyTest&)> change;
        bool changed;
    };
    // The table is a mesh, not a ball, so moving it must not count, while a shift of the ball by
    // just 0.01 must.
    const Case cases[] = {
        {"nothing", [](ImpostorsKeyTest&) {}, false},
        {"the table moves",
         [](ImpostorsKeyTest& t) {
             t.table->transform().Translate({0, 1, 0});
         },
         false},
        {"the ball moves",
         [](ImpostorsKeyTest& t) {
             t.ball->transform().Translate({0, 0.01f, 0});
         },
         true},
        {"the ball turns (its skin shows it)",
         [](ImpostorsKeyTest& t) {
             t.ball->transform().SetRotation(math::Euler({0, 10, 0}));
         },
         true},
        {"the ball's colour",
         [](ImpostorsKeyTest& t) {
             t.ball->GetComponent<SphereImpostorRenderer>()->material().SetColor(Color(0, 1, 0));
         },
         true},
        {"a second ball",
         [](ImpostorsKeyTest&) { GameObject::Create("Two")->AddComponent<SphereImpostorRenderer>(); }, true},
        {"darker shadows", [](ImpostorsKeyTest& t) { t.sun->GetComponent<Light>()->shadowStrength = 0.9f; },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first call after a reset reports a change and sets the baseline. The second shows
        // that an untouched scene is stable, so the result after the change is due to the change
        // alone.
        ASSERT_TRUE(Changed());
        EXPECT_FALSE(Changed());
        c.change(*this);
        EXPECT_EQ(Changed(), c.changed);
        // Only the key starts over; the scene keeps the changes of earlier cases.
        key.Reset();
    }
}

}  // namespace
