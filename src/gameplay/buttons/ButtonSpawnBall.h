#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/_BaseBehaviour.h"
#include "game/config/LevelConfig.h"

class Ball;
namespace engine {
class EventTrigger;
class Text;
}  // namespace engine

/// One spawn button: the display ball of its size and the balls left. It only holds state
/// and forwards press and release; the game flow attaches what they do for each level.
class ButtonSpawnBall : public _BaseBehaviour {
  public:
    engine::Ref<Ball> ball;  ///< the display ball
    engine::Ref<engine::EventTrigger> btn;
    engine::Ref<engine::Text> ballCountTxt;
    int ballCount = 0;
    float timeInterval = 0;  ///< seconds between two balls while held
    /// The drop routine running for this button (owned by the game flow), or none.
    engine::Coroutine spawnRoutine;
    std::function<void()> pressAction;
    std::function<void()> releaseAction;

    ButtonSpawnBall() = default;
    /// A copy serves no level yet: no routine and no actions of its source.
    ButtonSpawnBall(const ButtonSpawnBall& other);

    /// Sets the button up for ball configuration `idBall` of the level.
    void Init(const BallConfig& ballConfig, int idBall);
    /// Re-skins the display ball (after a skin change).
    void ChangeTextureBall();
    void SetBallCount(int count);
    void Press();
    void Release();
    /// Stops and forgets the drop routine, if one runs.
    void StopAll();

    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    /// Greys the button out while it has no ball left, so it does not look pressable.
    void ShowEmpty(bool empty);
    void CopyLook(const engine::GameObject& source, const engine::GameObject& prefab);
};
