// What the game flow shows through the interface.
#include "engine/time/Log.h"
#include "ui/Shown.h"
#include "ui/UIGroup.h"
#include "ui/effects/EffectCoinClaim.h"
#include "ui/end/GameEndGroup.h"
#include "ui/end/GameOverGroup.h"
#include "ui/hud/BossLevelGroup.h"
#include "ui/hud/InGameGroup.h"
#include "ui/popups/GroupPopup.h"

// Passes a game event to every popup in the group's list, with empty entries skipped. Without a
// popup group the event is dropped.
void UIGroup::ForwardEventToPopups(const std::string& gameEvent, const EventParam& param) {
    ::GroupPopup* group = GroupPopup();
    if (!group) return;
    for (const engine::Ref<BasePopup>& popup : group->ListPopup()) {
        if (popup) popup->OnEventRaise(gameEvent, param);
    }
}

void UIGroup::ShowGameEnd(bool isReward, float giftProgress, int goldCollect) {
    // The screen is looked up on each call, so a changed feature flag takes effect at the next
    // win.
    if (GameEndGroup* screen = gameEndGroup()) screen->Show(true, isReward, giftProgress, goldCollect);
}

void UIGroup::ShowProgressAge() {
    ::GroupPopup* group = GroupPopup();
    // A missing group and a group without this popup both give null here, so both cases reach the
    // fallback below.
    if (BasePopup* popup = group ? group->PopupAge() : nullptr) {
        popup->Show();
        return;
    }
    // Without the gift popup the player would be left with no way on: the level-won
    // screen stands in, without its gift bar.
    engine::Log::Error("progress-age gift: no popup in the scene; showing the level-won screen");
    if (GameEndGroup* screen = gameEndGroup())
        screen->Show(true, false, PlayerData().giftProgress, Game().goldCollect);
}

void UIGroup::ShowGameOver(int goldCollect) {
    if (GameOverGroup* screen = gameOver.Get()) screen->Show(true, goldCollect);
}

void UIGroup::ShowRaiseCheckerButton() {
    // Undoes the hiding done by ShowInGameUI, so it has to come after that call for the button to
    // stay visible.
    if (InGameGroup* hud = inGameGroup.Get()) SetShown(hud->btnCheckerRaise, true);
}

void UIGroup::SpawnCoinEffect(int64_t money, int64_t endMoney) {
    // The amounts pass through unchanged: the gain first, then the total that already includes it.
    if (EffectCoinClaim* effect = effectCoin()) effect->SpawnEffect(money, endMoney);
}

namespace {
// Gives null when either the HUD or its boss panel is missing. The four boss calls below rely on
// this single test and do nothing in that case, so a scene without a boss panel can still run the
// flow.
BossLevelGroup* BossPanel(const engine::Ref<InGameGroup>& hud) {
    return hud ? hud->bossLevelGroup.Get() : nullptr;
}
}  // namespace

void UIGroup::ShowBossLevel(BossType bossType) {
    if (BossLevelGroup* boss = BossPanel(inGameGroup)) boss->ShowBossLevel(bossType);
}

void UIGroup::SetDropBallGroupPos() {
    if (BossLevelGroup* boss = BossPanel(inGameGroup)) boss->SetDropBallGroupPos();
}

void UIGroup::DoCountdownTimeAttack(float time) {
    if (BossLevelGroup* boss = BossPanel(inGameGroup)) boss->DoCountdownTimeAttack(time);
}

void UIGroup::DoDropBallProgress(float curTime, float baseTime) {
    if (BossLevelGroup* boss = BossPanel(inGameGroup)) boss->DoDropBallProgress(curTime, baseTime);
}
