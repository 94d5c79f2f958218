/*
 * Turns JSON descriptions into root objects in the template scene, either a one-shot particle
 * burst or a disabled trigger sphere. Each builder wraps its JSON in JsonFields, which refuses
 * unknown members before anything is created, then claims the name through NewRoot and attaches
 * components. Bad values are reported through the shared JsonReader, scoped to the member at
 * fault.
 */
#include "scene/EffectTemplateBuilder.h"

#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "gameplay/AutoDestroy.h"
#include "gameplay/BallCheckRage.h"
#include "scene/JsonFields.h"

using engine::GameObject;
using Korvo::JsonReader;

namespace {

// An absent member returns the fallback unchecked. A given pair must be ordered and not negative:
// [2, 5] passes, [5, 2] and [-1, 2] fail, and equal ends are accepted.
engine::ParticleRange ReadRange(const JsonFields& f, const char* key, engine::ParticleRange fallback) {
    engine::Vector2 v(fallback.min, fallback.max);
    if (f.Optional(key, v) && (v.x < 0.f || v.y < v.x)) {
        JsonReader::Scope scope(f.reader(), key);
        f.reader().Fail("expected [min, max] with 0 <= min <= max");
    }
    return {v.x, v.y};
}

// Looks the name up before creating the object, which keeps names unique among the template roots.
GameObject* NewRoot(const std::string& name, JsonReader& r) {
    if (engine::SceneManager::Templates().FindRoot(name)) {
        JsonReader::Scope scope(r, "name");
        r.Fail("a template called \"" + name + "\" already exists");
    }
    return engine::SceneManager::Templates().CreateObject(name);
}

}  // namespace

GameObject* EffectTemplateBuilder::BuildEffect(const nlohmann::json& j, const ArtLibrary& art,
                                               JsonReader& r) {
    JsonFields f(j, r,
                 {"name", "waitTime", "material", "count", "lifetime", "speed", "size", "colors", "gravity",
                  "radius", "shrink"});
    std::string name, material;
    f.Required("name", name);
    f.Required("material", material);
    engine::MaterialPtr mat;
    {
        // The braces end this scope right after the lookup, so later errors are not reported under
        // "material".
        JsonReader::Scope scope(r, "material");
        mat = art.NeedMaterial(material, r);
    }
    float wait = 1.f, gravity = 0.f, radius = 0.2f, shrink = 0.2f;
    int count = 20;
    f.OptionalRange("waitTime", wait, 0.05f, 30.f);
    f.OptionalRange("gravity", gravity, -10.f, 10.f);
    f.OptionalRange("radius", radius, 0.f, 10.f);
    f.OptionalRange("shrink", shrink, 0.f, 1.f);
    f.Optional("count", count);
    std::vector<engine::Color> colors{engine::Color::White()};
    f.Optional("colors", colors);
    // front() and back() below need at least one entry. With a single colour both return it, so
    // the two start colours are equal.
    if (colors.empty() || colors.size() > 2) {
        JsonReader::Scope scope(r, "colors");
        r.Fail("expected one or two colours");
    }

    GameObject* root = NewRoot(name, r);
    auto* ps = root->AddComponent<engine::ParticleSystem>();
    ps->looping = false;
    ps->duration = wait;
    ps->playOnAwake = true;
    // With no steady rate and no looping, the single burst below is what supplies the particles.
    ps->rateOverTime = 0.f;
    ps->bursts = {engine::ParticleBurst{0.f, count, count, 1, 0.01f}};
    ps->startLifetime = ReadRange(f, "lifetime", {0.3f, 0.6f});
    ps->startSpeed = ReadRange(f, "speed", {2.f, 4.f});
    ps->startSize = ReadRange(f, "size", {0.08f, 0.16f});
    ps->startColor = colors.front();
    ps->startColorMax = colors.back();
    ps->gravityModifier = gravity;
    ps->shape = engine::EmitterShape::Sphere;
    ps->shapeRadius = radius;
    ps->simulationSpace = engine::SimulationSpace::World;
    ps->sizeOverLifetimeEnd = shrink;
    root->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(mat);
    // The same wait is the emitter's duration above, so changing waitTime moves both together.
    root->AddComponent<AutoDestroy>()->waitTime = wait;
    return root;
}

GameObject* EffectTemplateBuilder::BuildRangeRemover(const nlohmann::json& j, const ArtLibrary&,
                                                     JsonReader& r) {
    JsonFields f(j, r, {"name"});
    std::string name;
    f.Required("name", name);
    GameObject* root = NewRoot(name, r);
    auto* trigger = root->AddComponent<engine::SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetEnabled(false);  // the remover switches it on at the chosen ball
    // Hands over the very collider disabled above, so the component can enable it without a
    // search.
    root->AddComponent<BallCheckRage>()->colliderBall = trigger;
    return root;
}
