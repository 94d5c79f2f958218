#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

class GroupGameOverWinLose;

/// Small authored animations of the interface's art.
namespace scene::ui {

/// Breathes its object's scale between 1 and `scale` while it is shown.
class Pulse : public engine::Behaviour {
  public:
    float scale = 1.08f;
    float halfPeriod = 0.6f;  ///< seconds, one way

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::TweenHandle m_Tween;
};

/// Turns its object about z at `degreesPerSecond` (a glow's rays).
class Spin : public engine::Behaviour {
  public:
    float degreesPerSecond = 40.f;

    void Update() override;
};

/// Plays a banner entrance each time its object is shown.
class BannerOnShow : public engine::Behaviour {
  public:
    engine::Ref<GroupGameOverWinLose> banner;

    void OnEnable() override;
    void VisitRefs(engine::RefVisitor& visitor) override;
};

}  // namespace scene::ui
