#include "gameplay/Checker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/sound/GameSounds.h"
#include "gameplay/Ball.h"
#include "gameplay/GameTags.h"
#include "gameplay/Level.h"

using engine::Vector3;

Checker::Checker(const Checker& other)
    : _BaseBehaviour(other),
      timeDelay(other.timeDelay),
      timeSpeed(other.timeSpeed),
      checkLine2d(other.checkLine2d),
      spriteRenderer(other.spriteRenderer),
      colorDefault(other.colorDefault),
      m_BlackLine(other.m_BlackLine),
      m_RedLine(other.m_RedLine) {}

void Checker::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    visitor(checkLine2d)(spriteRenderer);
}

void Checker::SetLineMaterials(engine::MaterialPtr blackLine, engine::MaterialPtr redLine) {
    m_BlackLine = std::move(blackLine);
    m_RedLine = std::move(redLine);
}

void Checker::SetLineMaterial(const engine::MaterialPtr& material) {
    if (auto* line = SingleGet<engine::MeshRenderer>(); line && material) line->SetSharedMaterial(material);
}

void Checker::OnTriggerStay(engine::Collider& other) {
    if (!other.CompareTag(GameTags::BALL)) return;
    const int id = other.gameObject().GetInstanceID();
    if (std::find(listBallStayId.begin(), listBallStayId.end(), id) == listBallStayId.end()) {
        listBallStayId.push_back(id);
        // A ball falling through on its way down is not news; one that had settled below
        // and comes back up to the line is.
        if (const Ball* ball = other.gameObject().GetComponent<Ball>(); ball && ball->IsTrigger())
            GameSounds::LineTouch();
        SetLineMaterial(m_RedLine);
        if (spriteRenderer && Game().isHaveCheckLine2D) spriteRenderer->color = engine::Color::Red();
    }
    Shake();
}

void Checker::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(GameTags::BALL)) return;
    CheckAndRemoveBall(other.gameObject().GetInstanceID());
}

// Restarted on every stay report, so the line trembles for as long as a ball rests on it
// and settles within one shake once the last one leaves.
void Checker::Shake() {
    if (!Game().isHaveChecklineShake) return;
    // Completing the old shake first returns the line to its place; otherwise each restart would
    // begin from a shaken offset and the line would drift.
    m_TweenShake.Kill(true);
    m_TweenShake =
        engine::Tween::DOShakePosition(transform(), SHAKE_DURATION, SHAKE_STRENGTH, 10, 90.f, false, true);
}

void Checker::CheckAndRemoveBall(int instanceIdBall) {
    auto it = std::find(listBallStayId.begin(), listBallStayId.end(), instanceIdBall);
    if (it == listBallStayId.end()) return;
    listBallStayId.erase(it);
    ReCheck();
}

// With two balls on the line, the first to leave changes nothing.
void Checker::ReCheck() {
    if (!listBallStayId.empty()) return;
    if (!Game().isHaveCheckLine2D) {
        SetLineMaterial(m_BlackLine);
    } else if (spriteRenderer) {
        spriteRenderer->color = colorDefault;
    }
}

void Checker::ResetChecker() {
    listBallStayId.clear();
    SetLineMaterial(m_BlackLine);
    if (spriteRenderer && Game().isHaveCheckLine2D) spriteRenderer->color = colorDefault;
}

// The list is emptied before the trigger is toggled; a ball still touching is added again by its
// next stay report.
void Checker::ResetCollider() {
    ResetChecker();
    if (auto* trigger = SingleGet<engine::Collider>()) {
        trigger->SetEnabled(false);
        trigger->SetEnabled(true);
    }
}

void Checker::StateCheckLine2D(bool isState) {
    engine::GameObject* line2d = checkLine2d.Get();
    // Without a 2D line the 3D line is the only one and stays visible.
    if (!line2d) return;
    // Fetched again on each call because FaceLevelCamera puts another object in checkLine2d.
    spriteRenderer = line2d->GetComponent<engine::SpriteRenderer>();
    if (spriteRenderer) spriteRenderer->color = colorDefault;
    line2d->SetActive(isState);
    if (auto* line = SingleGet<engine::MeshRenderer>()) line->SetEnabled(!isState);
}

bool Checker::IsLine2DShown() const {
    const engine::GameObject* line2d = checkLine2d.Get();
    return line2d && line2d->activeSelf();
}

engine::Color Checker::ShownColor() const {
    if (IsLine2DShown()) {
        const auto* sprite = checkLine2d->GetComponent<engine::SpriteRenderer>();
        return sprite ? sprite->color : colorDefault;
    }
    const auto* line = gameObject().GetComponent<engine::MeshRenderer>();
    const engine::MaterialPtr material = line ? line->sharedMaterial() : nullptr;
    return material ? material->color() : engine::Color::Clear();
}

void Checker::Start() {
    FaceLevelCamera();
}

// Tilts the line towards the level camera while the 2D line keeps its authored place: a
// copy marks that place, the checker turns and rises until the 2D line is back at the
// copy's height, and the copy takes over as the 2D line.
void Checker::FaceLevelCamera() {
    engine::GameObject* authored = checkLine2d.Get();
    if (!authored) return;
    engine::Transform& line = authored->transform();
    engine::GameObject* copy = engine::Instantiate(*authored);
    copy->transform().SetLocalScale(line.localScale());
    // A child of the checker's parent, not of the checker, so turning the checker leaves the mark
    // in place.
    copy->transform().SetParent(transform().parent(), true);
    copy->transform().SetPositionAndRotation(line.position(), line.rotation());

    Level* level = gameObject().GetComponentInParent<Level>();
    engine::Camera* cam = level ? level->levelCam.Get() : nullptr;
    if (cam) {
        const Vector3 toCamera = cam->transform().position() - line.position();
        const float lengths = glm::length(toCamera) * glm::length(line.forward());
        if (lengths > 0.f) {
            // Rounding can push the quotient just past 1, where acos has no result.
            const float cosine = std::clamp(glm::dot(toCamera, line.forward()) / lengths, -1.f, 1.f);
            const float angle = std::acos(cosine) * engine::math::RAD2DEG;
            // A 2D line facing straight away from the camera has cosine -1, an angle of 180 and so
            // no tilt; cosine 0 gives 90 - 180 = -90 degrees.
            transform().SetLocalEulerAngles({angle - 180.f, 0.f, 0.f});
        }
    }
    // If the turn lowered the line from 3.0 to 2.8, the checker rises by 0.2. Without a camera
    // nothing turned and the rise is 0.
    const float rise = copy->transform().position().y - line.position().y;
    transform().SetPosition(transform().position() + Vector3(0.f, rise, 0.f));

    authored->SetActive(false);
    checkLine2d = copy;
    StateCheckLine2D(true);
    // Joined only after the checker has turned and risen, keeping its world pose, so from now on
    // it moves and shakes with the checker.
    copy->transform().SetParent(&transform(), true);
}
