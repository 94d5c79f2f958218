/*
 * Builds the whole scene of the tube fill in code: camera, lights, table, tube, check line and the
 * object that drops the balls. Physics shapes and drawn meshes are made separately and agree only
 * through shared measures such as the inner radius and the number of wall sides. The balls' floor
 * is at y = 0, and heights are counted from there. Build creates the check line before the
 * dropper, which needs it to know when to stop, and then hands the dropper to the key controls.
 */
#include "TubeFill.h"

#include <cmath>

#include "BallDropper.h"
#include "CheckLine.h"
#include "FillControls.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralTexture.h"
#include "render/RenderDemo.h"

using namespace engine;

namespace tubefill {
namespace {

/// The glass floor sits under the physics floor's top (y = 0) so resting balls touch it.
constexpr float GLASS_FLOOR = 0.08f;
// The table meets the underside of the glass, at y = -0.08.
constexpr float TABLE_TOP = -GLASS_FLOOR;
constexpr float LINE_THICKNESS = 0.035f;

// Makes an object that is only drawn: it has no collider, so the balls do not notice it.
GameObject* MeshObject(const std::string& name, MeshPtr mesh, MaterialPtr mat, bool shadows) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(std::move(mat));
    r->castShadows = shadows;
    return go;
}

GameObject* MainCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    auto* cam = go->AddComponent<Camera>();
    cam->backgroundColor = Color(0.78f, 0.86f, 0.95f);
    cam->fieldOfView = 38.f;
    // Stands 3.6 above the point it looks at and 13.5 in front of it, which tilts the view down by
    // about 15 degrees.
    go->transform().SetPosition({0, 7.5f, -13.5f});
    RenderDemo::LookAt(go->transform(), {0, 3.9f, 0});
    return go;
}

// Only the key light casts shadows. The weaker, bluish fill light comes from roughly the opposite
// side and brightens what the key leaves dark.
void Lights() {
    GameObject* key = GameObject::Create("Key Light");
    auto* k = key->AddComponent<Light>();
    k->intensity = 0.75f;
    k->color = Color(1.f, 0.97f, 0.92f);
    k->shadows = LightShadows::Soft;
    k->shadowStrength = 0.55f;
    key->transform().SetRotation(math::Euler({55, -35, 0}));
    GameObject* fill = GameObject::Create("Fill Light");
    auto* f = fill->AddComponent<Light>();
    f->intensity = 0.3f;
    f->color = Color(0.8f, 0.88f, 1.f);
    fill->transform().SetRotation(math::Euler({30, 150, 0}));
}

void Table() {
    auto mat = std::make_shared<Material>(ShaderKind::Lit, "Table");
    TextureDesc d;
    d.kind = "noise";
    d.colors = {Color(0.7f, 0.6f, 0.52f), Color(0.76f, 0.66f, 0.57f)};
    d.scale = 24;
    mat->SetMainTexture(ProceduralTexture::Generate(d));
    mat->SetFloat("_Glossiness", 0.2f);
    GameObject* t = MeshObject("Table", MeshFactory::Box({40, 0.4f, 40}), mat, false);
    // Half of the box's 0.4 height is taken off, so its upper face and not its centre lies at
    // TABLE_TOP.
    t->transform().SetPosition({0, TABLE_TOP - 0.2f, 0});
}

/// The walls the balls meet and, on a child, the glass drawn around them: an open cylinder
/// as wide as the walls' inner outline grown by the glass's thickness.
void Tube(const std::shared_ptr<PhysicMaterial>& material) {
    GameObject* tube = GameObject::Create("Tube");
    auto* walls = tube->AddComponent<CompoundCollider>();
    walls->AddWalls(CompoundCollider::RegularCrossSection(WALL_SIDES, INNER_RADIUS), 0.f, TUBE_HEIGHT,
                    WALL_THICKNESS);
    // A thick floor: a falling large ball would otherwise reach through it.
    const float outer = 2.f * (INNER_RADIUS + WALL_THICKNESS);
    // Centred at -0.25 and 0.5 high, the floor reaches from -0.5 up to exactly 0, and it is wide
    // enough to pass under the walls.
    walls->AddBox(Vector3(0.f, -0.25f, 0.f), Vector3(outer, 0.5f, outer));
    walls->SetSharedMaterial(material);

    auto glass = std::make_shared<Material>(ShaderKind::Glass, "Glass");
    glass->SetColor(Color(0.86f, 0.93f, 1.f, 0.1f));
    glass->SetColor("_RimColor", Color(0.93f, 0.97f, 1.f, 0.7f));
    glass->SetFloat("_RimPower", 2.5f);
    const float glassRadius = INNER_RADIUS + GLASS_THICKNESS;
    GameObject* mesh =
        MeshObject("Glass", MeshFactory::Cylinder(glassRadius, TUBE_HEIGHT + GLASS_FLOOR, WALL_SIDES, false),
                   glass, false);
    mesh->transform().SetParent(&tube->transform(), false);
    // Lowered by the same amount the cylinder was lengthened, so the glass reaches down to the
    // table while its upper rim stays level with the walls.
    mesh->transform().SetLocalPosition({0, -GLASS_FLOOR, 0});
}

CheckLine* Line() {
    GameObject* go = GameObject::Create("Check Line");
    go->transform().SetPosition({0, LINE_HEIGHT, 0});
    auto* box = go->AddComponent<BoxCollider>();
    // A thin square plate across the full inner width. As a trigger it reports the balls that
    // touch it without holding them up.
    box->SetSize(Vector3(2.f * INNER_RADIUS, 0.02f, 2.f * INNER_RADIUS));
    box->SetIsTrigger(true);
    // Drawn as a ring around the glass, so it reads at its height from any side.
    auto red = std::make_shared<Material>(ShaderKind::Unlit, "Check Line");
    red->SetColor(Color(0.93f, 0.16f, 0.26f, 1.f));
    // Around the glass's corners, which stand out of its faces by 1 / cos(half a side).
    const float corner = (INNER_RADIUS + GLASS_THICKNESS) / std::cos(math::PI / float(WALL_SIDES));
    GameObject* mark =
        MeshObject("Mark", MeshFactory::Torus(corner + LINE_THICKNESS, LINE_THICKNESS, 64, 8), red, false);
    mark->transform().SetParent(&go->transform(), false);
    // Added to the object that carries the trigger box, not to the drawn mark, because the trigger
    // calls are meant for that object.
    return go->AddComponent<CheckLine>();
}

}  // namespace

// Returns pointers to objects that live in the scene, so the result is of use only until the scene
// is cleared.
TubeFill TubeFill::Build(const Options& o) {
    TubeFill fill;
    fill.camera = MainCamera();
    Lights();
    Table();
    Tube(BallDropper::BallPhysics());
    fill.line = Line();
    GameObject* go = GameObject::Create("Fill");
    fill.dropper = go->AddComponent<BallDropper>();
    // The options replace the dropper's defaults here, before the first fixed step can drop a
    // ball.
    fill.dropper->count = o.balls;
    fill.dropper->seed = o.seed;
    fill.dropper->line = fill.line;
    go->AddComponent<FillControls>()->dropper = fill.dropper;
    return fill;
}

}  // namespace tubefill
