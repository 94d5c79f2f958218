/*
 * Turns the play area description into scene objects under one root and records the ones the game
 * needs in the root's group component. BuildPlayArea makes the root and the group first, since
 * each builder after it hangs its objects under the one and most fill in fields of the other.
 * Nothing is parsed here: materials and layers are looked up by names that came with the
 * description.
 */
#include "scene/assembly/PlayAreaBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/ConfettiDirection.h"
#include "gameplay/GameTags.h"
#include "gameplay/flow/GamePlayGroup.h"
#include "scene/assembly/ConfettiBuilder.h"
#include "scene/assembly/GameAssets.h"
#include "scene/assembly/MainCameraRig.h"
#include "scene/assembly/ThemeBackdrop.h"

using engine::GameObject;

namespace scene {
namespace {

/// Drawn before every level camera (they sit at -3 and above).
constexpr float MAIN_CAMERA_DEPTH = -10.f;

GameObject* Child(GameObject& parent, const std::string& name) {
    return GameObject::Create(name, &parent.transform());
}

void BuildMainCamera(GameObject& root, GamePlayGroup& group, const PlayAreaDesc& d) {
    GameObject* go = Child(root, "Main Camera");
    go->tag = "MainCamera";
    auto* camera = go->AddComponent<engine::Camera>();
    camera->depth = MAIN_CAMERA_DEPTH;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = d.backgroundColor;
    // Only the backdrop's layer: the levels have cameras of their own, which draw over this one.
    camera->cullingMask = engine::Layers::Bit(d.backgroundLayer);
    group.mainCamera = camera;

    // The play area's background image: the game flow sets its picture, the backdrop shows it.
    GameObject* background = engine::CreateUIObject("Background", &go->transform());
    // Has to be the layer in the camera's mask above, or the picture would not be drawn.
    background->layer = d.backgroundLayer;
    group.background = background->AddComponent<engine::Image>();
    auto* backdrop = background->AddComponent<ThemeBackdrop>();
    backdrop->image = group.background;
    backdrop->picture = background->AddComponent<engine::SpriteRenderer>();
    backdrop->distance = d.backgroundDistance;

    // Comes last because it ties together the group, the backdrop and the camera's mask, which
    // exist only now.
    auto* rig = go->AddComponent<MainCameraRig>();
    rig->group = &group;
    rig->backdrop = backdrop;
    rig->backgroundMask = camera->cullingMask;
}

void BuildBottomGroupCamera(GameObject& root, GamePlayGroup& group, const PlayAreaDesc& d) {
    auto* camera = Child(root, "Bottom Group Camera")->AddComponent<engine::Camera>();
    // Clearing depth alone keeps the colours already drawn, so the balls appear on top of the
    // buttons instead of on a blank background.
    camera->orthographic = true;
    camera->clearFlags = engine::CameraClearFlags::Depth;
    // NameToLayer gives a negative number for an unknown name; ReadSpawnRow has already refused
    // such a name, so there is no check here.
    camera->cullingMask = engine::Layers::Bit(engine::Layers::NameToLayer(d.spawnRow.ballLayer));
    camera->SetEnabled(false);  // drawn inside the row, between the buttons and what lies over them
    group.bottomGroupCamera = camera;
}

void BuildTable(GameObject& root, GamePlayGroup& group, const PlayAreaDesc& d) {
    GameObject* table = Child(root, "Table");
    table->tag = GameTags::PLANE;
    table->transform().SetLocalPosition(d.tablePosition);
    // The visible box and the collider below take the same size; change them together, or balls
    // will rest above or inside the table that is seen.
    table->AddComponent<engine::MeshFilter>()->mesh = engine::MeshFactory::Box(d.tableSize);
    auto* renderer = table->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(d.art.Material(d.tableMaterial));
    renderer->castShadows = false;
    table->AddComponent<engine::BoxCollider>()->SetSize(d.tableSize);
    group.plane = table;
}

// Puts the lights under one parent, so a single SetActive switches the whole rig. The children are
// numbered from 0: "Normal Lights 0", "Normal Lights 1".
GameObject* BuildLightRig(GameObject& root, const std::string& name, const std::vector<LightDesc>& lights) {
    GameObject* rig = Child(root, name);
    for (size_t i = 0; i < lights.size(); ++i) {
        const LightDesc& l = lights[i];
        GameObject* go = Child(*rig, name + " " + std::to_string(i));
        go->transform().SetRotation(engine::math::Euler(l.rotation));
        auto* light = go->AddComponent<engine::Light>();
        light->color = l.color;
        light->intensity = l.intensity;
        light->shadows = l.shadows;
        light->shadowStrength = l.shadowStrength;
    }
    return rig;
}

void BuildLights(GameObject& root, GamePlayGroup& group, const PlayAreaDesc& d) {
    // Ambient colours are global render settings and not part of a rig, so they stay the same when
    // the rigs are swapped.
    engine::RenderSettings::ambientSkyColor() = d.ambientSky;
    engine::RenderSettings::ambientGroundColor() = d.ambientGround;
    group.normalLights = BuildLightRig(root, "Normal Lights", d.normalLights);
    group.shadowLights = BuildLightRig(root, "Shadow Lights", d.shadowLights);
    group.shadowLights->SetActive(false);  // the level's interface picks the rig (SetLights)
}

}  // namespace

GamePlayGroup* BuildPlayArea(const GameAssets& assets) {
    const PlayAreaDesc& d = assets.playArea;
    GameObject* root = GameObject::Create("GamePlayGroup");
    auto* group = root->AddComponent<GamePlayGroup>();
    // Taken from the templates' art, not from d.art: the play area file has no section for physics
    // materials.
    group->physicMaterial = assets.content.templates.art().PhysicMaterial(d.ballPhysicMaterial);
    BuildMainCamera(*root, *group, d);
    BuildBottomGroupCamera(*root, *group, d);
    BuildTable(*root, *group, d);
    BuildLights(*root, *group, d);
    // The sides differ in name and place only; the whole description goes along because the
    // emitter looks are one list shared by both.
    group->confettiLeft = BuildConfetti(*root, "Confetti Left", d.confettiLeft, d);
    group->confettiRight = BuildConfetti(*root, "Confetti Right", d.confettiRight, d);
    return group;
}

}  // namespace scene
