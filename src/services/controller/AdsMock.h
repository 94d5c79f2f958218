#pragma once
#include <functional>
#include <map>

#include "services/controller/IAdsService.h"

namespace Korvo {

/// The advert service while no advert network is bound. It never puts an advert on screen;
/// what it reports as loaded is fixed at construction, and a show of a "loaded" advert
/// reports at once: a rewarded one as watched to the reward, so the reward is granted
/// without an advert; an interstitial as shown and closed.
class AdsMock final : public IAdsService {
  public:
    AdsMock(bool isFullAdsLoaded, bool isRewardLoaded)
        : m_IsFullAdsLoaded(isFullAdsLoaded), m_IsRewardLoaded(isRewardLoaded) {}
    /// The same answer for every kind.
    explicit AdsMock(bool isLoaded) : AdsMock(isLoaded, isLoaded) {}

    std::string GetInfo(AdsEnum) override { return "AdsMock"; }
    bool IsAcceptGDPR() override { return true; }
    void Load(AdsEnum type, Callback callback) override;
    void Show(AdsEnum type, Callback callback) override;
    void SetOnClick(AdsEnum type, std::function<void()> callback) override {
        m_OnClick[type] = std::move(callback);
    }
    bool IsLoaded(AdsEnum type) override {
        return type == AdsEnum::REWARD ? m_IsRewardLoaded : m_IsFullAdsLoaded;
    }
    void Hide(AdsEnum) override {}
    double GetEcpm(AdsEnum) override { return 0; }
    float GetBannerHeight() override { return 0; }

    /// Fires the click action registered for `type` (the placeholder has no banner to click).
    bool Click(AdsEnum type);

  private:
    bool m_IsFullAdsLoaded;
    bool m_IsRewardLoaded;
    std::map<AdsEnum, std::function<void()>> m_OnClick;
};

}  // namespace Korvo
