#pragma once
#include <string>

#include "framework/EventInterfaces.h"
#include "game/_BaseBehaviour.h"

class UIGroup;
class InGameGroup;
class Level;

/// Wires the HUD: one handler per button at start-up, the HUD refreshed for every new level,
/// the gold counter, and the switch between the main-menu layer and the play layer.
class UIController : public _BaseBehaviour, public IController, public IEventAwake, public IEventListener {
  public:
    void LocateController() override;
    bool IsActive() override { return gameObject().activeSelf(); }
    void BehaviourAwake() override;
    void OnEventRaise(const std::string& gameEvent, EventParam param) override;

    /// The main-menu layer (the end screens go back to it), or the play layer without a menu.
    void ShowUiMainMenu();
    void ShowUiGamePlay();
    /// Redraws the HUD for the level "GamePlay.GAME_INIT" just built.
    void OnInitLevel();

  private:
    void InitButtonEvent();
    void WireButtons(InGameGroup& hud);
    void UpdateMoneyText(const EventParam& param);

    void OnClickRestart();
    void OnClickSkip();
    void OnClickCheckerRaise();
    void OnClickUndo();
    void OnClickShop();
    void OnClickVibration();
    void OnClickTapPlay();
    void OnTubeShakeClick();
    void OnClickRemoveRangeBall();
    static void ShakeTube();

    static UIGroup* UI();
    static InGameGroup* Hud();
    static Level* CurrentLevel();
};
