/*
 * Checks that a press no UI element takes reaches the scene collider under it, as mouse callbacks
 * on that object's behaviours. The fixture adds physics, the scene pointer and a main camera to
 * the UI scene. Tests place box colliders, step the host, then ask Pick what lies under a screen
 * point or inject presses and compare the log that the Tappables share.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScenePointer.h"

using namespace engine;

namespace {

struct Tappable : Behaviour {
    std::vector<std::string>* log = nullptr;
    void OnMouseDown() override { log->push_back(name() + " down"); }
    void OnMouseUp() override { log->push_back(name() + " up"); }
};

struct ScenePointerTest : test::UiScene {
    std::vector<std::string> log;

    ScenePointerTest() {
        Physics::Install(host.loop);
        ScenePointer::Install();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetPosition({0, 0, -10});  // looking along +z at the origin
        cam->AddComponent<Camera>();
    }

    GameObject* Ball(const char* name, Vector3 at, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->layer = layer;
        go->transform().SetPosition(at);
        go->AddComponent<BoxCollider>();
        go->AddComponent<Tappable>()->log = &log;
        return go;
    }
};

TEST_F(ScenePointerTest, APressNoUiTakesReachesTheColliderUnderIt) {
    Ball("near", {0, 0, 0});
    Ball("far", {0, 0, 5});
    host.Step();
    // The middle of the 540x960 screen, so the camera looks through it straight along +z at x = y
    // = 0, where both balls sit; only depth tells them apart.
    const Vector2 centre{270, 480};
    EXPECT_EQ(ScenePointer::Pick(centre)->name, "near");
    Press(centre);
    host.Step();
    Release({10, 10});  // let go elsewhere: the pressed object still hears it
    host.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"near down", "near up"}));

    // A UI image over the same spot keeps the press in the UI.
    log.clear();
    // One screen pixel is two canvas units, so 400x400 units cover 200x200 pixels around the
    // centre, and the tap falls inside.
    Panel("hud", nullptr, {0, 0}, {400, 400});
    Tap(centre);
    EXPECT_TRUE(log.empty());
}

TEST_F(ScenePointerTest, LayersTheCameraSkipsAndIgnoreRaycastAreNotHit) {
    Ball("hidden", {0, 0, 0}, Layers::NameToLayer("Ignore Raycast"));
    GameObject* body = Ball("body", {0, 0, 3});
    body->AddComponent<Rigidbody>()->SetIsKinematic(true);
    host.Step();
    // "hidden" at z 0 stands in front of "body" at z 3, so getting body shows that the ignored
    // layer does not block what is behind it.
    EXPECT_EQ(ScenePointer::Pick({270, 480}), body);
    // Ball puts objects on layer 0 by default, so clearing that bit hides body from the camera;
    // "hidden" stays ignored by its own layer.
    Camera::main()->cullingMask = ~Layers::Bit(0);
    EXPECT_EQ(ScenePointer::Pick({270, 480}), nullptr);
    EXPECT_EQ(ScenePointer::Pick({5, 5}), nullptr);
}

}  // namespace
