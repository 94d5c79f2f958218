#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/GameEnums.h"
#include "game/_BaseBehaviour.h"
#include "game/config/LevelConfig.h"

class Ball;
class Checker;

namespace engine {
class Camera;
class RectTransform;
class Rigidbody;
}  // namespace engine

/// The root of a level template: a tube on the table, the spawn point above it, the check
/// line, the level camera and an optional end marker for the line's descent. It drops the
/// balls the buttons ask for, keeps the player's balls, offers the raise-check-line help
/// and answers whether the level is complete or the tube full. It never declares a win or
/// a loss itself.
class Level : public _BaseBehaviour {
  public:
    static constexpr float CHECK_INTERVAL = 0.5f;
    static constexpr float SPAWN_SPREAD = 0.1f;
    static constexpr float DROP_PUSH = 50.f;  ///< times gravity, for one step
    static constexpr float RAISE_DISTANCE = 0.2f;
    static constexpr float LINE_DOWN_FLOOR = -50.f;  ///< descent target without an end marker
    static constexpr float REFIT_RAY_LENGTH = 20.f;
    static constexpr float BLUR_CAMERA_DEPTH = 10.f;
    static constexpr float BLUR_CAMERA_FAR = 100.f;

    Level() = default;
    /// A copy keeps the authored settings; it has no balls, routines or tweens of its own.
    Level(const Level& other);

    // Authored.
    engine::Ref<engine::Transform> spawn;
    engine::Ref<engine::Camera> levelCam;
    engine::Ref<engine::Rigidbody> tube;
    engine::Ref<engine::Transform> checkLineEnd;

    bool isDropFirstBall = false;
    engine::Ref<engine::Camera> ballCam;
    engine::Ref<engine::Camera> camChecker;
    /// How many balls the level needs (lowered by range removal).
    int totalBall = 0;
    engine::TweenHandle m_CheckerDownTween;
    engine::Vector3 checkerPos{0.f};
    int ratioBallTotal = 70;
    float timeDelayCheckLine = 0.f;
    StateItemSuport stateItemSuport = StateItemSuport::None;
    engine::Ref<Ball> ballRemoveRange;
    bool isCheckBallRemoveRange = false;

    /// The level's check line (inactive children included), or null.
    Checker* GetChecker();
    const LevelConfig& config() const { return m_Config; }
    /// The player's balls alive, in spawn order.
    std::vector<Ball*> ListBalls() const;
    /// Whether a ball is in the level (asked every frame: no list is built).
    bool HasBalls() const;

    void Init(LevelConfig config);
    /// Drops one of the player's balls of configuration `index`.
    void SpawnBall(int index);
    /// Drops a boss ball of that size (not listed).
    void SpawnBall(BallSize ballSize);
    Ball* SpawnBallGenerateLevel(const Ball& ballPrefab, int index);
    /// Removes and destroys one ball (listed or not).
    void RemoveBall(Ball* ball);
    bool IsComplete();
    bool IsFull();
    void ResetChecker();
    void ChangeTextureAllBallSpawn();
    void ClearAllBallTween();
    /// Stops the check routine.
    void ClearLevel();

    static engine::Vector2 GetObjectGameScreenPos(const engine::Camera& cam, const engine::Transform& t);
    static engine::Vector2 ScreenPosToLocalPos(const engine::Camera* uiCam,
                                               const engine::RectTransform& parentRectT,
                                               engine::Vector2 screenPos);

    // Support actions.
    void SpawnBallBlur(int index, Ball* curBall);
    /// The undone ball's index, or -1 when there was none.
    int UndoLastBall();
    void DoShakeTube();
    void RaiseChecker();
    void CheckerDown(float yPos, float time, std::function<void()> callBack);
    /// Stops the line-down countdown and descent for good (the level is won).
    void KillLineDown();
    void DoBlowUpEffect(std::function<void()> onCompleted);
    void SetPosRemoveRangeBall(engine::Transform& ballRemove);

    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    Ball* CreateBall(int index);
    void TurnToCamera(engine::Transform& t) const;
    engine::GameObject* BallTemplate(int index) const;
    engine::Camera* CopyLevelCamera();
    void InitTube();
    void InitCameras();
    void InitLineDown();
    engine::Routine IE_Check();
    void CheckRaiseChecker();
    void SetPosRaiseCheckLineBtn();
    void RestartLineDown();
    void OnLineDownCountdownDone();
    void RefitChecker();
    engine::Vector3 ProbeTube(const engine::Vector3& origin, const engine::Vector3& direction);
    void FinishShake(engine::Ref<engine::GameObject> carrier);
    void RemoveRangeOfferStep();
    void RemoveRangeBookkeeping(const Ball* removed);
    void HideRemoveRangeButton();
    void PruneBalls();

    std::vector<engine::Ref<Ball>> m_ListBalls;
    LevelConfig m_Config;
    engine::Coroutine m_CheckCorou;
    engine::TweenHandle m_TweenShake;
    std::array<engine::RaycastHit, 5> m_RaycastHits{};
    engine::TweenHandle m_DownTime;
    bool m_IsLineDownKilled = false;
};
