#pragma once
#include "engine/sdk/AdTypes.h"
#include "engine/sdk/SdkEvent.h"

namespace engine {

/// Banner events, raised on the advert network's worker thread.
struct BannerAdEvents {
    SdkEvent<AdInfo> loaded;
    SdkEvent<AdInfo, AdError> loadFailed;
    SdkEvent<AdInfo> clicked;
    SdkEvent<AdInfo> expanded;   ///< the landing page opened over the game
    SdkEvent<AdInfo> collapsed;  ///< the landing page closed again
};

/// Interstitial or rewarded advert events, raised on the advert network's worker thread.
/// Every load ends in `loaded` or `loadFailed`; every show in `hidden` or
/// `displayFailed`; `rewardReceived` (rewarded only) comes before `hidden` when earned.
struct FullscreenAdEvents {
    SdkEvent<AdInfo> loaded;
    SdkEvent<AdInfo, AdError> loadFailed;
    SdkEvent<AdInfo> displayed;
    SdkEvent<AdInfo, AdError> displayFailed;
    SdkEvent<AdInfo> hidden;
    SdkEvent<AdInfo, AdReward> rewardReceived;
};

}  // namespace engine
