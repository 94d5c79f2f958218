/*
 * Plays a gain as coins that scatter from the centre and then fly to the counter, raising the
 * money text a step as each lands. SpawnEffect first ends an earlier burst, announces the total
 * before the gain, then puts a scatter and a flight per coin into one sequence. The static helpers
 * hold the arithmetic: how many coins fly and which total each one brings.
 */
#include "ui/effects/EffectCoinClaim.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "game/sound/GameSounds.h"

namespace {
constexpr float SPREAD_X = 400.f;  // UI units around the centre
constexpr float SPREAD_Y = 300.f;
constexpr float SPREAD_BASE_TIME = 0.2f;
constexpr float FLY_BASE_TIME = 0.1f;
constexpr float FLY_TIME_PER_COIN = 0.025f;
}  // namespace

int EffectCoinClaim::CoinCount(int64_t money, size_t pictures) {
    // Clamping in 64 bits before narrowing keeps huge gains in range: with 12 pictures,
    // 5,000,000,000 gives 12, 3 gives 3 and a negative gain 0. As count never exceeds money, each
    // coin is worth at least 1.
    return int(std::clamp<int64_t>(money, 0, int64_t(pictures)));
}

int64_t EffectCoinClaim::RunningTotal(int64_t money, int64_t endMoney, int count, int k) {
    // Without coins nothing arrives later, so the final total shows at once.
    if (count <= 0 || k >= count - 1) return endMoney;
    const int64_t start = endMoney - money;
    if (k < 0) return start;
    // For a gain of 100 up to 1100 with 8 coins, the start is 1000 and each coin adds 12. The
    // seventh (k = 6) shows 1084, and the last jumps to 1100, taking in the remainder of the
    // division.
    return start + int64_t(k + 1) * (money / count);
}

void EffectCoinClaim::RaiseTotal(int64_t total) {
    m_ShownTotal = total;
    EventController::RaiseEvent(EventList::GamePlay::UPDATE_MONEY_TEXT, EventParam(this, total));
}

void EffectCoinClaim::SpawnEffect(int64_t money, int64_t endMoney) {
    // Must come before the new start total is raised, because stopping a playing burst raises the
    // money event too.
    StopEffect();
    const engine::Vector3 target = coinDes ? coinDes->transform().position() : engine::Vector3(0.f);
    const int count = CoinCount(money, effectCoins.size());
    engine::Sequence sequence = engine::Tween::Sequence();
    sequence.SetLink(&gameObject());
    m_TweenSequence = sequence;
    if (EffectCoins) EffectCoins->SetActive(true);
    RaiseTotal(RunningTotal(money, endMoney, count, -1));
    // The callbacks run later, so they hold Refs and test them instead of keeping raw pointers.
    engine::Ref<EffectCoinClaim> self = this;
    for (int k = 0; k < count; ++k) {
        engine::RectTransform* coin = effectCoins[size_t(k)].Get();
        if (!coin) continue;
        coin->gameObject().SetActive(true);
        coin->transform().SetLocalScale(engine::Vector3(1.f));
        coin->SetAnchoredPosition({0.f, 0.f});
        const engine::Vector2 spread(engine::Random::Range(-SPREAD_X, SPREAD_X),
                                     engine::Random::Range(-SPREAD_Y, SPREAD_Y));
        // With 10 coins and allTimeSpawn at 0.3, coin 0 scatters for 0.2 s and coin 5 for 0.5 s.
        // Coin 5 then flies for 0.225 s and lands at 0.725 s. Both times grow with k, so coins
        // land in index order and the shown total only rises.
        const float spreadTime = SPREAD_BASE_TIME + 2.f * allTimeSpawn * float(k) / float(count);
        engine::Ref<engine::RectTransform> coinRef = coin;
        sequence.Insert(
            0.f, engine::Tween::To(
                     [coinRef] { return coinRef ? coinRef->anchoredPosition() : engine::Vector2(0.f); },
                     [coinRef](const engine::Vector2& p) {
                         if (coinRef) coinRef->SetAnchoredPosition(p);
                     },
                     spread, spreadTime)
                     .SetEase(engine::Ease::OutQuad)
                     .SetLink(&coin->gameObject()));
        const int64_t total = RunningTotal(money, endMoney, count, k);
        // Inserted at the moment the scatter ends, so the two tweens do not drive the coin's
        // position together.
        sequence.Insert(spreadTime, engine::Tween::DOMove(coin->transform(), target,
                                                          FLY_BASE_TIME + FLY_TIME_PER_COIN * float(k))
                                        .SetEase(engine::Ease::OutQuad)
                                        .OnComplete([self, coinRef, total] {
                                            if (!self) return;
                                            self->RaiseTotal(total);
                                            GameSounds::Coin();
                                            if (coinRef) coinRef->gameObject().SetActive(false);
                                        }));
    }
    sequence.OnComplete([self] {
        if (self && self->EffectCoins) self->EffectCoins->SetActive(false);
    });
}

void EffectCoinClaim::StopEffect() {
    // Read before Kill, which ends the active state that the check below depends on.
    const bool wasPlaying = m_TweenSequence.IsActive();
    m_TweenSequence.Kill();
    m_TweenSequence = {};
    HideCoins();
    if (EffectCoins) EffectCoins->SetActive(false);
    // A burst cut short must not leave the counter on a partial total.
    if (wasPlaying) {
        m_ShownTotal = 0;
        EventController::RaiseEvent(EventList::GamePlay::UPDATE_MONEY_TEXT, EventParam(this));
    }
}

void EffectCoinClaim::HideCoins() {
    for (const engine::Ref<engine::RectTransform>& coin : effectCoins) {
        if (coin) coin->gameObject().SetActive(false);
    }
}

void EffectCoinClaim::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    for (engine::Ref<engine::RectTransform>& coin : effectCoins) visitor(coin);
    visitor(coinDes)(EffectCoins);
}
