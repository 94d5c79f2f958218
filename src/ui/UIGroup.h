#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/EventInterfaces.h"
#include "game/_BaseBehaviour.h"
#include "gameplay/flow/IFlowScreens.h"
#include "ui/hud/NumberTextCache.h"

class BottomButtonGroup;
class EffectCoinClaim;
class GameEndGroup;
class GameOverGroup;
class GroupPopup;
class InGameGroup;

/// The root of the interface: the HUD, the two level-won screens and the level-lost screen,
/// with cached access to the popups, the spawn-button row and the coin effect, and the HUD's
/// display rules that follow the feature flags. It is what the game flow shows its screens
/// through. (The input dispatcher is the host's static EventSystem, so it has no field here.)
class UIGroup : public _BaseBehaviour, public IGroup, public IFlowScreens {
  public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    engine::Ref<engine::RectTransform> bottomAds;  ///< the bottom banner's area
    engine::Ref<engine::Text> textHello;
    engine::Ref<InGameGroup> inGameGroup;
    engine::Ref<GameEndGroup> gameEndGroupOld;
    engine::Ref<GameEndGroup> gameEndGroupV1;
    engine::Ref<GameOverGroup> gameOver;
    engine::TweenHandle m_TweenScaleUndo;  ///< the undo button's pulse

    UIGroup() = default;
    UIGroup(const UIGroup& other);

    /// Registers, and installs the HUD refresh the A/B application calls.
    void LocateGroup() override;
    ::GroupPopup* GroupPopup();
    /// The scene's spawn-button row, hidden or not, found once.
    BottomButtonGroup* bottomButtonGroup();
    EffectCoinClaim* effectCoin();
    /// The reward screen when `Game::isHaveRewardEndScreen`, read at every call.
    GameEndGroup* gameEndGroup();

    /// Hides both level-won screens.
    void Init();
    void ShowInGameUI();
    void UpdateUIAbtest();
    void UpdateUIUndo();
    void UpdateUIShakeTube();

    // The game flow's screens.
    void ForwardEventToPopups(const std::string& gameEvent, const EventParam& param) override;
    void ShowGameEnd(bool isReward, float giftProgress, int goldCollect) override;
    void ShowProgressAge() override;
    void ShowGameOver(int goldCollect) override;
    void ShowRaiseCheckerButton() override;
    void SpawnCoinEffect(int64_t money, int64_t endMoney) override;
    void ShowBossLevel(BossType bossType) override;
    void SetDropBallGroupPos() override;
    void DoCountdownTimeAttack(float time) override;
    void DoDropBallProgress(float curTime, float baseTime) override;

    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    engine::Ref<BottomButtonGroup> m_BottomButtonGroup;
    NumberTextCache m_UndoTexts;
};
