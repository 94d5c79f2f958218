/*
 * Checks the order in which a camera's objects are drawn, how balls are batched into draw calls,
 * which objects cast shadows, and when a renderer gets its own material. The ordering tests place
 * objects at known distances from the camera and compare the recorded names and passes. Batching
 * is read from Renderer::stats() after a frame, so Frame() must run first. The material test works
 * on the renderers alone, without a frame.
 */
#include "RenderFixture.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

struct DrawOrderTest : test::RenderFixture {};

TEST_F(DrawOrderTest, TransparentObjectsDrawBackToFrontAfterOpaqueAndBalls) {
    // Seen from z = -10 the glass lies at depths 15, 8 and 30 in creation order, so back to front
    // is Far, Mid, Near. "Opaque" is created between them and must still come first.
    MakeCamera("Cam", 0, {0, 0, -10});
    auto glass = Mat(ShaderKind::Glass, "Glass");
    MakeMesh("GlassMid", {0, 0, 5}, glass);
    MakeMesh("GlassNear", {0, 0, -2}, glass);
    MakeMesh("Opaque", {0, 0, 0}, Mat(ShaderKind::Lit));
    MakeMesh("GlassFar", {1, 0, 20}, glass);
    GameObject* b = GameObject::Create("Ball");
    b->AddComponent<SphereImpostorRenderer>();

    const CameraRecord& cam = Frame().cameras.at(0);
    EXPECT_EQ(cam.ObjectNames(),
              (std::vector<std::string>{"Opaque", "Ball", "GlassFar", "GlassMid", "GlassNear"}));
    EXPECT_EQ(cam.Find("Ball")->pass, RenderPass::Ball);
    EXPECT_EQ(cam.Find("GlassMid")->pass, RenderPass::Transparent);
}

TEST_F(DrawOrderTest, SortOrderFollowsTheCameraWhenItMoves) {
    Camera* cam = MakeCamera("Cam", 0, {0, 0, -10});
    auto glass = Mat(ShaderKind::Glass, "Glass");
    MakeMesh("A", {0, 0, 0}, glass);
    MakeMesh("B", {0, 0, 4}, glass);
    EXPECT_EQ(Frame().cameras.at(0).ObjectNames(), (std::vector<std::string>{"B", "A"}));
    // The camera goes to the other side and turns round to keep both in view. Depths change from A
    // 10, B 14 to A 14, B 10, so the order flips.
    cam->transform().SetPosition({0, 0, 14});
    cam->transform().SetRotation(math::Euler({0, 180, 0}));
    EXPECT_EQ(Frame().cameras.at(0).ObjectNames(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(DrawOrderTest, SpritesSortBySortingOrderThenDistance) {
    MakeCamera("Cam", 0, {0, 0, -10});
    // sortingOrder is compared first and distance only breaks ties. The sprites lie 5 or 18 units
    // away: order 0 draws far then near, and order 2 follows the same way, even though "BackHigh"
    // is farther than "FrontLow".
    auto make = [](const std::string& name, float z, int order) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition({0, 0, z});
        go->AddComponent<SpriteRenderer>()->sortingOrder = order;
    };
    make("FrontLow", -5, 0);
    make("BackHigh", 8, 2);
    make("BackLow", 8, 0);
    make("FrontHigh", -5, 2);
    const CameraRecord& cam = Frame().cameras.at(0);
    EXPECT_EQ(cam.ObjectNames(), (std::vector<std::string>{"BackLow", "FrontLow", "BackHigh", "FrontHigh"}));
    EXPECT_EQ(cam.Find("BackLow")->pass, RenderPass::Sprite);
}

TEST_F(DrawOrderTest, BallsWithTheSameLookShareOneDraw) {
    MakeCamera("Cam", 0);
    auto base = Mat(ShaderKind::Lit, "Ball");
    auto other = Mat(ShaderKind::Lit, "Other");
    // A different glossiness is what splits the balls into two draws.
    other->SetFloat("_Glossiness", 0.9f);
    for (int i = 0; i < 6; ++i) {
        GameObject* go = GameObject::Create("B" + std::to_string(i));
        go->transform().SetPosition({float(i) - 3.f, 0, 0});
        auto* br = go->AddComponent<SphereImpostorRenderer>();
        br->SetSharedMaterial(i < 4 ? base : other);
        // Balls 0, 2 and 4 turn red, yet colour must not split a draw.
        if (i % 2 == 0) br->material().SetColor(Color(1, 0, 0));  // own instance, same look
    }
    Frame();
    EXPECT_EQ(Renderer::stats().balls, 6);
    // Balls 0 to 3 make one draw, 4 and 5 the other. Grouping by material object would give five:
    // three instances and the two shared ones.
    EXPECT_EQ(Renderer::stats().drawCalls, 2);
}

TEST_F(DrawOrderTest, ShadowCastersAreTheOpaqueThingsThatCast) {
    MakeCamera("Cam", 0);
    MakeMesh("Box", {0, 0, 0}, Mat(ShaderKind::Lit));
    GameObject* table = MakeMesh("Table", {0, -1, 0}, Mat(ShaderKind::Lit));
    // "Table" is opaque but opts out, while "Glass" is left out for being transparent, so each
    // reason has its own object.
    table->GetComponent<MeshRenderer>()->castShadows = false;
    MakeMesh("Glass", {0, 0, 0}, Mat(ShaderKind::Glass));
    GameObject::Create("Ball")->AddComponent<SphereImpostorRenderer>();
    EXPECT_TRUE(Frame().shadowCasters.empty()) << "no shadow-casting light yet";

    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>()->shadows = LightShadows::Soft;
    sun->transform().SetRotation(math::Euler({50, 0, 0}));
    EXPECT_EQ(Frame().shadowCasters, (std::vector<std::string>{"Box", "Ball"}));
}

TEST_F(DrawOrderTest, MaterialClonesOnFirstAccessOnly) {
    auto shared = Mat(ShaderKind::Lit, "Shared");
    GameObject* a = MakeMesh("A", {0, 0, 0}, shared);
    GameObject* b = MakeMesh("B", {0, 0, 0}, shared);
    auto* ra = a->GetComponent<MeshRenderer>();
    // The first material() call makes the renderer's own copy, so the green tint below reaches
    // neither the shared material nor B.
    Material& own = ra->material();
    own.SetColor(Color(0, 1, 0));
    EXPECT_EQ(&ra->material(), &own) << "second access returns the same instance";
    EXPECT_EQ(own.name, "Shared (Instance)");
    EXPECT_EQ(shared->color(), Color::White());
    EXPECT_EQ(b->GetComponent<MeshRenderer>()->sharedMaterial(), shared);

    // Assigning a shared material drops the instance, while SetMaterial gives the renderer an
    // instance of its own, so sharedMaterial() no longer returns the pointer passed in.
    ra->SetSharedMaterial(shared);
    EXPECT_FALSE(ra->hasInstanceMaterial());
    ra->SetMaterial(shared);
    EXPECT_TRUE(ra->hasInstanceMaterial());
    EXPECT_NE(ra->sharedMaterial(), shared);
}

}  // namespace
