#pragma once
#include <string>

#include "util/RecordFields.h"

namespace Korvo {

/// The advert network's ids on one platform.
struct AdsPlatformConfig {
    std::string appID;  ///< the SDK key
    std::string interstitialID;
    std::string bannerID;
    std::string rewardID;

    PX_RECORD_FIELDS(AdsPlatformConfig,
                     PX_FIELD(appID) PX_FIELD(interstitialID) PX_FIELD(bannerID) PX_FIELD(rewardID))
};

struct AdsConfig {
    AdsPlatformConfig android;
    AdsPlatformConfig ios;

    PX_RECORD_FIELDS(AdsConfig, PX_FIELD(android) PX_FIELD(ios))
};

/// One alternative advert source and the revenue it is expected to bring.
struct EcpmAdConfig {
    AdsConfig Config;
    double Ecpm = 0;
    /// The stand-in network behind this source: its chance 0..1 that a load finds an advert.
    double StandInFill = 1;

    PX_RECORD_FIELDS(EcpmAdConfig, PX_FIELD(Config) PX_FIELD(Ecpm) PX_FIELD(StandInFill))
};

}  // namespace Korvo
