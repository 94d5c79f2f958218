#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameEnums.h"
#include "game/_BaseBehaviour.h"

/// The boss-level part of the HUD: the time-attack countdown or the drop progress over the
/// spawn point; hidden on ordinary levels.
class BossLevelGroup : public _BaseBehaviour {
  public:
    engine::Ref<engine::GameObject> timeAttackGroup;
    engine::Ref<engine::Text> txtTimeAttack;
    engine::Ref<engine::GameObject> dropBallGroup;
    engine::Ref<engine::Image> dropBallProgress;  ///< fill amount 0..1

    void ShowBossLevel(BossType bossType);
    /// "mm:ss" below an hour, "m:ss" below a minute; an hour or more leaves the label.
    void DoCountdownTimeAttack(float time);
    /// Puts the drop progress over the current level's spawn point.
    void SetDropBallGroupPos();
    void DoDropBallProgress(float curTime, float baseTime);

    /// The countdown label for whole seconds `s` (empty at an hour or more).
    static std::string CountdownText(int seconds);

    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    void DeactiveAllGroup();
};
