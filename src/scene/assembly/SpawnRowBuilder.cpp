#include "scene/assembly/SpawnRowBuilder.h"

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SphereImpostorRenderer.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICameraView.h"
#include "gameplay/Ball.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "gameplay/flow/GamePlayGroup.h"
#include "scene/assembly/PlayAreaDesc.h"
#include "scene/assembly/RowCameraRig.h"
#include "scene/assembly/UniformWorldScale.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace scene {
namespace {

/// The display ball sits in the upper part of the button, the count under it.
constexpr float BALL_RAISE = 0.12f;   ///< of the button's height, above its centre
constexpr float COUNT_HEIGHT = 0.3f;  ///< of the button's height, along its bottom

GameObject* TemplateChild(const std::string& name, GameObject* parent) {
    GameObject* go =
        engine::SceneManager::Templates().CreateObject(name, parent ? &parent->transform() : nullptr);
    engine::EnsureRectTransform(*go);
    return go;
}

engine::Text* AddCount(GameObject& button, const SpawnRowDesc& d) {
    GameObject* go = TemplateChild("Count", &button);
    auto& rect = *go->GetComponent<RectTransform>();
    rect.SetAnchors({0.f, 0.f}, {1.f, COUNT_HEIGHT});
    rect.SetOffsetMin({0.f, 0.f});
    rect.SetOffsetMax({0.f, 0.f});
    auto* label = go->AddComponent<engine::Text>();
    label->fontSize = d.countFontSize;
    label->color = d.countColor;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->horizontalOverflow = engine::Text::HorizontalOverflow::Overflow;
    return label;
}

Ball* AddDisplayBall(GameObject& button, const SpawnRowDesc& d) {
    GameObject* go = engine::SceneManager::Templates().CreateObject("DisplayBall", &button.transform());
    go->layer = engine::Layers::NameToLayer(d.ballLayer);
    go->transform().SetLocalPosition({0.f, BALL_RAISE * d.buttonSize.y, 0.f});
    auto* ball = go->AddComponent<Ball>();
    ball->meshBall = go->AddComponent<engine::MeshFilter>();
    ball->meshRendererBall = go->AddComponent<engine::MeshRenderer>();
    ball->ballRenderer = go->AddComponent<engine::SphereImpostorRenderer>();
    ball->SetLook(nullptr, nullptr);  // nothing to draw until a level gives it a look
    // The canvas leaves z unscaled: a sphere drawn at the largest axis would come out too big.
    go->AddComponent<UniformWorldScale>();
    return ball;
}

/// A button the player holds: the trigger's press and release go to the button, which the
/// game flow wires for each level.
GameObject* BuildButtonTemplate(const std::string& name, const engine::SpritePtr& sprite,
                                const SpawnRowDesc& d) {
    // Templates outlive the scene: a reloaded scene's row uses the ones already built.
    if (GameObject* built = engine::SceneManager::Templates().FindRoot(name)) return built;
    GameObject* root = TemplateChild(name, nullptr);
    root->GetComponent<RectTransform>()->SetSizeDelta(d.buttonSize);
    auto* image = root->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->type = engine::Image::Type::Sliced;
    auto* button = root->AddComponent<ButtonSpawnBall>();
    auto* trigger = root->AddComponent<engine::EventTrigger>();
    trigger->onPointerDown.AddListener(button, &ButtonSpawnBall::Press);
    trigger->onPointerUp.AddListener(button, &ButtonSpawnBall::Release);
    button->btn = trigger;
    button->ballCountTxt = AddCount(*root, d);
    button->ball = AddDisplayBall(*root, d);
    return root;
}

GameObject* Stretched(const std::string& name, GameObject& parent) {
    GameObject* go = engine::CreateUIObject(name, &parent.transform());
    go->GetComponent<RectTransform>()->Stretch();
    return go;
}

}  // namespace

BottomButtonGroup* BuildSpawnRow(engine::Transform& parent, const SpawnRowDesc& d, GamePlayGroup& group) {
    GameObject* rowObject = engine::CreateUIObject("bottomButtonGroup", &parent);
    auto& rect = *rowObject->GetComponent<RectTransform>();
    rect.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    rect.SetPivot({0.5f, 0.f});
    rect.SetSizeDelta({0.f, d.height});
    rect.SetAnchoredPosition({0.f, d.bottom});
    auto* row = rowObject->AddComponent<BottomButtonGroup>();
    row->btnPrefabOld = BuildButtonTemplate("Button Spawn Ball", d.buttonSprite, d);
    row->btnPrefabV1 = BuildButtonTemplate("Button Spawn Ball V1", d.buttonSpriteV1, d);

    // Buttons are added under this holder level by level; the ball view after it draws over
    // them all.
    GameObject* buttons = Stretched("Buttons", *rowObject);
    buttons->AddComponent<engine::HorizontalLayoutGroup>()->spacing = d.spacing;
    row->btnParent = &buttons->transform();

    GameObject* view = Stretched("BallView", *rowObject);
    auto* ballView = view->AddComponent<engine::UICameraView>();
    ballView->camera = group.bottomGroupCamera;
    if (engine::Camera* camera = group.bottomGroupCamera.Get()) {
        auto* rig = camera->gameObject().AddComponent<RowCameraRig>();
        rig->camera = camera;
        rig->row = view->GetComponent<RectTransform>();
    }
    return row;
}

}  // namespace scene
