#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"
#include "game/_BaseBehaviour.h"

/// A burst of coins from the middle of the screen into the gold counter. The coin pictures
/// are a fixed authored set, reused by every burst.
class EffectCoinClaim : public _BaseBehaviour {
  public:
    std::vector<engine::Ref<engine::RectTransform>> effectCoins;  ///< its length caps the coins
    engine::Ref<engine::GameObject> coinDes;                      ///< where the coins fly to
    engine::Ref<engine::GameObject> EffectCoins;  ///< the coins' container, shown during a burst
    float velocityCoinMove = 10;
    float allTimeSpawn = 0.3f;  ///< seconds that spread the coins' timings
    engine::TweenHandle m_TweenSequence;

    /// A burst for a gain of `money` that brought the total to `endMoney`. Each raise of
    /// "GamePlay.UPDATE_MONEY_TEXT" carries the running total shown so far (int64_t).
    void SpawnEffect(int64_t money, int64_t endMoney);
    /// Stops a burst and hides every coin.
    void StopEffect();
    bool IsPlaying() const { return m_TweenSequence.IsActive(); }
    /// The total the burst has counted up to (the final total when none plays).
    int64_t ShownTotal() const { return m_ShownTotal; }

    /// How many coins fly for a gain of `money` with `pictures` coin pictures.
    static int CoinCount(int64_t money, size_t pictures);
    /// The running total once coin `k` of `count` has arrived (k = -1: before any).
    static int64_t RunningTotal(int64_t money, int64_t endMoney, int count, int k);

    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    void RaiseTotal(int64_t total);
    void HideCoins();

    int64_t m_ShownTotal = 0;
};
