#pragma once
#include <functional>
#include <memory>

#include "services/ads/IAdvertHost.h"

namespace engine {
class CanvasScaler;
}

namespace Korvo {

/// The advert operations of the services controller: the interstitial gate with its
/// real-time cool-down and no-ads switches, the rewarded flow that ends in at most one of
/// its two callbacks, the interstitial standing in for a missing rewarded advert, the
/// player's no-ads switch with the bottom banner, and the banner height. Null callbacks
/// are skipped.
class AdvertPolicy {
  public:
    using Action = std::function<void()>;
    static constexpr const char* SHOW_FULL_AD = "show_full_ad";
    static constexpr const char* INTER_50 = "inter_50";
    static constexpr const char* SHOW_REWARD_AD = "show_reward_ad";
    static constexpr const char* REWARD_15 = "reward_15";
    static constexpr int INTER_MILESTONE = 50;
    static constexpr int REWARD_MILESTONE = 15;

    explicit AdvertPolicy(std::shared_ptr<IAdvertHost> host) : m_Host(std::move(host)) {}

    /// An interstitial is loaded (the no-ads switches are not asked).
    bool IsCanShowFullAds();
    void ShowFullAds(Action closeCallback, Action canShowCallback, Action cantShowCallback);
    bool IsCanShowFullAdsWithTime(float timeCondition);
    /// True when an interstitial was attempted; `closeCallback` runs in every case.
    bool ShowFullAdsWithTime(float timeCondition, Action closeCallback, Action canShowCallback);
    void ShowRewardAds(Action closeCallback, Action skipCallback, bool isResetInterCD = true);
    /// `editorAnswer` is what the authoring environment reports.
    bool IsRewardLoaded(bool editorAnswer);
    bool IsConfigNoAds();
    void ActiveNoAds(bool isActive);
    /// Always the bottom banner, whatever `bannerType` says.
    void SetActiveBanner(AdsEnum bannerType, bool isActive);
    /// The safe area's bottom offset (pixels) plus the banner's height (pixels) over the
    /// vertical scale of the scaler's transform.
    float GetBannerHeight(const engine::CanvasScaler& canvasScaler);

  private:
    bool IsCoolDownOver(float timeCondition);
    bool IsAdsAllowed();

    std::shared_ptr<IAdvertHost> m_Host;
};

}  // namespace Korvo
