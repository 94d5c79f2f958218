#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "game/_BaseBehaviour.h"

namespace engine {
class Collider;
class MeshRenderer;
}  // namespace engine

/// The check line: a thin trigger across the tube near its top. It keeps the balls touching
/// it (the level is complete only when none does), turns red and shakes while any does, and
/// carries the line-down timings the level reads.
class Checker : public _BaseBehaviour {
  public:
    static constexpr float SHAKE_DURATION = 0.1f;
    static constexpr float SHAKE_STRENGTH = 0.05f;

    Checker() = default;
    /// A copy keeps the authored settings; it touches no ball yet.
    Checker(const Checker& other);

    float timeDelay = 1.f;   ///< seconds after the last reset before the line sinks
    float timeSpeed = 30.f;  ///< seconds the descent takes
    engine::Ref<engine::GameObject> checkLine2d;
    /// Scene-object ids of the balls touching the line, each once, in order of first contact.
    std::vector<int> listBallStayId;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Color colorDefault{56.f / 255.f, 159.f / 255.f, 1.f, 1.f};

    /// The normal and the occupied look of the 3D line (authored).
    void SetLineMaterials(engine::MaterialPtr blackLine, engine::MaterialPtr redLine);

    bool IsNoBallStay() const { return listBallStayId.empty(); }
    /// Forgets every ball and restores the normal look.
    void ResetChecker();
    /// ResetChecker, then the trigger off and on so the host reports again what is inside.
    void ResetCollider();
    /// Forgets one ball (destroyed while touching the line).
    void CheckAndRemoveBall(int instanceIdBall);
    /// Shows the 2D line and hides the 3D one, or the reverse.
    void StateCheckLine2D(bool isState);
    /// The 2D line is the one drawn (else the 3D line).
    bool IsLine2DShown() const;
    /// The colour the drawn line shows now (red while a ball touches it).
    engine::Color ShownColor() const;

    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    void Shake();
    void ReCheck();
    void SetLineMaterial(const engine::MaterialPtr& material);
    void FaceLevelCamera();

    engine::MaterialPtr m_BlackLine;
    engine::MaterialPtr m_RedLine;
    engine::TweenHandle m_TweenShake;
};
