// Support actions on a running level: the ghost ball, undo, the tube shake, raising the
// line, the line-down descent and the end-of-level blow-up.
#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Tween.h"
#include "game/sound/GameSounds.h"
#include "gameplay/Ball.h"
#include "gameplay/Checker.h"
#include "gameplay/GameTags.h"
#include "gameplay/Level.h"
#include "gameplay/SceneLinks.h"

using engine::Vector3;

namespace {

void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.layer = layer;
    for (engine::Transform* child : object.transform().children())
        SetLayerRecursively(child->gameObject(), layer);
}

/// Where the display ball of button `index` appears, as a point seen by `ballCam` at the same
/// screen position and depth; the ghost's own position when there is no button row.
Vector3 GhostTarget(int index, const engine::Camera& ballCam, const Vector3& fallback) {
    ISpawnButtonRow* row = SceneLinks::SpawnButtonRow();
    IPlayArea* area = SceneLinks::PlayArea();
    engine::Camera* bottomCam = area ? area->BottomGroupCamera() : nullptr;
    engine::Transform* display = row ? row->GetBall(index) : nullptr;
    if (!bottomCam || !display) return fallback;
    return ballCam.ScreenToWorldPoint(bottomCam->WorldToScreenPoint(display->position()));
}

}  // namespace

void Level::SpawnBallBlur(int index, Ball* curBall) {
    engine::GameObject* templ = BallTemplate(index);
    if (!ballCam || !curBall || !templ || !templ->GetComponent<Ball>()) return;
    engine::GameObject* object =
        engine::Instantiate(*templ, curBall->transform().position(), engine::math::Identity(), nullptr);
    auto* ghost = object->GetComponent<Ball>();
    ghost->ChangeTexture();
    if (engine::Rigidbody* body = ghost->rigidbody()) body->SetIsKinematic(true);
    std::vector<engine::Collider*> colliders;
    object->GetComponents(colliders);
    for (engine::Collider* collider : colliders) collider->SetEnabled(false);
    const Vector3 target = GhostTarget(index, *ballCam, object->transform().position());
    if (const int layer = engine::Layers::NameToLayer(GameLayers::BALL_BLUR); layer >= 0)
        SetLayerRecursively(*object, layer);
    ghost->ActiveBlurMotion(true);
    engine::Tween::DOMove(object->transform(), target, 0.25f).SetEase(engine::Ease::InCubic);
    const float scale = object->transform().localScale().x;
    engine::Ref<Ball> ref(ghost);
    engine::DOVirtual::Float(0.3f * scale, 9.f * scale, 0.5f,
                             [ref](float v) {
                                 if (ref) ref->SetScaleWithBlur(Vector3(v));
                             })
        .SetLink(object)
        .OnComplete([ref] {
            if (ref) engine::Destroy(&ref->gameObject());
        });
}

int Level::UndoLastBall() {
    PruneBalls();
    if (m_ListBalls.empty()) return -1;
    // The newest ball that has passed the line and sits in the tube; else the oldest ball.
    Ball* picked = nullptr;
    for (auto it = m_ListBalls.rbegin(); it != m_ListBalls.rend(); ++it) {
        picked = it->Get();
        if (picked->IsTrigger() && picked->IsInTube()) break;
    }
    const int id = picked->id;
    picked->ClearTween();
    picked->CreateEffectUndo(id);
    RemoveBall(picked);
    return id;
}

// The tube carries the balls; the line rides along on a carrier under the tube and is put
// back where it was when the shake ends.
void Level::DoShakeTube() {
    Checker* checker = GetChecker();
    if (!tube || !checker) return;
    GameSounds::Shake();
    m_TweenShake.Kill(true);
    engine::GameObject* carrier = engine::GameObject::Create("CheckerCarrier");
    checkerPos = checker->transform().position();
    checker->transform().SetParent(&carrier->transform(), true);
    carrier->transform().SetParent(&tube->transform(), true);

    const ShakeTubeConfig& config = Config().shakeTubeConfig;
    engine::ShakeSettings settings;
    settings.duration = config.time;
    settings.strength = Vector3(config.strength, 0.f, config.strength);
    settings.perAxis = true;
    settings.vibrato = config.vibrato;
    settings.randomness = 90.f;
    settings.snapping = false;
    settings.fadeOut = false;
    engine::Ref<engine::Rigidbody> body = tube;
    engine::Ref<Level> self(this);
    engine::Ref<engine::GameObject> carrierRef(carrier);
    m_TweenShake = engine::Tween::Shake([body] { return body ? body->position() : Vector3(0.f); },
                                        [body](const Vector3& p) {
                                            if (body) body->MovePosition(p);
                                        },
                                        settings)
                       .SetLink(&gameObject())
                       .OnComplete([self, carrierRef] {
                           if (self) self->FinishShake(carrierRef);
                       });
    // A zero-length shake never plays: put everything back at once.
    if (!m_TweenShake) FinishShake(carrierRef);
}

void Level::FinishShake(engine::Ref<engine::GameObject> carrier) {
    if (Checker* checker = GetChecker()) {
        checker->transform().SetParent(&transform(), true);
        checker->transform().SetAsFirstSibling();
        checker->transform().SetPosition(checkerPos);
        checker->ResetCollider();
    }
    if (carrier) engine::Destroy(carrier.Get());
}

void Level::RaiseChecker() {
    Checker* checker = GetChecker();
    if (!checker) return;
    checker->transform().Translate({0.f, RAISE_DISTANCE, 0.f});
    checkerPos = checker->transform().position();
    RestartLineDown();
}

// Every new ball (and a raise) pushes the start of the descent back by the line's delay.
void Level::RestartLineDown() {
    if (!Game().isHaveLevelBossCheckLineDown || m_IsLineDownKilled) return;
    Checker* checker = GetChecker();
    if (!checker) return;
    m_CheckerDownTween.Kill(false);
    m_DownTime.Kill(false);
    timeDelayCheckLine = checker->timeDelay;
    engine::Ref<Level> self(this);
    m_DownTime = engine::DOVirtual::Float(timeDelayCheckLine, 0.f, timeDelayCheckLine, nullptr)
                     .SetLink(&gameObject())
                     .OnComplete([self] {
                         if (self) self->OnLineDownCountdownDone();
                     });
}

void Level::OnLineDownCountdownDone() {
    Checker* checker = GetChecker();
    if (!checker || m_IsLineDownKilled) return;
    const float target = checkLineEnd ? checkLineEnd->position().y : LINE_DOWN_FLOOR;
    CheckerDown(target, checker->timeSpeed, [] {
        // Only a level still in play can be lost.
        IGameFlow* flow = SceneLinks::GameFlow();
        if (flow && flow->CurrentStateGame() == StateGame::Play) flow->GameOver();
    });
}

void Level::CheckerDown(float yPos, float time, std::function<void()> callBack) {
    Checker* checker = GetChecker();
    if (!checker) return;
    engine::Ref<Level> self(this);
    m_CheckerDownTween = engine::Tween::DOMoveY(checker->transform(), yPos, time)
                             .SetEase(engine::Ease::Linear)
                             .SetLink(&gameObject())
                             .OnUpdate([self] {
                                 if (self) self->RefitChecker();
                             })
                             .OnComplete([callBack = std::move(callBack)] {
                                 if (callBack) callBack();
                             });
}

// Keeps the sinking line spanning the tube's inner width at its current height.
void Level::RefitChecker() {
    Checker* checker = GetChecker();
    if (!checker) return;
    engine::Transform& line = checker->transform();
    const Vector3 at = line.position();
    const Vector3 left = ProbeTube(at, {-1.f, 0.f, 0.f});
    const Vector3 right = ProbeTube(at, {1.f, 0.f, 0.f});
    const Vector3 forward = ProbeTube(at, {0.f, 0.f, 1.f});
    const Vector3 back = ProbeTube(at, {0.f, 0.f, -1.f});
    line.SetPosition({(left.x + right.x) * 0.5f, at.y, (forward.z + back.z) * 0.5f});
    const Vector3 scale = line.localScale();
    line.SetLocalScale({glm::distance(left, right), scale.y, glm::distance(forward, back)});
}

// The first hit towards a tube wall, or zero when none is within reach.
Vector3 Level::ProbeTube(const Vector3& origin, const Vector3& direction) {
    const int hits = engine::Physics::Raycast(origin, direction, REFIT_RAY_LENGTH, Config().layerTube.value,
                                              m_RaycastHits.data(), int(m_RaycastHits.size()));
    return hits > 0 ? m_RaycastHits[0].point : Vector3(0.f);
}

void Level::KillLineDown() {
    m_IsLineDownKilled = true;
    m_CheckerDownTween.Kill(false);
    m_DownTime.Kill(false);
}

// Most recent ball first, each one blown up `step` seconds after the one before.
void Level::DoBlowUpEffect(std::function<void()> onCompleted) {
    PruneBalls();
    const int count = int(m_ListBalls.size());
    if (count == 0) {
        if (onCompleted) onCompleted();
        return;
    }
    const float step = Config().blowUpEffectConfig.StepBetweenBalls(count);
    engine::Sequence sequence = engine::Tween::Sequence();
    for (int k = 0; k < count; ++k) {
        engine::Ref<Ball> ball = m_ListBalls[size_t(count - 1 - k)];
        sequence.InsertCallback(float(k) * step, [ball] {
            if (!ball) return;
            ball->CreateDestroyBallEffect();
            ball->gameObject().SetActive(false);
        });
    }
    sequence.SetLink(&gameObject()).OnComplete([onCompleted = std::move(onCompleted)] {
        if (onCompleted) onCompleted();
    });
}
