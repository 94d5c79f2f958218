// Which meshes count as round, and which of a ball's two renderers draws it as its look
// changes, read from what the null backend records.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshWriter.h"
#include "engine/render/SphereImpostorRenderer.h"
#include "gameplay/BallTrailAnchor.h"
#include "gameplay/RoundMesh.h"
#include "support/GameFixtures.h"

using namespace gameplaytest;
using engine::MeshFactory;
using engine::MeshPtr;
using engine::RenderPass;

namespace {

// Changes the mesh it is given and returns the same pointer, so pass a mesh that nothing else
// uses. The bounds are recomputed because moving the vertices leaves them stale.
MeshPtr Shifted(MeshPtr mesh, const engine::Vector3& by) {
    for (engine::Vector3& p : mesh->positions) p += by;
    mesh->RecalculateBounds();
    return mesh;
}

/// The upper half of a sphere: every vertex still lies on it.
MeshPtr Dome() {
    MeshPtr sphere = MeshFactory::Sphere(0.5f, 24, 12);
    auto dome = std::make_shared<engine::Mesh>();
    // Maps each vertex of the sphere to its index in the dome; -1 marks a vertex that was left
    // out.
    std::vector<int> remap(sphere->positions.size(), -1);
    for (size_t i = 0; i < sphere->positions.size(); ++i) {
        // The small tolerance keeps the vertices of the equator, whose height may come out just
        // below zero through rounding.
        if (sphere->positions[i].y < -1e-4f) continue;
        remap[i] = dome->vertexCount();
        dome->positions.push_back(sphere->positions[i]);
        dome->normals.push_back(sphere->normals[i]);
        dome->uvs.push_back(sphere->uvs[i]);
    }
    for (size_t t = 0; t + 2 < sphere->indices.size(); t += 3) {
        const uint32_t* tri = &sphere->indices[t];
        // A triangle that lost any corner is dropped whole, so the dome stays open below. Only
        // this gap, not the position of a vertex, sets it apart from a sphere.
        if (remap[tri[0]] < 0 || remap[tri[1]] < 0 || remap[tri[2]] < 0) continue;
        for (int k = 0; k < 3; ++k) dome->indices.push_back(uint32_t(remap[tri[k]]));
    }
    dome->RecalculateBounds();
    return dome;
}

/// A head with two ears, as the animal shapes are: round where it is widest, not a sphere.
MeshPtr EaredHead(float radius) {
    engine::MeshWriter w("Eared");
    const engine::Matrix4x4 one(1.f);
    w.Add(*MeshFactory::Sphere(1.f, 24, 12), glm::scale(one, engine::Vector3(radius)));
    for (float side : {-1.f, 1.f}) {
        // For a radius of 0.45 the ears sit at x = ±0.27, y = 0.315 with a radius of 0.135. They
        // reach about 0.55 from the origin, well outside the head.
        const engine::Matrix4x4 at = glm::translate(one, engine::Vector3(side * 0.6f, 0.7f, 0.f) * radius);
        w.Add(*MeshFactory::Sphere(1.f, 12, 6), glm::scale(at, engine::Vector3(0.3f * radius)));
    }
    return w.Finish();
}

// The positions stay on the sphere, so the normals alone must get the mesh rejected. Like Shifted,
// it changes the mesh it is given.
MeshPtr FlatNormals(MeshPtr mesh) {
    for (engine::Vector3& n : mesh->normals) n = {0.f, 1.f, 0.f};
    return mesh;
}

TEST(RoundMeshTest, OnlyFineClosedSpheresAboutTheOriginAreRound) {
    struct Case {
        const char* what;
        MeshPtr mesh;
        float radius;  ///< 0: not round
    };
    // The limit for a fine enough sphere lies between 16 by 8, which is accepted, and 12 by 6,
    // which is not. A maintainer who moves it should keep the shipped 24 by 12 sphere round and
    // the 8 by 5 faceted skin a mesh.
    const Case kCases[] = {
        {"the shipped ball sphere", MeshFactory::Sphere(0.5f, 24, 12), 0.5f},
        {"a finer sphere of another size", MeshFactory::Sphere(0.8f, 16, 8), 0.8f},
        {"a coarse sphere shows its outline", MeshFactory::Sphere(0.5f, 12, 6), 0.f},
        {"the faceted skin", MeshFactory::Sphere(0.5f, 8, 5), 0.f},
        {"a sphere off its origin", Shifted(MeshFactory::Sphere(0.5f, 24, 12), {0.f, 0.1f, 0.f}), 0.f},
        {"half a sphere", Dome(), 0.f},
        {"normals that are not the sphere's", FlatNormals(MeshFactory::Sphere(0.5f, 24, 12)), 0.f},
        {"a donut", MeshFactory::Torus(0.33f, 0.17f), 0.f},
        {"a head with ears", EaredHead(0.45f), 0.f},
        {"a box", MeshFactory::Box(), 0.f},
        {"no geometry", std::make_shared<engine::Mesh>(), 0.f},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(RoundMesh::Radius(*c.mesh), c.radius, 1e-3f);
    }
}

/// A ball with both renderers in front of a camera on the null backend.
struct BallLookTest : ::testing::Test {
    // Declared first, so the world exists before the ball is made and is destroyed after the other
    // members.
    GameWorld world;
    MeshPtr sphere = MeshFactory::Sphere(0.5f, 24, 12);
    MeshPtr animal = EaredHead(0.45f);
    engine::MaterialPtr red = std::make_shared<engine::Material>(engine::ShaderKind::Lit, "Red");
    engine::MaterialPtr blue = std::make_shared<engine::Material>(engine::ShaderKind::Lit, "Blue");
    Ball* ball = nullptr;

    BallLookTest() {
        // The null backend draws nothing but records each frame, and the tests read that record.
        engine::Renderer::Init(engine::Backend::Null);
        engine::Renderer::Install(world.host.loop);
        engine::GameObject* cam = engine::GameObject::Create("Cam");
        cam->tag = "MainCamera";
        cam->transform().SetPosition({0.f, 0.f, -10.f});
        cam->AddComponent<engine::Camera>();
        ball = MakeBall("Look", true);
    }
    // The body of a destructor runs before the members are destroyed, so the renderer shuts down
    // while the world and its loop still exist.
    ~BallLookTest() override { engine::Renderer::Shutdown(); }

    // Without the impostor renderer the ball has only its mesh renderer to draw with. Ball is
    // added last, after the renderers it chooses between.
    static Ball* MakeBall(const std::string& name, bool withBallRenderer) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::MeshFilter>();
        go->AddComponent<engine::MeshRenderer>();
        if (withBallRenderer) go->AddComponent<engine::SphereImpostorRenderer>();
        return go->AddComponent<Ball>();
    }
    /// How `name` was drawn in the next frame; fails when it was drawn other than once.
    engine::DrawRecord Drawn(const std::string& name) {
        // A frame has to run first, since the record describes the last frame drawn and would
        // otherwise show the look before the change.
        world.Frames(1);
        const engine::CameraRecord& cam = engine::Renderer::lastFrame().cameras.at(0);
        std::vector<engine::DrawRecord> found;
        for (const engine::DrawRecord& d : cam.items) {
            if (d.object == name) found.push_back(d);
        }
        EXPECT_EQ(found.size(), 1u) << name << " is drawn once";
        // EXPECT_EQ does not stop the test, so an empty record is returned when nothing was drawn,
        // instead of reading past the end of the list.
        return found.empty() ? engine::DrawRecord{} : found[0];
    }
};

TEST_F(BallLookTest, TheShapeChoosesTheRendererAndTheMaterialStaysWithTheBall) {
    struct Step {
        const char* what;
        MeshPtr mesh;
        engine::MaterialPtr material;
        RenderPass pass;
        const char* drawnWith;
    };
    // The steps build on one another, and a null mesh or material keeps what the ball has. Blue is
    // set while the ball is a mesh and must still be there when the last step passes only the
    // sphere.
    const Step kSteps[] = {
        {"a round ball is a sphere impostor", sphere, red, RenderPass::Ball, "Red"},
        {"an animal shape is a mesh with the same skin", animal, nullptr, RenderPass::Opaque, "Red"},
        {"a new skin on the mesh", nullptr, blue, RenderPass::Opaque, "Blue"},
        {"back to round keeps the new skin", sphere, nullptr, RenderPass::Ball, "Blue"},
    };
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.what);
        ball->SetLook(s.mesh, s.material);
        const engine::DrawRecord d = Drawn("Look");
        EXPECT_EQ(d.pass, s.pass);
        EXPECT_EQ(d.material, s.drawnWith);
        EXPECT_EQ(ball->lookMaterial()->name, s.drawnWith);
        EXPECT_EQ(ball->lookRenderer()->enabled(), true);
    }
}

TEST_F(BallLookTest, TheImpostorTakesTheRadiusOfTheMesh) {
    // A radius other than the fixture's 0.5 shows that the value is taken from the new mesh.
    ball->SetLook(MeshFactory::Sphere(0.7f, 24, 12), red);
    EXPECT_FLOAT_EQ(ball->ballRenderer->radius, 0.7f);
}

TEST_F(BallLookTest, ABallWithoutAnImpostorDrawsEvenARoundMeshAsAMesh) {
    Ball* plain = MakeBall("Plain", false);
    plain->SetLook(sphere, red);
    EXPECT_EQ(Drawn("Plain").pass, RenderPass::Opaque);
}

TEST_F(BallLookTest, TheTrailStartsBehindARoundBallAndAtTheCentreOfAMesh) {
    struct Case {
        const char* what;
        MeshPtr mesh;
        float behind;  ///< how far past the centre, seen from the camera
    };
    // The distance is the mesh radius times the ball's scale: 0.5 * 0.8 = 0.4 in world units. A
    // ball drawn as a mesh keeps the trail at its centre, so the distance is 0.
    const Case kCases[] = {
        {"a round ball would hide it at its centre's depth: just past its radius", sphere, 0.5f * 0.8f},
        {"a mesh hides it behind its front", animal, 0.f},
    };
    ball->transform().SetLocalScale(engine::Vector3(0.8f));
    ball->transform().SetPosition({3.f, 4.f, 2.f});
    engine::GameObject* trail = engine::GameObject::Create("Trail", &ball->transform());
    trail->AddComponent<BallTrailAnchor>()->ball = ball;
    const engine::Vector3 centre = ball->transform().position();
    // The start point must match the camera position set in the fixture. From (0, 0, -10) to (3,
    // 4, 2) is (3, 4, 12), of length 13, so the round ball's trail belongs 0.4 along (3, 4, 12) /
    // 13 from the centre.
    const engine::Vector3 sight = glm::normalize(centre - engine::Vector3(0.f, 0.f, -10.f));
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ball->SetLook(c.mesh, red);
        // The anchor follows a change of look when a frame runs, so its position is read after
        // one.
        world.Frames(1);
        const engine::Vector3 at = trail->transform().position();
        EXPECT_NEAR(glm::length(at - (centre + sight * c.behind)), 0.f, 1e-4f);
    }
}

/// The skins of the shop on a ball whose shape is round, with a faceted skin among them.
struct BallSkinLookTest : BallLookTest {
    // Kept apart from the red default material, so a skinned look and the default look can be told
    // apart by pointer.
    engine::MaterialPtr shopBase = std::make_shared<engine::Material>(engine::ShaderKind::Lit, "Shop");
    engine::TexturePtr skinTexture = std::make_shared<engine::Texture>(4, 4);

    BallSkinLookTest() {
        AssetLibrary::AddMaterial("Default", red);
        AssetLibrary::AddMaterial("Shop", shopBase);
        AssetLibrary::AddTexture("Skin", skinTexture);
        AssetLibrary::AddMesh("Sphere", sphere);
        AssetLibrary::AddMesh("Faceted", MeshFactory::Sphere(0.5f, 8, 5));
        DataShop& shop = world.config->dataShop;
        shop.materialBall = {"Shop"};
        shop.materialBallDefault.assign(4, MaterialRef{"Default"});
        // Skin 0 gets neither a mesh nor textures: it stands for the default look, which takes its
        // mesh from the ball's shape and its material from the defaults.
        shop.balls.resize(3);
        shop.balls[1].meshModel = {"Sphere"};
        shop.balls[2].meshModel = {"Faceted"};
        for (int skin : {1, 2}) shop.balls[size_t(skin)].listTexture.assign(4, TextureRef{"Skin"});
        world.game().isHaveShop = true;
        // Skin 0 returns to this mesh, so without it the ball could not become round again after a
        // faceted skin.
        ball->shapeMesh = sphere;
    }
};

TEST_F(BallSkinLookTest, SkinsMoveTheBallBetweenImpostorAndMeshAndBack) {
    struct Case {
        const char* what;
        int skin;
        RenderPass pass;
        bool skinned;
    };
    // One ball goes through the cases in order, so each row tests a change from the row before.
    // The faceted skin is entered both from the default look and from a round skin.
    const Case kCases[] = {
        {"the default look of a round shape", 0, RenderPass::Ball, false},
        {"a faceted skin keeps its facets", 2, RenderPass::Opaque, true},
        {"a round skin", 1, RenderPass::Ball, true},
        {"faceted again", 2, RenderPass::Opaque, true},
        {"the default skin brings the shape's own mesh back", 0, RenderPass::Ball, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        world.player().idSelectBall = c.skin;
        ball->ChangeTexture();
        EXPECT_EQ(Drawn("Look").pass, c.pass);
        const engine::MaterialPtr material = ball->lookMaterial();
        ASSERT_TRUE(material);
        // A skinned look must carry the skin's texture and the default look must not, so a texture
        // left over from the row before would fail here.
        EXPECT_EQ(material->mainTexture() == skinTexture, c.skinned);
        EXPECT_EQ(material == red, !c.skinned) << "the default material is shared";
    }
    // The skin's texture therefore has to go on a material of the ball's own; set on the shared
    // base, it would show on everything else that uses that base.
    EXPECT_EQ(shopBase->mainTexture(), nullptr) << "the shop's base material keeps no skin";
}

}  // namespace
