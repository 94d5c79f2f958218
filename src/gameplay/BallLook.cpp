// Which of the ball's two renderers draws it, and with what: round balls are sphere
// impostors (a quad each, cheap on software GL), every other shape keeps its mesh.
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SphereImpostorRenderer.h"
#include "gameplay/Ball.h"
#include "gameplay/RoundMesh.h"

void Ball::FindLookParts() {
    // Fills only empty references, so parts the template named are kept.
    if (!meshBall) meshBall = gameObject().GetComponent<engine::MeshFilter>();
    if (!meshRendererBall) meshRendererBall = gameObject().GetComponent<engine::MeshRenderer>();
    if (!ballRenderer) ballRenderer = gameObject().GetComponent<engine::SphereImpostorRenderer>();
}

void Ball::SetLook(const engine::MeshPtr& mesh, const engine::MaterialPtr& material) {
    FindLookParts();
    if (mesh && meshBall) meshBall->mesh = mesh;
    // Read back after the assignment, so a null argument judges the mesh already shown. With no
    // mesh at all the radius is 0 and the ball counts as not round.
    const engine::MeshPtr shown = lookMesh();
    const float radius = shown ? RoundMesh::Radius(*shown) : 0.f;
    // Without a sphere renderer even a round mesh stays with the mesh renderer, so the ball does
    // not vanish.
    const bool round = radius > 0.f && ballRenderer;
    if (ballRenderer) {
        if (material) ballRenderer->SetSharedMaterial(material);
        if (round) ballRenderer->radius = radius;
        ballRenderer->SetEnabled(round);
    }
    if (meshRendererBall) {
        if (material) meshRendererBall->SetSharedMaterial(material);
        meshRendererBall->SetEnabled(!round);
    }
}

engine::MeshPtr Ball::lookMesh() const {
    if (meshBall) return meshBall->mesh;
    // Being const, this cannot store what it finds as FindLookParts does, so it searches on each
    // call until the reference is set.
    const auto* filter = gameObject().GetComponent<engine::MeshFilter>();
    return filter ? filter->mesh : nullptr;
}

engine::MaterialPtr Ball::lookMaterial() const {
    const engine::RenderComponent* r = lookRenderer();
    return r ? r->sharedMaterial() : nullptr;
}

engine::RenderComponent* Ball::lookRenderer() const {
    engine::RenderComponent* ball =
        ballRenderer ? ballRenderer.Get() : gameObject().GetComponent<engine::SphereImpostorRenderer>();
    // SetLook's enabled flag is what tells which renderer is drawing.
    if (ball && ball->enabled()) return ball;
    engine::RenderComponent* mesh =
        meshRendererBall ? meshRendererBall.Get() : gameObject().GetComponent<engine::MeshRenderer>();
    // A disabled sphere renderer is still answered when there is no mesh renderer, so lookMaterial
    // can read its material.
    return mesh ? mesh : ball;
}
