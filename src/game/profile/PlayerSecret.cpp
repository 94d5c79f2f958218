/*
 * Keeps the profile's numbers in range as they change: levels from 1, gold within its limits, and
 * an interstitial count that belongs to one day.
 */
#include "game/profile/PlayerSecret.h"

#include <algorithm>

#include "engine/platform/Haptics.h"
#include "framework/Pool.h"
#include "game/Game.h"

void PlayerSecret::AfterInit() {
    if (level <= 0) level = 1;
    if (highestLevel <= 0) highestLevel = 1;
}

void PlayerSecret::AddGold(int amount) {
    // Summed as long long because int could overflow; spending 50 out of 30 gives -20 and ends at
    // 0.
    const long long sum = (long long)gold + amount;
    gold = int(std::clamp<long long>(sum, 0, MAX_GOLD));
}

void PlayerSecret::Haptic() const {
    if (isVibrateOn && Pool::Get<Korvo::Game>()->isHaveVibration) engine::Haptics::LightImpact();
}

void PlayerSecret::IncreaseNumberInterShow(int value) {
    // Comes first so that an earlier day's count is cleared before the value is added.
    CheckResetNumberInterShow();
    numberInterShow += value;
}

int PlayerSecret::GetNumberInterShow() {
    CheckResetNumberInterShow();
    return numberInterShow;
}

void PlayerSecret::CheckResetNumberInterShow() {
    const engine::DateTime today = engine::DateTime::Today();
    if (currentInterShowDate == today) return;
    currentInterShowDate = today;
    numberInterShow = 0;
}
