/*
 * Builds one holder and, under it, a one-shot particle emitter for each entry of the play area's
 * confetti list. The side places the holder and aims the emitters, while the entry gives the look,
 * so two sides differ only in name, place and direction. An empty list leaves a holder without
 * emitters.
 */
#include "scene/assembly/ConfettiBuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "gameplay/ConfettiDirection.h"
#include "scene/assembly/PlayAreaDesc.h"

namespace scene {
namespace {

engine::ParticleRange Range(const engine::Vector2& v) {
    return {v.x, v.y};
}

void BuildEmitter(engine::GameObject& parent, size_t index, const ConfettiSideDesc& side,
                  const ConfettiEmitterDesc& e, const PlayAreaDesc& desc) {
    engine::GameObject* go =
        engine::GameObject::Create("Confetti " + std::to_string(index), &parent.transform());
    go->transform().SetRotation(engine::math::Euler(side.rotation));
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->looping = false;
    ps->playOnAwake = true;  // the holder switches the emitter on to play it
    // Lasts as long as the longest-lived piece can: lifetimes of 2 to 4 give 4.
    ps->duration = e.lifetime.y;
    ps->rateOverTime = 0.f;
    engine::ParticleBurst burst;
    // The authored counts are cut to whole pieces, so 30.7 becomes 30.
    burst.minCount = int(e.burst.x);
    burst.maxCount = int(e.burst.y);
    ps->bursts = {burst};
    ps->shape = engine::EmitterShape::Cone;
    ps->shapeAngle = e.coneAngle;
    ps->shapeRadius = 0.2f;
    ps->startLifetime = Range(e.lifetime);
    ps->startSpeed = Range(e.speed);
    ps->startSize = Range(e.size);
    ps->angularVelocity = Range(e.spin);
    ps->randomizeRotation3D = true;
    ps->startColor = e.colorMin;
    ps->startColorMax = e.colorMax;
    ps->gravityModifier = e.gravity;
    ps->simulationSpace = engine::SimulationSpace::World;
    // All pieces come from the one burst, so its largest count is room enough; the cap stays at 1
    // even for a burst of 0.
    ps->maxParticles = std::max(1, int(e.burst.y));
    auto* renderer = go->AddComponent<engine::ParticleSystemRenderer>();
    // Without a mesh name the renderer keeps its default mode.
    if (!e.mesh.empty()) {
        renderer->renderMode = engine::ParticleRenderMode::Mesh;
        renderer->mesh = desc.art.Mesh(e.mesh);
    }
    renderer->SetSharedMaterial(desc.art.Material(e.material));
    // Left on, playOnAwake would set the burst off before any win.
    go->SetActive(false);
}

}  // namespace

ConfettiDirection* BuildConfetti(engine::GameObject& parent, const std::string& name,
                                 const ConfettiSideDesc& side, const PlayAreaDesc& desc) {
    engine::GameObject* holder = engine::GameObject::Create(name, &parent.transform());
    holder->transform().SetLocalPosition(side.position);
    for (size_t i = 0; i < desc.confetti.size(); ++i) BuildEmitter(*holder, i, side, desc.confetti[i], desc);
    return holder->AddComponent<ConfettiDirection>();
}

}  // namespace scene
