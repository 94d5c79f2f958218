/*
 * Checks which cameras a rendered frame contains, in what order, and which objects they draw. A
 * test sets up cameras and meshes through the fixture, calls Frame() and compares the names in the
 * returned FrameRecord with what the scene should give. Scene changes therefore have to come
 * before the Frame() call. The lookup of Camera::main() needs no frame and reads the live cameras
 * directly.
 */
#include "RenderFixture.h"
#include "engine/core/Layers.h"

using namespace engine;

namespace {

struct CameraOrderTest : test::RenderFixture {};

TEST_F(CameraOrderTest, CamerasDrawByDepthWhateverTheirCreationOrder) {
    // The depths -3, -2, -1, 10 are created out of order, so neither creation order nor its
    // reverse gives the expected list.
    MakeCamera("Blur", 10);
    MakeCamera("Level", -3);
    MakeCamera("Ball", -1);
    MakeCamera("Checker", -2);
    const FrameRecord& f = Frame();
    std::vector<std::string> names;
    for (const CameraRecord& c : f.cameras) names.push_back(c.camera);
    EXPECT_EQ(names, (std::vector<std::string>{"Level", "Checker", "Ball", "Blur"}));
}

TEST_F(CameraOrderTest, DisabledCamerasAndInactiveObjectsDrawNothing) {
    Camera* off = MakeCamera("Off", 0);
    MakeCamera("On", 1);
    off->SetEnabled(false);
    GameObject* hidden = MakeMesh("Hidden", {0, 0, 0}, Mat(ShaderKind::Lit));
    MakeMesh("Shown", {0, 0, 0}, Mat(ShaderKind::Lit));
    // Both meshes share position and shader kind, so only the active flag can explain a missing
    // "Hidden".
    hidden->SetActive(false);
    const FrameRecord& f = Frame();
    ASSERT_EQ(f.cameras.size(), 1u);
    EXPECT_EQ(f.cameras[0].camera, "On");
    EXPECT_EQ(f.cameras[0].ObjectNames(), std::vector<std::string>{"Shown"});
}

TEST_F(CameraOrderTest, EachCameraDrawsOnlyTheLayersInItsMask) {
    const int tube = 8, ball = 9, checker = 10;
    Camera* all = MakeCamera("All", 0);
    Camera* tubeCam = MakeCamera("TubeCam", 1);
    Camera* ballCam = MakeCamera("BallCam", 2);
    Camera* none = MakeCamera("None", 3);
    tubeCam->cullingMask = Layers::Bit(tube) | Layers::Bit(checker);
    ballCam->cullingMask = Layers::Bit(ball);
    // A zero mask empties the camera's object list but does not drop the camera: FindCamera must
    // still return a record for "None".
    none->cullingMask = 0;
    (void)all;
    MakeMesh("Tube", {0, 0, 0}, Mat(ShaderKind::Lit), tube);
    MakeMesh("Line", {0, 0, 0}, Mat(ShaderKind::Lit), checker);
    GameObject* b = GameObject::Create("Ball");
    b->layer = ball;
    b->AddComponent<SphereImpostorRenderer>();

    const FrameRecord& f = Frame();
    struct Case {
        const char* camera;
        std::vector<std::string> objects;
    };
    const Case cases[] = {
        {"All", {"Tube", "Line", "Ball"}},
        {"TubeCam", {"Tube", "Line"}},
        {"BallCam", {"Ball"}},
        {"None", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camera);
        const CameraRecord* rec = f.FindCamera(c.camera);
        ASSERT_NE(rec, nullptr);
        auto got = rec->ObjectNames();
        auto want = c.objects;
        // Only membership matters here. Both lists are sorted so that the order in which meshes
        // and balls are drawn cannot fail the test.
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
    }
}

TEST_F(CameraOrderTest, ObjectsOutsideTheViewAreCulled) {
    // From z = -10 looking along +z, "Ahead" lies 15 units in front, "Behind" 20 units at the
    // back, and "FarLeft" 10 in front but 200 to the side.
    MakeCamera("Cam", 0, {0, 0, -10});
    MakeMesh("Ahead", {0, 0, 5}, Mat(ShaderKind::Lit));
    MakeMesh("Behind", {0, 0, -30}, Mat(ShaderKind::Lit));
    MakeMesh("FarLeft", {-200, 0, 0}, Mat(ShaderKind::Lit));
    EXPECT_EQ(Frame().cameras.at(0).ObjectNames(), std::vector<std::string>{"Ahead"});
}

TEST_F(CameraOrderTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* other = MakeCamera("Other", 0);
    Camera* main = MakeCamera("Main", 1);
    main->gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), main);
    // With the tagged camera disabled, main() gives null and does not fall back to the enabled but
    // untagged "Other".
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
}

TEST_F(CameraOrderTest, OverlaysRunInOrderAndCanDrawACameraIntoARect) {
    Camera* ui3d = MakeCamera("Preview", 0);
    ui3d->SetEnabled(false);  // drawn only through the overlay
    MakeMesh("Thing", {0, 0, 0}, Mat(ShaderKind::Lit));
    std::vector<int> calls;
    Renderer::AddOverlay(20, [&](RenderContext&) { calls.push_back(20); });
    // Pushes 99 rather than its order 5, so a run after removal would show up in the list.
    const int removed = Renderer::AddOverlay(5, [&](RenderContext&) { calls.push_back(99); });
    Renderer::AddOverlay(10, [&](RenderContext& rc) {
        calls.push_back(10);
        rc.DrawCamera(*ui3d, Rect(10, 20, 100, 50));
        // One quad takes four vertices; the last argument of DrawQuads counts quads, which is what
        // overlayQuads adds up.
        UiVertex quad[4];
        rc.DrawQuads(nullptr, quad, 1);
    });
    Renderer::RemoveOverlay(removed);
    const FrameRecord& f = Frame();
    EXPECT_EQ(calls, (std::vector<int>{10, 20}));
    ASSERT_EQ(f.cameras.size(), 1u);
    EXPECT_TRUE(f.cameras[0].fromOverlay);
    EXPECT_EQ(f.cameras[0].viewport, Rect(10, 20, 100, 50));
    EXPECT_EQ(f.cameras[0].ObjectNames(), std::vector<std::string>{"Thing"});
    EXPECT_EQ(f.overlayQuads, 1);
}

}  // namespace
