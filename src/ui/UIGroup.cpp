/*
 * Ties the interface root to the rest of the game: it registers the object in the pool, finds the
 * popups, the button row and the coin effect on request, and chooses which level-won screen is in
 * use. The HUD and flow methods of the same class go through these lookups, so each has to allow
 * for a null result.
 */
#include "ui/UIGroup.h"

#include "analytics/abtest/ABTestController.h"
#include "engine/core/Scene.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "ui/effects/EffectCoinClaim.h"
#include "ui/end/GameEndGroup.h"
#include "ui/end/GameOverGroup.h"
#include "ui/hud/InGameGroup.h"
#include "ui/popups/GroupPopup.h"

// The undo tween, the found button row and the undo text cache are not carried over, so a copy
// starts with its own empty ones.
UIGroup::UIGroup(const UIGroup& other)
    : _BaseBehaviour(other),
      canvas(other.canvas),
      canvasScaler(other.canvasScaler),
      bottomAds(other.bottomAds),
      textHello(other.textHello),
      inGameGroup(other.inGameGroup),
      gameEndGroupOld(other.gameEndGroupOld),
      gameEndGroupV1(other.gameEndGroupV1),
      gameOver(other.gameOver) {}

void UIGroup::LocateGroup() {
    Pool::Set<UIGroup>(this);
    // The callback captures nothing and asks the pool at call time, so a refresh that arrives when
    // no group is registered does nothing.
    ABTestController::SetUIRefresh([] {
        if (UIGroup* ui = Pool::Find<UIGroup>()) ui->UpdateUIAbtest();
    });
}

::GroupPopup* UIGroup::GroupPopup() {
    return SingleGetChild<::GroupPopup>(true);
}

BottomButtonGroup* UIGroup::bottomButtonGroup() {
    // Searched with hidden objects too: the menu hides the row, and a search that missed it
    // then would be remembered for good.
    if (!m_BottomButtonGroup) m_BottomButtonGroup = engine::FindObjectOfType<BottomButtonGroup>(true);
    return m_BottomButtonGroup.Get();
}

EffectCoinClaim* UIGroup::effectCoin() {
    return SingleGetChild<EffectCoinClaim>(true);
}

GameEndGroup* UIGroup::gameEndGroup() {
    return (Game().isHaveRewardEndScreen ? gameEndGroupV1 : gameEndGroupOld).Get();
}

void UIGroup::Init() {
    // Either screen may be unassigned, so each is tested before it is hidden.
    for (GameEndGroup* screen : {gameEndGroupOld.Get(), gameEndGroupV1.Get()}) {
        if (screen) screen->gameObject().SetActive(false);
    }
}

void UIGroup::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    // These are the same eight references the copy constructor carries over.
    visitor(canvas)(canvasScaler)(
        bottomAds)(textHello)(inGameGroup)(gameEndGroupOld)(gameEndGroupV1)(gameOver);
}
