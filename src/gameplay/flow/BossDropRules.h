#pragma once
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/GameEnums.h"
#include "game/config/BossLevelConfig.h"

class ButtonSpawnBall;

/// The ball-drop boss's choices over its tuning.
class BossDropRules {
  public:
    /// `levelPrefab` is one of the templates banned from ball-drop levels.
    static bool IsLevelInListBan(const BossLevelConfig& config, const TemplateRef& levelPrefab);
    /// The size of the next automatic ball: a weighted draw over the configured sizes that a
    /// shown button displays; the first shown button's size when none is configured; none
    /// when no button is shown.
    static std::optional<BallSize> GetBallSizeDrop(
        const BossLevelConfig& config, const std::vector<engine::Ref<ButtonSpawnBall>>& listBtnSpawn);
};
