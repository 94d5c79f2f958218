/*
 * Gives the level the rectangles it needs through the ILevelHud interface, so that it can place
 * two buttons without knowing the HUD's widgets.
 */
#include "ui/hud/InGameGroup.h"

#include "engine/ui/RectTransform.h"
#include "ui/hud/BossLevelGroup.h"

namespace {
// Gives null for a button that is not set, so callers must be ready for a missing rectangle.
engine::RectTransform* RectOf(const engine::Ref<engine::Button>& button) {
    return button ? button->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

// The rectangle of the group's own object, within which the level positions the two buttons.
engine::RectTransform* InGameGroup::HudRect() {
    return gameObject().GetComponent<engine::RectTransform>();
}

engine::RectTransform* InGameGroup::RaiseCheckLineButton() {
    return RectOf(btnCheckerRaise);
}

engine::RectTransform* InGameGroup::RemoveRangeButton() {
    return RectOf(btnRemoveRangeBall);
}

void InGameGroup::VisitRefs(engine::RefVisitor& visitor) {
    engine::Behaviour::VisitRefs(visitor);
    visitor(btnRestart)(btnSkip)(
        btnCheckerRaise)(btnUndo)(btnShop)(btnVibration)(levelTxt)(undoTxt)(groupTop);
    visitor(btnRemoveRangeBall)(btnTapPlay)(groupUiMainMenu)(groupUiGamePlay)(uiGoldGroup)(goldTxt)(undoObj);
    visitor(adsObj)(undoAdsObj)(bossLevelGroup)(vibrationOff)(btnShakeTube)(txtShakeTimes)(shakeVideoIcon);
}
