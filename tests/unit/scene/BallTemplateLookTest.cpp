// The shipped ball templates on the null backend: round balls are sphere impostors the size
// of their colliders, the shape sets are meshes, and the display ball on a spawn button
// follows the shape set chosen.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SphereImpostorRenderer.h"
#include "engine/time/Log.h"
#include "framework/Pool.h"
#include "game/Game.h"
#include "game/config/GameConfig.h"
#include "game/profile/PlayerSecret.h"
#include "gameplay/AssetLibrary.h"
#include "gameplay/Ball.h"
#include "gameplay/buttons/ButtonSpawnBall.h"
#include "scene/TemplateLibrary.h"
#include "scene/assembly/UniformWorldScale.h"
#include "support/TestHost.h"

namespace {

using engine::GameObject;
using engine::RenderPass;
using engine::Vector3;

const char* const kSizes[] = {"XL", "L", "M", "S"};

// Each test gets its own host, template library and camera. The host is declared first, so it is
// built before the renderer is installed on its loop, and it is destroyed after the destructor
// body has shut the renderer down.
class BallTemplateLook : public ::testing::Test {
  protected:
    test::TestHost host;
    TemplateLibrary library;
    engine::Camera* camera = nullptr;

    BallTemplateLook() {
        engine::Log::SetEcho(false);
        // A load error is recorded as a test failure, not thrown, so the rest of the set-up still
        // runs and the message shows up beside whatever fails later.
        if (auto error = library.Load(std::filesystem::path(PLUMBIX_SOURCE_DIR) / "assets/templates"))
            ADD_FAILURE() << error->what();
        engine::Renderer::Init(engine::Backend::Null);
        // Hooking the renderer into the host's loop is what makes host.Step() draw a frame; Drawn
        // relies on that.
        engine::Renderer::Install(host.loop);
        // The tests place their balls at z 0, twenty units from this camera. Drawn reads the
        // record of camera 0, so one has to exist before it is called.
        GameObject* cam = GameObject::Create("Cam");
        cam->transform().SetPosition({0.f, 0.f, -20.f});
        camera = cam->AddComponent<engine::Camera>();
    }
    // The renderer goes first, while the scenes and assets it was drawing still exist; the scenes
    // are reset next, and the asset library is cleared last. The members, host included, are
    // destroyed after this body.
    ~BallTemplateLook() override {
        engine::Renderer::Shutdown();
        engine::SceneManager::ResetAll();
        AssetLibrary::Clear();
    }

    // Throws on a missing name, so the test that asked fails with that name instead of
    // dereferencing null.
    static GameObject& Template(const std::string& name) {
        GameObject* go = engine::SceneManager::Templates().FindRoot(name);
        if (!go) throw std::runtime_error("no template " + name);
        return *go;
    }
    /// A ball of the template at `at`, given its look as a level does.
    static Ball* Place(const std::string& name, const Vector3& at) {
        // Works on a copy, so the loaded template keeps its state for the next ball made from it.
        GameObject* go = engine::Instantiate(Template(name), at, engine::math::Identity(), nullptr);
        auto* ball = go->GetComponent<Ball>();
        ball->Init(at.y, 0, false);
        return ball;
    }
    /// How many of the next frame's draws of objects whose names start with `prefix` went through `pass`.
    int Drawn(const std::string& prefix, RenderPass pass) {
        // Steps the host first and then reads the last frame, so the count includes objects placed
        // or changed since the previous call. Two calls in a row look at two different frames.
        host.Step();
        int n = 0;
        // rfind with position 0 can match at the start of the name alone, which makes it a prefix
        // test: "Ball" counts "Ball XL" but not "Display".
        for (const engine::DrawRecord& d : engine::Renderer::lastFrame().cameras.at(0).items)
            n += d.object.rfind(prefix, 0) == 0 && d.pass == pass ? 1 : 0;
        return n;
    }
};

TEST_F(BallTemplateLook, ARoundBallIsDrawnTheSizeOfItsCollider) {
    for (const char* size : kSizes) {
        const std::string name = std::string("Ball ") + size;
        SCOPED_TRACE(name);
        Ball* ball = Place(name, {0.f, 0.f, 0.f});
        const Vector3 scale = ball->transform().lossyScale();
        std::vector<engine::ShapePart> parts;
        // The collider reports its shape at the ball's world scale, which gives the physical
        // radius to compare the drawn one with. A plain ball must come out as exactly one part.
        ball->GetComponent<engine::SphereCollider>()->AppendParts(scale, 0, parts);
        ASSERT_EQ(parts.size(), 1u);

        // The look is collected by hand into a separate list, so the instance data can be read
        // without drawing a frame. Begin comes before Collect and Finish before balls() is read.
        engine::DrawList list;
        const engine::CameraView view = engine::CameraView::FromCamera(*camera, {0, 0, 540, 960});
        list.Begin(view);
        ball->lookRenderer()->Collect(list, view);
        list.Finish();
        ASSERT_EQ(list.balls().size(), 1u);
        const float drawn = list.balls()[0].instance.centreRadius.w;
        EXPECT_FLOAT_EQ(drawn, parts[0].radius);
        // The mesh sphere it stands in for has the same size.
        EXPECT_NEAR(drawn, ball->lookMesh()->bounds().extents().x * scale.x, 1e-4f);
        engine::Destroy(&ball->gameObject());
        // The step lets the destroyed ball go before the next size is placed on the same spot.
        host.Step();
    }
}

// Counts both passes for each set, so a ball that is drawn twice, or not at all, fails as surely
// as one drawn in the wrong pass.
TEST_F(BallTemplateLook, RoundBallsAreImpostorsAndShapeSetsMeshes) {
    struct Case {
        const char* set;
        bool round;
    };
    const Case kCases[] = {{"Ball", true}, {"Animal", false}, {"Donut", false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.set);
        std::vector<Ball*> balls;
        // Lays out three of each size in a grid: i % 4 picks the size and the column, i / 4 the
        // row. For i = 6 that is size M at x 0.5, y 1.
        for (int i = 0; i < 12; ++i) {
            const std::string name = std::string(c.set) + " " + kSizes[i % 4];
            balls.push_back(Place(name, {float(i % 4) - 1.5f, float(i / 4), 0.f}));
        }
        EXPECT_EQ(Drawn(c.set, RenderPass::Ball), c.round ? 12 : 0);
        EXPECT_EQ(Drawn(c.set, RenderPass::Opaque), c.round ? 0 : 12);
        for (Ball* b : balls) engine::Destroy(&b->gameObject());
        // Without this step the old balls could still be in the frame when the next set is
        // counted.
        host.Step();
    }
}

TEST_F(BallTemplateLook, ABallUnderACanvasIsDrawnAtItsSizeOnScreen) {
    // A canvas scales x and y only; the sphere is as wide as the mesh it replaces.
    const Vector3 kParentScales[] = {{0.5f, 0.5f, 1.f}, {2.f, 2.f, 1.f}, {1.f, 1.f, 1.f}};
    for (const Vector3& p : kParentScales) {
        SCOPED_TRACE(p.x);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->transform().SetLocalScale(p);
        Ball* ball = Place("Ball XL", {0.f, 0.f, 0.f});
        // Passing false keeps the local values, so the canvas scale acts on the ball. With a
        // parent scale of 0.5 and a local scale of 60, x and y come to 30 in the world while z
        // stays at 60.
        ball->transform().SetParent(&canvas->transform(), false);
        ball->transform().SetLocalScale(Vector3(60.f));
        ball->gameObject().AddComponent<UniformWorldScale>();
        host.Step();
        // The expected radius follows x, not z: for a parent scale of 0.5 it is 0.5 * 60 * 0.5 =
        // 15, where the unscaled z axis would give 30.
        EXPECT_FLOAT_EQ(ball->ballRenderer->worldRadius(), 0.5f * 60.f * p.x);
        engine::Destroy(canvas);
        host.Step();
    }
}

/// A spawn button's display ball as the spawn row builds it, with both renderers.
TEST_F(BallTemplateLook, TheDisplayBallFollowsTheShapeSetChosen) {
    GameConfig& config = *Pool::Get<GameConfig>();
    PakageBall plain, animals;
    for (const char* size : kSizes) {
        plain.listBall.push_back({std::string("Ball ") + size});
        plain.listMaterial.push_back({std::string("Ball ") + size});
        animals.listBall.push_back({std::string("Animal ") + size});
        animals.listMaterial.push_back({std::string("Animal ") + size});
    }
    // The position in this list is what indexShape selects: 0 is the plain set, 1 the animals.
    // Both are filled in kSizes order, so index 2 is size M in either set.
    config.sizeBallConfig.pakageBalls = {plain, animals};
    Pool::Get<Korvo::Game>()->isHaveShape = true;

    GameObject* root = GameObject::Create("Button");
    auto* button = root->AddComponent<ButtonSpawnBall>();
    GameObject* go = GameObject::Create("Display", &root->transform());
    auto* display = go->AddComponent<Ball>();
    // The display carries a mesh renderer and an impostor renderer on one object, because the
    // button has to change from one to the other when the set changes.
    display->meshBall = go->AddComponent<engine::MeshFilter>();
    display->meshRendererBall = go->AddComponent<engine::MeshRenderer>();
    display->ballRenderer = go->AddComponent<engine::SphereImpostorRenderer>();
    button->ball = display;

    struct Case {
        int shapeSet;
        RenderPass pass;
        const char* material;
    };
    // Goes to the animals, to the plain balls and back again, so the switch is checked in both
    // directions and on a display that has already shown the other kind.
    const Case kCases[] = {{1, RenderPass::Opaque, "Animal M"},
                           {0, RenderPass::Ball, "Ball M"},
                           {1, RenderPass::Opaque, "Animal M"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.shapeSet);
        Pool::Get<PlayerSecret>()->indexShape = c.shapeSet;
        // The config names "Ball M" in all three cases, yet "Animal M" is expected for set 1: the
        // look has to come from the chosen set, not from the name given here.
        button->Init(BallConfig{3, {"Ball M"}}, 2);
        EXPECT_EQ(Drawn("Display", c.pass), 1);
        // The other pass must be empty too, or the renderer of the previous set would still be
        // drawing over the new one.
        EXPECT_EQ(Drawn("Display", c.pass == RenderPass::Ball ? RenderPass::Opaque : RenderPass::Ball), 0);
        EXPECT_EQ(display->lookMaterial()->name, c.material);
    }
}

}  // namespace
