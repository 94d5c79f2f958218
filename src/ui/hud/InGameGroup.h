#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/ILevelHud.h"

class BossLevelGroup;

/// The in-game HUD's widgets, authored in the scene. The level places the raise-check-line
/// and remove-range buttons over the 3D scene inside this group's rectangle.
class InGameGroup : public engine::Behaviour, public ILevelHud {
  public:
    engine::Ref<engine::Button> btnRestart;
    engine::Ref<engine::Button> btnSkip;
    engine::Ref<engine::Button> btnCheckerRaise;  ///< hidden until offered
    engine::Ref<engine::Button> btnUndo;
    engine::Ref<engine::Button> btnShop;
    engine::Ref<engine::Button> btnVibration;
    engine::Ref<engine::Text> levelTxt;
    engine::Ref<engine::Text> undoTxt;
    engine::Ref<engine::GameObject> groupTop;  ///< the top bar; hidden while the shop is open
    engine::Ref<engine::Button> btnRemoveRangeBall;
    engine::Ref<engine::Button> btnTapPlay;
    engine::Ref<engine::GameObject> groupUiMainMenu;
    engine::Ref<engine::GameObject> groupUiGamePlay;
    engine::Ref<engine::GameObject> uiGoldGroup;
    engine::Ref<engine::Text> goldTxt;
    engine::Ref<engine::GameObject> undoObj;     ///< badge with the undo count
    engine::Ref<engine::GameObject> adsObj;      ///< advert marker on the undo button
    engine::Ref<engine::GameObject> undoAdsObj;  ///< second advert marker of the undo button
    engine::Ref<BossLevelGroup> bossLevelGroup;
    engine::Ref<engine::GameObject> vibrationOff;  ///< shown while vibration is off
    engine::Ref<engine::Button> btnShakeTube;
    engine::Ref<engine::Text> txtShakeTimes;
    engine::Ref<engine::GameObject> shakeVideoIcon;

    engine::RectTransform* HudRect() override;
    engine::RectTransform* RaiseCheckLineButton() override;
    engine::RectTransform* RemoveRangeButton() override;

    void VisitRefs(engine::RefVisitor& visitor) override;
};
