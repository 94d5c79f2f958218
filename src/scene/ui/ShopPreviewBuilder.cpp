/*
 * Builds a small glass tube with colliders far from the play area and shows it inside the shop
 * through a camera view. The tube's root has no parent and only the view goes under `viewParent`,
 * so the two are tied together by the `ControlBallShop` on the root, which keeps the view, the
 * spawn point and the parent for balls. The tube's objects share one layer, which is also the
 * camera's whole culling mask: an object put there on another layer would not be drawn.
 */
#include "scene/ui/ShopPreviewBuilder.h"

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICameraView.h"
#include "gameplay/AssetLibrary.h"
#include "scene/TubeShape.h"
#include "scene/ui/UiStyle.h"
#include "ui/shop/ControlBallShop.h"

namespace scene::ui {
namespace {
using engine::GameObject;
using engine::Vector3;
const Vector3 ORIGIN{0.f, -1000.f, 0.f};  // far under the table, out of every other camera's sight
constexpr float RADIUS = 0.95f;
constexpr float HEIGHT = 3.4f;
constexpr int WALLS = 12;
constexpr float WALL = 0.4f;

GameObject* Child(const std::string& name, engine::Transform& parent, int layer) {
    GameObject* go = GameObject::Create(name, &parent);
    go->layer = layer;
    return go;
}

// A ring of boxes approximates the round wall. Each is twice the glass height and centred at half
// of it, so the ring runs from y -1.7 to 5.1 and also encloses the spawn point above the rim. The
// floor's top face is at y 0.
void Walls(engine::Transform& root, int layer) {
    GameObject* floor = Child("floor", root, layer);
    floor->transform().SetLocalPosition({0.f, -0.5f, 0.f});
    floor->AddComponent<engine::BoxCollider>()->SetSize({3.f, 1.f, 3.f});
    // Side of a 12-sided ring at its outer radius: 2 * 1.35 * tan(15 degrees) is about 0.72, and
    // the extra 0.05 makes neighbours overlap so the corners have no gaps.
    const float side = 2.f * (RADIUS + WALL) * std::tan(3.14159265f / WALLS) + 0.05f;
    for (int i = 0; i < WALLS; ++i) {
        const float angle = 360.f / WALLS * float(i);
        GameObject* wall = Child("wall", root, layer);
        wall->transform().SetLocalEulerAngles({0.f, angle, 0.f});
        const float a = angle * 3.14159265f / 180.f;
        // Centre of the box's thickness: 0.95 + 0.2 = 1.15, which leaves the inner face at 0.95,
        // the radius of the glass.
        const float d = RADIUS + WALL * 0.5f;
        wall->transform().SetLocalPosition({d * std::sin(a), HEIGHT * 0.5f, d * std::cos(a)});
        wall->AddComponent<engine::BoxCollider>()->SetSize({side, HEIGHT * 2.f, WALL});
    }
}

void Glass(engine::Transform& root, int layer) {
    GameObject* glass = Child("glass", root, layer);
    TubeShape shape;
    shape.section = engine::MeshFactory::CircleSection(RADIUS, 32);
    shape.height = HEIGHT;
    shape.wallThickness = 0.06f;
    glass->AddComponent<engine::MeshFilter>()->mesh = shape.Mesh();
    auto* renderer = glass->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(AssetLibrary::Material(MaterialRef{"Tube Glass"}));
    renderer->castShadows = false;
}

engine::Camera* Camera(engine::Transform& root, int layer) {
    GameObject* go = Child("cameraPreview", root, layer);
    go->transform().SetLocalPosition({0.f, HEIGHT * 0.56f, -6.4f});
    go->transform().SetLocalEulerAngles({5.f, 0.f, 0.f});
    auto* camera = go->AddComponent<engine::Camera>();
    // Only depth is cleared, so the shop's picture already drawn stays visible around the tube.
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->cullingMask = engine::Layers::Bit(layer);
    camera->fieldOfView = 38.f;
    camera->SetEnabled(false);  // drawn inside the shop's view
    return camera;
}
}  // namespace

ControlBallShop* BuildShopPreview(engine::Transform& viewParent) {
    const int layer = engine::Layers::NameToLayer(ControlBallShop::BALL_LAYER);
    GameObject* root = GameObject::Create("ShopPreview");
    root->layer = layer;
    root->transform().SetPosition(ORIGIN);
    Walls(root->transform(), layer);
    Glass(root->transform(), layer);
    engine::Camera* camera = Camera(root->transform(), layer);
    GameObject* spawn = Child("spawn", root->transform(), layer);
    // Local y 4.0: above the glass rim at 3.4 but below the colliders' top at 5.1.
    spawn->transform().SetLocalPosition({0.f, HEIGHT + 0.6f, 0.f});
    GameObject* balls = Child("balls", root->transform(), layer);
    auto* preview = root->AddComponent<ControlBallShop>();
    preview->spawn = &spawn->transform();
    preview->parentBall = &balls->transform();

    GameObject* view = Fill("cameraViewTube", viewParent, 8.f);
    view->AddComponent<engine::UICameraView>()->camera = camera;
    preview->cameraViewTube = view;
    return preview;
}

}  // namespace scene::ui
