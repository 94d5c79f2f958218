#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/_BaseBehaviour.h"

/// The shop's small preview tube: drops one ball of each size, largest first, in the
/// selected skin, under real physics.
class ControlBallShop : public _BaseBehaviour {
  public:
    static constexpr int BALL_COUNT = 4;
    static constexpr float DROP_WAIT = 0.4f;
    static constexpr float DROP_PUSH = 50.f;  ///< times gravity, for one step
    static constexpr const char* BALL_LAYER = "BallPreview";

    engine::Ref<engine::Transform> spawn;
    engine::Ref<engine::Transform> parentBall;
    engine::Ref<engine::GameObject> cameraViewTube;  ///< the tube with its camera and view
    std::vector<engine::Ref<engine::GameObject>> listBall;

    /// Drops the four preview balls again from the top.
    void SpawnBall();
    /// Gives a preview ball the selected skin at `ballSize` (0 XL .. 3 S).
    void ChangeTexture(engine::GameObject& ball, int ballSize);
    void StateTube(bool activeTube);

    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    engine::GameObject* CreatBall(int index);
    engine::Routine IE_ActiveBall();

    engine::Coroutine m_DropRoutine;
};
