/*
 * Checks the order in which a DrawList hands out balls and BuildLighting hands out lights. Each
 * test places objects in front of one fixed camera, calls Collect to fill the list, and then
 * compares names or lighting values. Ball orders are indices into the list's balls, turned into
 * names for readable failures.
 */
#include "RenderFixture.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderWorld.h"

using namespace engine;

namespace {

/// Balls in front of a camera at (0, 0, -10) looking along +z, collected by hand.
struct BallOrderTest : test::RenderFixture {
    Camera* cam = MakeCamera("Cam", 0, {0, 0, -10});
    DrawList list;

    GameObject* Ball(const std::string& name, Vector3 p, float radius, MaterialPtr mat = nullptr) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(p);
        auto* br = go->AddComponent<SphereImpostorRenderer>();
        br->radius = radius;
        if (mat) br->SetSharedMaterial(std::move(mat));
        return go;
    }

    // The order matters: Begin sets the view the renderers collect against, and the sorted results
    // are read only after Finish.
    void Collect() {
        list.Begin(CameraView::FromCamera(*cam, cam->pixelRect()));
        for (RenderComponent* r : RenderWorld::renderers()) r->Collect(list, list.view());
        list.Finish();
    }

    std::vector<std::string> NearestFirst() const {
        std::vector<std::string> names;
        for (uint32_t i : list.ballsNearestFirst()) names.push_back(list.balls()[i].owner->gameObject().name);
        return names;
    }
};

TEST_F(BallOrderTest, NearestSurfaceFirstNotNearestCentre) {
    Ball("Far", {0, 0, 6}, 0.5f);
    Ball("Near", {0.2f, 0, 0}, 0.5f);
    // Its centre is further than Small's, but its surface is nearer: of two spheres apart
    // the one with the smaller power (distance^2 - radius^2) is in front where they overlap.
    Ball("Big", {-3, 0, 2}, 2.5f);
    // Measured from the camera, Big has 9 + 144 - 6.25 = 146.75 and Small 9 + 9 + 134.56 - 0.04 =
    // 152.52, so Big comes first. By centres alone it would be 153 against 152.56, the other way
    // round. Near has 99.79 and Far 255.75.
    Ball("Small", {-3, 3, 1.6f}, 0.2f);
    Collect();
    EXPECT_EQ(NearestFirst(), (std::vector<std::string>{"Near", "Big", "Small", "Far"}));
}

TEST_F(BallOrderTest, BatchesKeepNearestFirstAndComeInTheOrderOfTheirNearestBall) {
    auto plain = Mat(ShaderKind::Lit, "Plain");
    auto shiny = Mat(ShaderKind::Lit, "Shiny");
    shiny->SetFloat("_Glossiness", 0.95f);
    // Created out of depth order on purpose to the check: S3 comes first here but is the furthest.
    // The shiny batch leads because S0 at distance 10 beats P1 at 11, even though S3 at 13 lies
    // behind both plain balls.
    Ball("S3", {0, 0, 3}, 0.5f, shiny);
    Ball("P2", {0, 0, 2}, 0.5f, plain);
    Ball("S0", {0, 0, 0}, 0.5f, shiny);
    Ball("P1", {0, 0, 1}, 0.5f, plain);
    Collect();
    ASSERT_EQ(list.ballBatches().size(), 2u);
    auto names = [&](const BallBatch& b) {
        std::vector<std::string> out;
        for (uint32_t i : b.balls) out.push_back(list.balls()[i].owner->gameObject().name);
        return out;
    };
    EXPECT_EQ(names(list.ballBatches()[0]), (std::vector<std::string>{"S0", "S3"}));
    EXPECT_EQ(names(list.ballBatches()[1]), (std::vector<std::string>{"P1", "P2"}));
}

TEST_F(BallOrderTest, ShadowCastingLightComesFirst) {
    // Fill is created before Key, so keeping creation order would put blue at index 0. The shadow
    // light must move ahead of it, taking its colour along.
    GameObject* fill = GameObject::Create("Fill");
    fill->AddComponent<Light>()->color = Color(0, 0, 1);
    GameObject* key = GameObject::Create("Key");
    auto* k = key->AddComponent<Light>();
    k->color = Color(1, 0, 0);
    k->shadows = LightShadows::Hard;
    Ball("A", {0, 0, 0}, 0.5f);
    Collect();
    const FrameLighting L = BuildLighting(list);
    ASSERT_EQ(L.count, 2);
    EXPECT_EQ(L.shadowLight, 0);
    EXPECT_FALSE(L.softShadows);
    EXPECT_EQ(L.color[0], Vector3(1, 0, 0));
    EXPECT_EQ(L.color[1], Vector3(0, 0, 1));
    EXPECT_GT(glm::length(L.shadowView.up), 0.99f) << "the light's view knows its up";
    EXPECT_NEAR(glm::dot(L.shadowView.up, L.shadowView.forward), 0.f, 1e-4f);
}

}  // namespace
