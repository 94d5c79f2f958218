#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/tween/TweenHandle.h"
#include "game/GameEnums.h"
#include "game/_BaseBehaviour.h"

namespace engine {
class SphereImpostorRenderer;
class Collider;
class MeshFilter;
class MeshRenderer;
class RenderComponent;
class ParticleSystem;
class Rigidbody;
class TrailRenderer;
struct Collision;
}  // namespace engine

/// A ball: the physical balls the level drops, the display ball on a spawn button and the
/// ghost that flies back to its button. It knows its size and button, whether it has passed
/// down through the check line, whether it stands in the tube, its skin, and how it goes
/// away (a tap, a fall onto the table, an undo or range removal).
class Ball : public _BaseBehaviour {
  public:
    static constexpr float TUBE_RAY_LENGTH = 5.f;
    /// Seconds a ball lies on the table before it is removed.
    static constexpr float FALL_REMOVE_DELAY = 1.f;

    Ball() = default;
    /// A copy keeps the authored settings and starts fresh: not passed, not being removed.
    Ball(const Ball& other);

    engine::Vector3 rotationStart{0.f};  ///< Euler degrees applied by Init
    int id = 0;                          ///< configuration index, also the spawn button's
    uint32_t tubeLayer = 0;              ///< layers that count as tube walls for IsInTube
    engine::Ref<engine::ParticleSystem> blurMotion;
    engine::Ref<engine::TrailRenderer> ballTrail;
    bool trailUsedScaleObj = true;
    BallSize ballSize = BallSize::XL;
    TypeShape typeShape = TypeShape::Default;
    /// Spawned by the player from a button: the button gets it back when it is destroyed.
    bool isMainBall = false;
    engine::Ref<engine::MeshFilter> meshBall;
    /// Draws the ball while its mesh is not round (animals, donuts, faceted skins).
    engine::Ref<engine::MeshRenderer> meshRendererBall;
    /// Draws the ball while its mesh is round: a true sphere of the mesh's radius.
    engine::Ref<engine::SphereImpostorRenderer> ballRenderer;
    /// The mesh of the ball's shape, shown unless a skin brings its own (null: keep the shown one).
    engine::MeshPtr shapeMesh;

    void Init(float posY, int id, bool isGenerate);

    /// Entered the check line and now below the height the line had when the ball was made.
    bool IsTrigger() const;
    bool IsInTube();
    void TestCast() { (void)IsInTube(); }
    bool isDestroyed() const { return m_IsDestroyed; }
    bool isGenerate() const { return m_IsGenerate; }
    float posY() const { return m_PosY; }
    engine::Rigidbody* rigidbody();

    /// Shows `mesh` with `material` (a null one keeps what is shown). A round mesh is drawn by
    /// ballRenderer, any other by meshRendererBall: exactly one of them draws, and both hold
    /// the material, so a later change of mesh keeps the skin.
    void SetLook(const engine::MeshPtr& mesh, const engine::MaterialPtr& material);
    engine::MeshPtr lookMesh() const;
    engine::MaterialPtr lookMaterial() const;
    /// The renderer drawing the ball: ballRenderer or meshRendererBall (null without either).
    engine::RenderComponent* lookRenderer() const;

    void ChangeTexture();
    void ChangeSkinBlur();
    void SetActiveTrail(bool isActive);
    void ActiveBlurMotion(bool isActive);
    void SetScaleWithBlur(const engine::Vector3& scale);

    /// Schedules the removal event "GamePlay.DESTROY_BALL" after `timeDelay` real seconds;
    /// ignored once one is pending.
    void BallDestroy(float timeDelay);
    void TapRemoveBall() { BallDestroy(0.f); }
    /// Cancels a pending removal; no event follows.
    void ClearTween();
    void CreateEffectUndo(int ballId);
    void CreateDestroyBallEffect();
    void SetMainBall(bool mainBall) { isMainBall = mainBall; }
    void RemoveBallRadius(float radius) { (void)radius; }

    /// The player touched the ball (a press on its collider that no UI took).
    void OnTouch();

    void OnMouseDown() override { OnTouch(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    void FellOutOfTube();
    /// Finds the parts the template did not name (balls built in code).
    void FindLookParts();

    bool m_IsTrigger = false;
    bool m_IsDestroyed = false;
    bool m_IsInTube = false;
    float m_PosY = 0.f;
    bool m_IsGenerate = false;
    engine::TweenHandle m_DestroyBall;
    engine::Ref<engine::Component> m_LevelGenerate;
    std::array<engine::RaycastHit, 1> m_RaycastHit{};
};
