/*
 * Turns a level description into a tree of objects in the template scene. The art names are
 * resolved first, then a single TubeGeometry is computed from the tube's description, and the
 * tube, spawn point, camera, end marker and check line are all placed against it, so they agree on
 * floor, rim and inner width. The art lookups and the name check come before the root object is
 * created, so a failure there leaves nothing behind in the scene. The Level component receives
 * pointers to the tube's body, spawn point, camera and end marker as they are built; the check
 * line is found by its place among the root's children.
 */
#include "scene/LevelTemplateBuilder.h"

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshWriter.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/Checker.h"
#include "gameplay/GameTags.h"
#include "gameplay/Level.h"
#include "scene/LevelCameraPose.h"
#include "scene/TemplateNames.h"
#include "scene/TubeGeometry.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Korvo::JsonReader;

namespace {

constexpr float LINE_2D_HEIGHT = 0.06f;  ///< world height of the flat line
constexpr float END_MARK_HEIGHT = 0.05f;

/// The art a level names, resolved before anything is built.
struct LevelArt {
    engine::MaterialPtr glass, rim, black, red;
    std::shared_ptr<engine::PhysicMaterial> physic;
    engine::SpritePtr line, end;
};

// Runs `f` with one reader scope open for each member of `path`, so a failure inside it is
// reported at, say, "tube" then "material". The vector holds the scopes open until `f` has
// returned.
template <class F>
auto In(JsonReader& r, std::initializer_list<const char*> path, F&& f) {
    std::vector<std::unique_ptr<JsonReader::Scope>> scopes;
    for (const char* p : path) scopes.push_back(std::make_unique<JsonReader::Scope>(r, p));
    return f();
}

// Looks up each name under the path of the member that gave it. `rim` stays null when no rim
// material is named, and `end` stays null without a line end; BuildTube and BuildLineEnd then skip
// those parts.
LevelArt Resolve(const LevelTemplateDesc& d, const ArtLibrary& art, JsonReader& r) {
    LevelArt a;
    a.glass = In(r, {"tube", "material"}, [&] { return art.NeedMaterial(d.tube.material, r); });
    if (!d.tube.rimMaterial.empty())
        a.rim = In(r, {"tube", "rimMaterial"}, [&] { return art.NeedMaterial(d.tube.rimMaterial, r); });
    a.physic =
        In(r, {"tube", "physicMaterial"}, [&] { return art.NeedPhysicMaterial(d.tube.physicMaterial, r); });
    a.black =
        In(r, {"checkLine", "materialBlack"}, [&] { return art.NeedMaterial(d.checkLine.materialBlack, r); });
    a.red = In(r, {"checkLine", "materialRed"}, [&] { return art.NeedMaterial(d.checkLine.materialRed, r); });
    a.line = In(r, {"checkLine", "sprite"}, [&] { return art.NeedSprite(d.checkLine.sprite, r); });
    if (d.lineEndHeight)
        a.end = In(r, {"lineEnd", "sprite"}, [&] { return art.NeedSprite(d.lineEndSprite, r); });
    return a;
}

GameObject* Child(GameObject& parent, const char* name) {
    return engine::SceneManager::Templates().CreateObject(name, &parent.transform());
}

/// A band around the unit outline from y -0.5 to 0.5, seen from both sides; the checker's
/// scale makes it the line around the tube's inner wall.
engine::MeshPtr LineBand(const std::vector<Vector2>& outline) {
    engine::MeshWriter w("Check Line Band");
    const size_t n = outline.size();
    // A vertex carries a single normal, so each side needs its own ring of vertices: pointing away
    // from the axis for 1, towards it for -1.
    for (float side : {1.f, -1.f}) {
        std::vector<uint32_t> lo, hi;
        for (size_t k = 0; k < n; ++k) {
            const Vector2 p = outline[k];
            // The tiny offset keeps normalize from dividing by zero should an outline point lie on
            // the axis.
            const Vector3 normal = side * glm::normalize(Vector3(p.x, 0.f, p.y) + Vector3(1e-6f));
            lo.push_back(w.Vertex({p.x, -0.5f, p.y}, normal, {float(k) / float(n), 0.f}));
            hi.push_back(w.Vertex({p.x, 0.5f, p.y}, normal, {float(k) / float(n), 1.f}));
        }
        // The modulo closes the band: with 24 points the last quad joins point 23 to point 0.
        for (size_t k = 0; k < n; ++k) w.Quad(lo[k], lo[(k + 1) % n], hi[(k + 1) % n], hi[k]);
    }
    return w.Finish();
}

/// A flat sprite of the given world size facing the camera (-z).
engine::SpriteRenderer* AddFlatLine(GameObject& go, const engine::SpritePtr& sprite, Vector2 worldSize) {
    auto* renderer = go.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = 10;
    // The lower bound keeps the divisions below finite for a sprite without width or height.
    const Vector2 size = glm::max(sprite->worldSize(), Vector2(1e-4f));
    // The scale is the wanted size over the sprite's own: a height of 0.06 from a sprite 0.12 high
    // gives 0.5.
    go.transform().SetLocalScale(Vector3(worldSize.x / size.x, worldSize.y / size.y, 1.f));
    return renderer;
}

// Places the trigger line at its height above the inner floor and sizes it from the tube's frame
// at that height, so a tube that widens or narrows still gets a line that fits where it sits.
// Heights in the description count from the inner floor, hence the added floorY.
void BuildChecker(GameObject& root, const LevelTemplateDesc& d, const TubeGeometry& geo,
                  const LevelArt& art) {
    const CheckLineDesc& c = d.checkLine;
    const float y = geo.floorY() + c.height;
    const TubeGeometry::Frame frame = geo.FrameAt(y);
    // A tilted line needs more length to span the same width: at 30 degrees the factor is about
    // 1.155, so a tube 2.4 wide gets a line about 2.77 long. ReadCheckLine limits the tilt to 30
    // degrees either way, which keeps the cosine well away from zero.
    const float slant = 1.f / std::cos(c.tilt * engine::math::DEG2RAD);
    const Vector3 size(2.f * frame.halfSize.x * slant, c.thickness, 2.f * frame.halfSize.y);

    // A diagonal line turns on a pivot: the checker's own rotation is reset to face the camera.
    GameObject* parent = &root;
    if (c.tilt != 0.f) {
        parent = Child(root, TemplateNames::CHECK_LINE_PIVOT);
        parent->transform().SetLocalPosition(Vector3(frame.center.x, y, frame.center.y));
        parent->transform().SetLocalEulerAngles(Vector3(0.f, 0.f, c.tilt));
    }
    GameObject* go = Child(*parent, TemplateNames::CHECKER);
    go->tag = GameTags::CHECKER;
    // Under a pivot the checker stays at the local origin, since the pivot already carries the
    // position; setting it here too would apply the offset twice.
    if (parent == &root) go->transform().SetLocalPosition(Vector3(frame.center.x, y, frame.center.y));
    go->transform().SetLocalScale(size);
    auto* box = go->AddComponent<engine::BoxCollider>();
    // As a trigger the line notices balls without holding them up.
    box->SetIsTrigger(true);
    go->AddComponent<engine::MeshFilter>()->mesh = LineBand(geo.UnitOutline());
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(art.black);
    renderer->castShadows = false;
    auto* checker = go->AddComponent<Checker>();
    checker->timeDelay = c.timeDelay;
    checker->timeSpeed = c.timeSpeed;
    checker->SetLineMaterials(art.black, art.red);

    GameObject* flat = Child(*go, TemplateNames::CHECK_LINE_2D);
    AddFlatLine(*flat, art.line, Vector2(size.x, LINE_2D_HEIGHT));
    checker->checkLine2d = flat;
    // First child of the level, where the level puts the line back after a shake.
    (parent == &root ? go : parent)->transform().SetAsFirstSibling();
}

// Builds the glass and its colliders on one object and returns the body for the level to move.
// What is drawn and what collides are separate: the mesh shows the thin glass, while the boxes
// carry the thicker walls.
engine::Rigidbody* BuildTube(GameObject& root, const TubeDesc& t, const TubeGeometry& geo,
                             const LevelArt& art) {
    GameObject* go = Child(root, TemplateNames::TUBE);
    // ReadTube has already refused layer names that are unknown, so the index is not checked again
    // here.
    go->layer = engine::Layers::NameToLayer(t.layer);
    go->AddComponent<engine::MeshFilter>()->mesh = geo.GlassMesh();
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(art.glass);
    renderer->castShadows = false;
    if (art.rim) {
        GameObject* rim = Child(*go, "TubeRim");
        // The rim is an object of its own, so it does not inherit the tube's layer and has to be
        // given it.
        rim->layer = go->layer;
        rim->AddComponent<engine::MeshFilter>()->mesh = geo.RimMesh();
        auto* rimRenderer = rim->AddComponent<engine::MeshRenderer>();
        rimRenderer->SetSharedMaterial(art.rim);
        rimRenderer->castShadows = false;
    }
    auto* walls = go->AddComponent<engine::CompoundCollider>();
    walls->SetBoxes(geo.ColliderBoxes());
    walls->SetSharedMaterial(art.physic);
    // The shake moves the tube as a kinematic body; without the shake the level drops it.
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    return body;
}

// The pose is set relative to the root, so the camera keeps its view of the tube wherever the
// level is placed.
engine::Camera* BuildCamera(GameObject& root, const LevelTemplateDesc& d, const TubeGeometry& geo) {
    GameObject* go = Child(root, TemplateNames::LEVEL_CAMERA);
    const LevelCameraPose pose = LevelCameraPose::For(d, geo);
    go->transform().SetLocalPositionAndRotation(pose.position, pose.rotation);
    auto* cam = go->AddComponent<engine::Camera>();
    cam->fieldOfView = d.camera.fieldOfView;
    cam->nearClipPlane = 0.3f;
    cam->farClipPlane = 100.f;
    // The theme background is drawn below it.
    cam->clearFlags = engine::CameraClearFlags::Depth;
    go->SetActive(false);  // the level switches it on in Init
    return cam;
}

engine::Transform* BuildLineEnd(GameObject& root, const LevelTemplateDesc& d, const TubeGeometry& geo,
                                const LevelArt& art) {
    // Without a line end the level's `checkLineEnd` is null, so code that uses it has to test for
    // that.
    if (!d.lineEndHeight) return nullptr;
    GameObject* go = Child(root, TemplateNames::CHECK_LINE_END);
    const float y = geo.floorY() + *d.lineEndHeight;
    const TubeGeometry::Frame frame = geo.FrameAt(y);
    // The frame is two-dimensional, its y being the depth along z. Subtracting the half depth puts
    // the marker on the side facing the camera: centre 0 and half depth 1.2 give z = -1.2.
    go->transform().SetLocalPosition(Vector3(frame.center.x, y, frame.center.y - frame.halfSize.y));
    AddFlatLine(*go, art.end, Vector2(2.f * frame.halfSize.x, END_MARK_HEIGHT));
    go->SetActive(false);  // shown on line-down boss levels only
    return &go->transform();
}

}  // namespace

GameObject* LevelTemplateBuilder::Build(const LevelTemplateDesc& d, const ArtLibrary& art, JsonReader& r) {
    const LevelArt a = Resolve(d, art, r);
    // Template names must be unique among the roots, because TemplateLibrary later finds its
    // templates by name to destroy them.
    if (engine::SceneManager::Templates().FindRoot(d.name))
        In(r, {"name"}, [&] { r.Fail("a template called \"" + d.name + "\" already exists"); });
    const TubeGeometry geo(d.tube);

    GameObject* root = engine::SceneManager::Templates().CreateObject(d.name);
    auto* level = root->AddComponent<Level>();
    level->tube = BuildTube(*root, d.tube, geo, a);
    GameObject* spawn = Child(*root, TemplateNames::SPAWN);
    // Starts from the rim's centre rather than the root's axis, so balls still drop into a tube
    // whose top ring is offset.
    spawn->transform().SetLocalPosition(geo.RimCenter() + Vector3(0.f, d.spawnHeight, 0.f));
    level->spawn = &spawn->transform();
    level->levelCam = BuildCamera(*root, d, geo);
    level->checkLineEnd = BuildLineEnd(*root, d, geo, a);
    // The order of these calls does not decide the order of the children here: BuildChecker moves
    // the line, or its pivot, to the front itself.
    BuildChecker(*root, d, geo, a);
    return root;
}
