/*
 * Checks when the key of the opaque layer reports a change. The fixture builds a small scene;
 * Changed() collects the renderers in RenderWorld into a draw list as the camera sees them and
 * hands the key that list, its lighting and the target size. The key answers whether anything it
 * counts differs from the state it stored on the call before. A fresh or reset key reports a
 * change, so a test has to store one state before it alters the scene.
 */
#include "RenderFixture.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/OpaqueLayerKey.h"
#include "engine/render/RenderWorld.h"

using namespace engine;

namespace {

/// A camera over a textured table, a glass pane and a ball, with one light.
struct OpaqueLayerKeyTest : test::RenderFixture {
    Camera* cam = MakeCamera("Cam", 0, {0, 2, -10});
    GameObject* light = GameObject::Create("Light");
    GameObject* table = MakeMesh("Table", {0, -1, 0}, Mat(ShaderKind::Lit, "Table"));
    GameObject* glass = MakeMesh("Glass", {0, 0, 0}, Mat(ShaderKind::Glass, "Glass"));
    GameObject* ball = GameObject::Create("Ball");
    TexturePtr wood = Texture::White();
    OpaqueLayerKey key;

    OpaqueLayerKeyTest() {
        light->AddComponent<Light>();
        ball->AddComponent<SphereImpostorRenderer>();
        // The table gets a texture of its own, so the case that calls Apply() on it touches
        // nothing else in the scene.
        wood = std::make_shared<Texture>(4, 4);
        table->GetComponent<MeshRenderer>()->material().SetMainTexture(wood);
    }

    // Each call also stores the state it was asked about: on a fresh key, two calls with no change
    // between them give true, then false.
    bool Changed(int width = 540) {
        DrawList list;
        list.Begin(CameraView::FromCamera(*cam, cam->pixelRect()));
        for (RenderComponent* r : RenderWorld::renderers()) r->Collect(list, list.view());
        list.Finish();
        return key.Update(list, BuildLighting(list), width, 960);
    }
    Material& TableMaterial() { return table->GetComponent<MeshRenderer>()->material(); }
};

TEST_F(OpaqueLayerKeyTest, OnlyWhatTheOpaqueMeshesShowCounts) {
    struct Case {
        const char* what;
        std::function<void(OpaqueLayerKeyTest&)> change;
        bool changed;
    };
    const Case cases[] = {
        {"nothing", [](OpaqueLayerKeyTest&) {}, false},
        {"a ball moves",
         [](OpaqueLayerKeyTest& t) {
             t.ball->transform().Translate({1, 0, 0});
         },
         false},
        {"the glass moves",
         [](OpaqueLayerKeyTest& t) {
             t.glass->transform().Translate({1, 0, 0});
         },
         false},
        {"the table moves",
         [](OpaqueLayerKeyTest& t) {
             t.table->transform().Translate({0, 0.1f, 0});
         },
         true},
        {"the table's colour", [](OpaqueLayerKeyTest& t) { t.TableMaterial().SetColor(Color(1, 0, 0)); },
         true},
        {"the table's texture is redrawn", [](OpaqueLayerKeyTest& t) { t.wood->Apply(); }, true},
        {"the table's mesh is edited",
         [](OpaqueLayerKeyTest& t) {
             // MakeMesh gives the table and the glass the same box, so the table is handed a copy
             // and the glass keeps its mesh.
             auto mesh = std::make_shared<Mesh>(*MeshFactory::Box());
             t.table->GetComponent<MeshFilter>()->mesh = mesh;
         },
         true},
        {"the camera moves",
         [](OpaqueLayerKeyTest& t) {
             t.cam->transform().Translate({0.1f, 0, 0});
         },
         true},
        {"the sky colour", [](OpaqueLayerKeyTest& t) { t.cam->backgroundColor = Color(0, 0, 0); }, true},
        {"the light turns",
         [](OpaqueLayerKeyTest& t) {
             t.light->transform().SetRotation(math::Euler({30, 0, 0}));
         },
         true},
        {"the light dims", [](OpaqueLayerKeyTest& t) { t.light->GetComponent<Light>()->intensity = 0.5f; },
         true},
        {"the light casts shadows",
         [](OpaqueLayerKeyTest& t) { t.light->GetComponent<Light>()->shadows = LightShadows::Soft; }, true},
    };
    // Changes are not undone, so the scene drifts from case to case. That does no harm, as Reset()
    // makes the next case store the drifted scene as its own starting point.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Changed()) << "nothing stored yet";
        EXPECT_FALSE(Changed());
        c.change(*this);
        EXPECT_EQ(Changed(), c.changed);
        key.Reset();
    }
}

TEST_F(OpaqueLayerKeyTest, AnotherTargetSizeCounts) {
    // Only stores the 540 wide state; its answer, true on a fresh key, does not matter here.
    Changed(540);
    EXPECT_TRUE(Changed(600));
}

}  // namespace
