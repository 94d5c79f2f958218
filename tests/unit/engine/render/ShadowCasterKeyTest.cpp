/*
 * Checks when the key of the shadow map asks for the map to be drawn again. Changed() gathers the
 * casters into a draw list, builds the lighting from it and passes both to the key with the map
 * size. The key compares them with the state stored by the call before, so a test first stores a
 * state, then alters the scene and asks again.
 */
#include "RenderFixture.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ShadowCasterKey.h"

using namespace engine;

namespace {

/// A shadow-casting light over two balls and a box: what the renderer hands the key.
struct ShadowCasterKeyTest : test::RenderFixture {
    GameObject* sun = nullptr;
    GameObject* ballA = nullptr;
    GameObject* ballB = nullptr;
    GameObject* box = nullptr;
    ShadowCasterKey key;

    ShadowCasterKeyTest() {
        sun = GameObject::Create("Sun");
        sun->AddComponent<Light>()->shadows = LightShadows::Soft;
        sun->transform().SetRotation(math::Euler({50, 20, 0}));
        ballA = Ball("A", {0, 1, 0});
        ballB = Ball("B", {1, 1, 0});
        box = MakeMesh("Box", {0, 0, 2}, Mat(ShaderKind::Lit));
    }

    static GameObject* Ball(const std::string& name, Vector3 p) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(p);
        go->AddComponent<SphereImpostorRenderer>();
        return go;
    }

    /// Collects the casters the way the renderer does and feeds the key.
    bool Changed(int mapSize = 512) {
        CameraView v;
        // Culling is off because a caster outside the picture can still throw a shadow into it.
        v.cull = false;
        DrawList casters;
        casters.Begin(v);
        for (RenderComponent* r : RenderWorld::renderers()) {
            // Renderers that do not cast are left out here, before the key sees the list; that is
            // why moving one cannot count as a change.
            if (r->castShadows) r->Collect(casters, v);
        }
        casters.Finish();
        return key.Update(BuildLighting(casters), casters, mapSize);
    }
};

TEST_F(ShadowCasterKeyTest, OnlyWhatTheMapShowsCountsAsAChange) {
    struct Case {
        const char* what;
        std::function<void(ShadowCasterKeyTest&)> change;
        bool changed;
    };
    const Case cases[] = {
        {"nothing", [](ShadowCasterKeyTest&) {}, false},
        {"a ball moves",
         [](ShadowCasterKeyTest& t) {
             t.ballB->transform().SetPosition({1.01f, 1, 0});
         },
         true},
        {"a ball grows",
         [](ShadowCasterKeyTest& t) { t.ballA->GetComponent<SphereImpostorRenderer>()->radius = 0.6f; },
         true},
        {"a ball only turns",
         [](ShadowCasterKeyTest& t) {
             // A sphere's shadow is the same however the sphere is turned, so a rotation alone
             // must not cost a redraw.
             t.ballA->transform().SetRotation(math::Euler({0, 40, 0}));
         },
         false},
        {"the box moves",
         [](ShadowCasterKeyTest& t) {
             t.box->transform().SetPosition({0, 0, 2.5f});
         },
         true},
        {"the box's mesh is edited",
         [](ShadowCasterKeyTest& t) {
             // The mesh is copied because MakeMesh shares one box between its objects.
             auto mesh = std::make_shared<Mesh>(*MeshFactory::Box());
             mesh->MarkChanged();
             t.box->GetComponent<MeshFilter>()->mesh = mesh;
         },
         true},
        {"the light turns",
         [](ShadowCasterKeyTest& t) {
             t.sun->transform().SetRotation(math::Euler({55, 20, 0}));
         },
         true},
        {"a ball stops casting",
         [](ShadowCasterKeyTest& t) { t.ballB->GetComponent<SphereImpostorRenderer>()->castShadows = false; },
         true},
    };
    // Each case needs the pair of calls first: true stores the scene, false shows that it is
    // stable, and only then can the third answer be put down to the change. The scene is not
    // restored, but Reset() drops the stored state before the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Changed()) << "the first frame has no map yet";
        EXPECT_FALSE(Changed()) << "the same casters again";
        c.change(*this);
        EXPECT_EQ(Changed(), c.changed);
        key.Reset();
    }
}

// The flag is cleared before the first Changed(), so the stored state already lacks the ball and
// the move is the only difference.
TEST_F(ShadowCasterKeyTest, ANonCastingBallMovingLeavesTheMapAlone) {
    ballB->GetComponent<SphereImpostorRenderer>()->castShadows = false;
    Changed();
    ballB->transform().SetPosition({3, 1, 0});
    EXPECT_FALSE(Changed());
}

TEST_F(ShadowCasterKeyTest, AnotherMapSizeOrAResetRedraws) {
    Changed(512);
    EXPECT_TRUE(Changed(1024));
    // The new size was stored by the call above, so 1024 after 1024 is no change.
    EXPECT_FALSE(Changed(1024));
    key.Reset();
    EXPECT_TRUE(Changed(1024));
}

}  // namespace
