/*
 * Runs a ball's life from Init to removal. Collision and trigger callbacks either latch the touch
 * of the check line or lead to FellOutOfTube, while taps come in through OnTouch. Balls that are
 * not generated leave through BallDestroy, which raises DESTROY_BALL after its delay; generated
 * ones that fall are reported to the level generator and destroyed at once. m_IsDestroyed lets
 * BallDestroy act only once: it is set when the removal is scheduled, not when it takes place.
 */
#include "gameplay/Ball.h"

#include "engine/core/ObjectPool.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/DOVirtual.h"
#include "engine/ui/EventSystem.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "gameplay/AssetLibrary.h"
#include "gameplay/AutoDestroy.h"
#include "gameplay/GameTags.h"
#include "gameplay/Level.h"
#include "gameplay/SceneLinks.h"

using engine::Vector3;

// Copies field by field, so a new authored setting must be added here too or copies fall back to
// its default. Runtime state, the pending tween included, keeps its initial value.
Ball::Ball(const Ball& other)
    : _BaseBehaviour(other),
      rotationStart(other.rotationStart),
      id(other.id),
      tubeLayer(other.tubeLayer),
      blurMotion(other.blurMotion),
      ballTrail(other.ballTrail),
      trailUsedScaleObj(other.trailUsedScaleObj),
      ballSize(other.ballSize),
      typeShape(other.typeShape),
      isMainBall(other.isMainBall),
      meshBall(other.meshBall),
      meshRendererBall(other.meshRendererBall),
      ballRenderer(other.ballRenderer),
      shapeMesh(other.shapeMesh) {}

void Ball::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    visitor(blurMotion)(ballTrail)(meshBall)(meshRendererBall)(ballRenderer)(m_LevelGenerate);
}

void Ball::Init(float posY, int ballId, bool isGenerate) {
    transform().SetLocalEulerAngles(rotationStart);
    m_PosY = posY;
    id = ballId;
    m_IsGenerate = isGenerate;
    // Kept as a component reference so VisitRefs can pass it on; FellOutOfTube casts it back. When
    // the generator is not a component this is null and nothing gets reported.
    m_LevelGenerate = dynamic_cast<engine::Component*>(SceneLinks::LevelGenerate());
    if (engine::Rigidbody* body = rigidbody()) {
        body->SetConstraints(Game().isHaveBallFallFixedZ
                                 ? engine::RB_FREEZE_POSITION_Z | engine::RB_FREEZE_ROTATION_Z
                                 : engine::RB_NONE);
    }
    ChangeTexture();
    SetActiveTrail(true);
}

// Both parts are needed: touching the line does not count until the ball's position has sunk below
// it. With m_PosY 2, a ball that has touched gives false at 2.1 and true at 1.9.
bool Ball::IsTrigger() const {
    return m_IsTrigger && transform().position().y < m_PosY;
}

// Tube geometry both in front of the ball and behind it.
bool Ball::IsInTube() {
    const Vector3 origin = transform().position();
    const int ahead = engine::Physics::Raycast(origin, {0.f, 0.f, 1.f}, TUBE_RAY_LENGTH, tubeLayer,
                                               m_RaycastHit.data(), int(m_RaycastHit.size()));
    const int behind = engine::Physics::Raycast(origin, {0.f, 0.f, -1.f}, TUBE_RAY_LENGTH, tubeLayer,
                                                m_RaycastHit.data(), int(m_RaycastHit.size()));
    m_IsInTube = ahead > 0 && behind > 0;
    return m_IsInTube;
}

void Ball::BallDestroy(float timeDelay) {
    if (m_IsDestroyed) return;
    m_IsDestroyed = true;
    m_DestroyBall.Kill();
    engine::Ref<Ball> self(this);
    m_DestroyBall =
        engine::DOVirtual::DelayedCall(
            timeDelay,
            [self] {
                // The ball may be gone when the delay ends, so the reference is tested first.
                if (self) EventController::RaiseEvent(EventList::GamePlay::DESTROY_BALL, EventParam(self));
            },
            true)
            .SetLink(&gameObject());
}

// Leaves m_IsDestroyed set, so later calls of BallDestroy and taps stay ignored.
void Ball::ClearTween() {
    m_DestroyBall.Kill(false);
}

void Ball::OnTouch() {
    if (engine::EventSystem::IsPointerOverGameObject()) return;
    // A ball already on its way out is not tapped again: no second charge, no second ghost.
    if (m_IsDestroyed) return;
    // Only the balls of a level can be tapped away (not the display ball on a button).
    if (!gameObject().GetComponentInParent<Level>()) return;
    IGameFlow* flow = SceneLinks::GameFlow();
    if (!flow || flow->CurrentStateGame() != StateGame::Play || !Game().IsHaveTapToRemoveBall()) return;
    if (Game().isHaveLimitedTapToRemoveBall) {
        if (Game().undoCount < 1) return;
        EventController::RaiseEvent(EventList::GamePlay::ON_LIMITED_TAP_REMOVE_BALL);
    }
    if (IGameplayTracking* tracking = SceneLinks::Tracking()) tracking->PushTapBallUndo();
    BallDestroy(0.f);
    CreateEffectUndo(id);
}

void Ball::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(GameTags::CHECKER)) m_IsTrigger = true;
    // Touching the plane as a trigger counts only without a table; a solid hit counts in
    // OnCollisionEnter regardless.
    if (other.CompareTag(GameTags::PLANE) && Game().isNoTable) FellOutOfTube();
}

void Ball::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.CompareTag(GameTags::PLANE)) FellOutOfTube();
}

// The generated branch raises no DESTROY_BALL event; the generator learns of the loss by id alone.
void Ball::FellOutOfTube() {
    if (!m_IsGenerate) {
        BallDestroy(FALL_REMOVE_DELAY);
        return;
    }
    if (auto* generate = dynamic_cast<ILevelGenerate*>(m_LevelGenerate.Get())) generate->DestroyBallOut(id);
    gameObject().SetActive(false);
    engine::Destroy(&gameObject());
}

void Ball::CreateDestroyBallEffect() {
    const BallEffectConfig& effects = Config().ballEffectConfig;
    for (const TemplateRef* ref : {&effects.explodeEffect, &effects.bubbleEffect}) {
        engine::GameObject* templ = AssetLibrary::Template(*ref);
        if (!templ) continue;
        engine::GameObject* effect = engine::ObjectPool::Take(*templ);
        effect->transform().SetPosition(transform().position());
        // The wait is started by hand each time an effect is taken; one without AutoDestroy is not
        // handed back from here.
        if (auto* autoDestroy = effect->GetComponent<AutoDestroy>()) autoDestroy->ActiveAutoDestroy();
    }
}

void Ball::CreateEffectUndo(int ballId) {
    if (!Game().isHaveUndoEffect) return;
    CreateDestroyBallEffect();
    if (Level* level = gameObject().GetComponentInParent<Level>()) level->SpawnBallBlur(ballId, this);
}

engine::Rigidbody* Ball::rigidbody() {
    return SingleGet<engine::Rigidbody>();
}
