/*
 * Builds a ball template in the templates scene from its description. Build first resolves each
 * material, mesh and layer the description names, and only then creates the root with its
 * renderers, body, colliders and Ball component, followed by the optional trail and blur children.
 * Lookups run inside At, which tells the JsonReader which member is being read, so a bad name is
 * reported where it was written. The children start inactive, and the Ball keeps pointers to the
 * parts it works with.
 */
#include "scene/BallTemplateBuilder.h"

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SphereImpostorRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/Ball.h"
#include "gameplay/BallTrailAnchor.h"
#include "gameplay/GameTags.h"
#include "scene/TemplateNames.h"

using engine::GameObject;
using Korvo::JsonReader;

namespace {

// Runs f with the reader inside `member` and returns what f returns; the scope closes on the way
// out. Calls nest: "trail" around "material" reports an error at the trail's material. An f that
// returns nothing works too.
template <class F>
auto At(JsonReader& r, const char* member, F&& f) {
    JsonReader::Scope scope(r, member);
    return f();
}

// Every part sits on the root so that the line and the tap see the ball's own object.
void AddColliders(GameObject& root, const BallTemplateDesc& d,
                  const std::shared_ptr<engine::PhysicMaterial>& material) {
    // A ball may have several colliders, such as a body and two ears, and all share one physics
    // material. Radii and centres are passed on unscaled, unlike the trail widths, which are
    // multiplied by the ball's scale.
    for (const BallColliderDesc& c : d.colliders) {
        engine::Collider* collider = nullptr;
        if (c.kind == BallColliderDesc::Kind::Sphere) {
            auto* sphere = root.AddComponent<engine::SphereCollider>();
            sphere->SetRadius(c.radius);
            sphere->SetCenter(c.center);
            collider = sphere;
        } else {
            auto* capsule = root.AddComponent<engine::CapsuleCollider>();
            capsule->SetRadius(c.radius);
            capsule->SetHeight(c.height);
            capsule->SetDirection(c.direction);
            capsule->SetCenter(c.center);
            collider = capsule;
        }
        collider->SetSharedMaterial(material);
    }
}

engine::TrailRenderer* AddTrail(GameObject& root, const BallTrailDesc& t, const engine::MaterialPtr& material,
                                float scale) {
    GameObject* go =
        engine::SceneManager::Templates().CreateObject(TemplateNames::BALL_TRAIL, &root.transform());
    // Copies the root's layer, so Build has to set that layer before it calls this.
    go->layer = root.layer;
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    trail->time = t.time;
    // Widths are authored for a ball of scale 1: a start width of 0.4 on a ball of scale 0.5
    // becomes 0.2.
    trail->startWidth = t.startWidth * scale;
    trail->endWidth = t.endWidth * scale;
    // Both ends have the same red, green and blue and only alpha drops to 0, so the trail fades
    // out without shifting towards another colour.
    trail->colorGradient =
        engine::Gradient::Between(t.color, engine::Color(t.color.r, t.color.g, t.color.b, 0.f));
    trail->SetSharedMaterial(material);
    go->SetActive(false);  // the trail feature switches it on
    return trail;
}

engine::ParticleSystem* AddBlur(GameObject& root, const BallBlurDesc& b, const engine::MaterialPtr& material,
                                float scale) {
    GameObject* go =
        engine::SceneManager::Templates().CreateObject(TemplateNames::BALL_BLUR, &root.transform());
    // Unlike the trail, the blur gets a layer of its own instead of the ball's.
    go->layer = engine::Layers::NameToLayer(GameLayers::BALL_BLUR);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->looping = true;
    ps->startLifetime = engine::ParticleRange(b.lifetime);
    ps->startSpeed = engine::ParticleRange(0.f);
    ps->startSize = engine::ParticleRange(scale);
    // Particles come from distance travelled, not from time, so a ball at rest emits none. With
    // zero speed and world space they stay where they were emitted and mark the path behind the
    // ball.
    ps->rateOverTime = 0.f;
    ps->rateOverDistance = b.rateOverDistance;
    ps->shape = engine::EmitterShape::Point;
    ps->simulationSpace = engine::SimulationSpace::World;
    ps->maxParticles = b.maxParticles;
    ps->sizeOverLifetimeEnd = 0.6f;
    auto* renderer = go->AddComponent<engine::ParticleSystemRenderer>();
    renderer->SetSharedMaterial(material);
    go->SetActive(false);  // only ghost balls show it
    return ps;
}

}  // namespace

GameObject* BallTemplateBuilder::Build(const BallTemplateDesc& d, const ArtLibrary& art, JsonReader& r) {
    // The lookups and checks down to the name come before anything is created. Fail does not
    // return, so a faulty description leaves no half-built template in the scene.
    auto material = At(r, "material", [&] { return art.NeedMaterial(d.material, r); });
    auto mesh = At(r, "mesh", [&] { return art.NeedMesh(d.mesh, r); });
    auto physic = At(r, "physicMaterial", [&] { return art.NeedPhysicMaterial(d.physicMaterial, r); });
    engine::MaterialPtr trailMaterial, blurMaterial;
    // Trail and blur are optional; their materials are looked up only when the description has
    // that part.
    if (d.trail)
        trailMaterial = At(r, "trail", [&] {
            return At(r, "material", [&] { return art.NeedMaterial(d.trail->material, r); });
        });
    if (d.blur)
        blurMaterial = At(r, "blur", [&] {
            return At(r, "material", [&] { return art.NeedMaterial(d.blur->material, r); });
        });
    const int layer = engine::Layers::NameToLayer(d.layer);
    // A negative number means the name is not a known layer.
    if (layer < 0) At(r, "layer", [&] { r.Fail("unknown layer \"" + d.layer + "\""); });
    // Templates are found by name, so a second root with the same name would make the lookup
    // ambiguous.
    if (engine::SceneManager::Templates().FindRoot(d.name))
        At(r, "name", [&] { r.Fail("a template called \"" + d.name + "\" already exists"); });

    GameObject* root = engine::SceneManager::Templates().CreateObject(d.name);
    root->tag = GameTags::BALL;
    root->layer = layer;
    root->transform().SetLocalScale(engine::Vector3(d.scale));
    auto* filter = root->AddComponent<engine::MeshFilter>();
    auto* meshRenderer = root->AddComponent<engine::MeshRenderer>();
    auto* ballRenderer = root->AddComponent<engine::SphereImpostorRenderer>();
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetMass(d.mass);
    body->SetDrag(d.drag);
    body->SetAngularDrag(d.angularDrag);
    // Checks the path between physics steps, so a fast ball does not pass through a thin wall.
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    AddColliders(*root, d, physic);

    // Added after the filter, renderers and body, so the pointers it is given below already exist.
    auto* ball = root->AddComponent<Ball>();
    ball->rotationStart = d.rotationStart;
    ball->tubeLayer = d.tubeLayer.value;
    ball->trailUsedScaleObj = d.trailUsedScaleObj;
    ball->ballSize = d.size;
    ball->typeShape = d.typeShape;
    ball->meshBall = filter;
    ball->meshRendererBall = meshRenderer;
    ball->ballRenderer = ballRenderer;
    ball->shapeMesh = mesh;
    ball->SetLook(mesh, material);  // round balls draw as spheres, other shapes as meshes
    if (d.trail) {
        ball->ballTrail = AddTrail(*root, *d.trail, trailMaterial, d.scale);
        // The anchor sits on the trail's own object and needs the pointer back to the ball it
        // belongs to.
        ball->ballTrail->gameObject().AddComponent<BallTrailAnchor>()->ball = ball;
    }
    if (d.blur) ball->blurMotion = AddBlur(*root, *d.blur, blurMaterial, d.scale);
    return root;
}
