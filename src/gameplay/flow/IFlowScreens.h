#pragma once
#include <cstdint>
#include <string>

#include "framework/EventParam.h"
#include "game/GameEnums.h"

/// What the game flow asks of the interface: the end screens, the popups, the HUD's undo and
/// raise-line buttons, the coin effect and the boss panel. The UI root implements it; the
/// flow finds it in the scene (FlowScreens) and goes on without it when there is none.
class IFlowScreens {
  public:
    virtual ~IFlowScreens() = default;

    /// Every popup, hidden ones too, sees each event the flow receives.
    virtual void ForwardEventToPopups(const std::string& gameEvent, const EventParam& param) = 0;
    /// The level-won screen (the reward variant with `isReward`).
    virtual void ShowGameEnd(bool isReward, float giftProgress, int goldCollect) = 0;
    /// The progress-age gift, shown after a win instead of the level-won screen.
    virtual void ShowProgressAge() = 0;
    /// The level-lost screen.
    virtual void ShowGameOver(int goldCollect) = 0;
    /// Redraws the undo button from the game's undo count.
    virtual void UpdateUIUndo() = 0;
    /// Shows the raise-check-line button.
    virtual void ShowRaiseCheckerButton() = 0;
    /// Coins fly to the gold counter for a gain of `money` that brought the total to `endMoney`.
    virtual void SpawnCoinEffect(int64_t money, int64_t endMoney) = 0;

    // The boss panel of the HUD.
    virtual void ShowBossLevel(BossType bossType) = 0;
    /// Places the drop-progress bar over the level's spawn point.
    virtual void SetDropBallGroupPos() = 0;
    virtual void DoCountdownTimeAttack(float time) = 0;
    virtual void DoDropBallProgress(float curTime, float baseTime) = 0;
};
