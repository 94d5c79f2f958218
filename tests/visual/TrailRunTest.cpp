#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "OffscreenGl.h"
#include "PixelStats.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

/// Trails drawn together in one upload must look as drawn one by one: the same trails,
/// each given its own copy of the line material (the same look, so no two can share a
/// draw), make the reference picture.
struct TrailRunTest : ::testing::Test {
    /// Crossing, overlapping trails of different colours, so a lost, misplaced or
    /// reordered one shows. `ownMaterials` gives each trail a material of its own.
    static std::shared_ptr<Texture> Draw(bool ownMaterials, const std::string& name) {
        test::TestHost host;
        GameObject* cam = GameObject::Create("Camera");
        cam->transform().SetPosition({0, 0, -6});
        cam->AddComponent<Camera>()->backgroundColor = Color(0.1f, 0.1f, 0.1f, 1);
        std::vector<GameObject*> movers;
        for (int i = 0; i < 12; ++i) {
            GameObject* go = GameObject::Create("Trail " + std::to_string(i));
            auto* trail = go->AddComponent<TrailRenderer>();
            trail->time = 10.f;
            trail->startWidth = 0.3f;
            trail->endWidth = 0.1f;
            const float hue = float(i) / 12.f;
            trail->colorGradient =
                Gradient::Between(Color(hue, 1.f - hue, 0.5f, 1.f), Color(1.f - hue, 0.3f, hue, 0.4f));
            if (ownMaterials) trail->SetSharedMaterial(std::make_shared<Material>(*DefaultMaterials::Line()));
            movers.push_back(go);
        }
        std::string error;
        EXPECT_TRUE(test::StartOffscreenGl(240, 240, &error)) << error;
        for (int step = 0; step < 8; ++step) {
            for (size_t i = 0; i < movers.size(); ++i) {
                const float a = float(i) * 0.52f + float(step) * 0.25f;
                const Vector3 centre(float(i % 4) - 1.5f, float(i / 4) - 1.f, float(i) * 0.1f);
                movers[i]->transform().SetPosition(centre + Vector3(std::cos(a), std::sin(a * 1.3f), 0.f));
            }
            host.Step();
            Renderer::RenderFrame();
        }
        const std::string path = std::string(PLUMBIX_BINARY_DIR) + "/trail_run_" + name + ".png";
        EXPECT_TRUE(Renderer::Screenshot(path, &error)) << error;
        Renderer::Shutdown();
        auto shot = Texture::Load(path, &error);
        EXPECT_TRUE(shot) << error;
        return shot;
    }
};

TEST_F(TrailRunTest, TrailsDrawnTogetherLookAsDrawnOneByOne) {
    auto together = Draw(false, "together");
    auto apart = Draw(true, "apart");
    ASSERT_TRUE(together && apart);
    const test::PictureDiff d = test::Compare(*together, *apart);
    EXPECT_LE(d.largest, 1.f);
    const Color backdrop(0.1f, 0.1f, 0.1f, 1);
    EXPECT_LT(test::CountNear(*together, backdrop, 2.f), 240 * 240 * 9 / 10)
        << "the trails are in the picture";
}

}  // namespace
