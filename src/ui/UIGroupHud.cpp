// The HUD's display rules that follow the game state and the feature flags.
#include <string>

#include "engine/tween/Tween.h"
#include "ui/Shown.h"
#include "ui/UIGroup.h"
#include "ui/hud/InGameGroup.h"

namespace {
constexpr float UNDO_PULSE_SCALE = 1.2f;
constexpr float UNDO_PULSE_TIME = 0.3f;
}  // namespace

// Both hidden buttons start each showing of the HUD switched off; ShowRaiseCheckerButton later
// turns the first one back on.
void UIGroup::ShowInGameUI() {
    InGameGroup* hud = inGameGroup.Get();
    if (!hud) return;
    hud->gameObject().SetActive(true);
    SetShown(hud->btnCheckerRaise, false);
    SetShown(hud->btnRemoveRangeBall, false);
}

void UIGroup::UpdateUIAbtest() {
    InGameGroup* hud = inGameGroup.Get();
    if (!hud) return;
    const Korvo::Game& game = Game();
    // Two features share this button, so either flag alone is enough to show it.
    SetShown(hud->btnUndo, game.isHaveUndo || game.isHaveLimitedTapToRemoveBall);
    SetShown(hud->btnVibration, game.isHaveVibration);
    SetShown(hud->btnShop, game.isHaveShop);
    // Gold is shown when it can be spent in the shop or when the reward end screen is in use.
    SetShown(hud->uiGoldGroup, game.isHaveShop || game.isHaveRewardEndScreen);
    if (hud->goldTxt) hud->goldTxt->text = std::to_string(PlayerData().gold);
}

void UIGroup::UpdateUIUndo() {
    InGameGroup* hud = inGameGroup.Get();
    if (!hud) return;
    // The count picks one of two looks. With 3 undos left the counter object shows and both advert
    // objects hide; with 0 the advert objects show and the button pulses.
    const int count = Game().undoCount;
    SetShown(hud->undoObj, count > 0);
    if (hud->undoTxt) hud->undoTxt->text = m_UndoTexts.Get(count);
    SetShown(hud->adsObj, count <= 0);
    SetShown(hud->undoAdsObj, count <= 0);
    // The old pulse repeats without end, so it has to be killed before the scale is reset, or it
    // would go on writing to the same transform.
    m_TweenScaleUndo.Kill();
    m_TweenScaleUndo = {};
    engine::Button* button = hud->btnUndo.Get();
    if (!button) return;
    // Every pulse starts from unit scale, so a redraw during a pulse cannot shift its range.
    button->transform().SetLocalScale(engine::Vector3(1.f));
    if (count > 0) return;
    // Yoyo loops run 1 to 1.2 and back, 0.6 seconds for a full beat, until the next call kills the
    // handle.
    m_TweenScaleUndo = engine::Tween::DOScale(button->transform(), UNDO_PULSE_SCALE, UNDO_PULSE_TIME)
                           .SetLoops(-1, engine::LoopType::Yoyo);
}

void UIGroup::UpdateUIShakeTube() {
    InGameGroup* hud = inGameGroup.Get();
    if (!hud) return;
    const Korvo::Game& game = Game();
    SetShown(hud->btnShakeTube, game.isHaveShakeTube);
    int shown = 0;
    if (game.isHaveStackShakeTubeTimes) {
        // With stacked shakes the game's own counter is shown; otherwise the player has a single
        // free shake, so the number is 1 before it is used and 0 after.
        shown = game.tubeShakeTimes;
    } else {
        shown = PlayerData().isUsedFreeShakeTube ? 0 : 1;
    }
    if (hud->txtShakeTimes) hud->txtShakeTimes->text = "x" + std::to_string(shown);
    // The count and the video icon exclude each other: at 0 the "x0" text is hidden and the icon
    // takes its place.
    SetShown(hud->txtShakeTimes, shown > 0);
    SetShown(hud->shakeVideoIcon, shown <= 0);
}
