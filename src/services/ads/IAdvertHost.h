#pragma once
#include <string>

#include "services/controller/IAdsService.h"
#include "services/controller/ServiceData.h"
#include "services/controller/ServicesConfig.h"

namespace Korvo {

/// What the advert policy reads and writes of the services controller. Pending advert
/// callbacks keep their host alive, so a host must answer sensibly after the controller
/// is gone (no advert service, nothing pushed).
class IAdvertHost {
  public:
    virtual ~IAdvertHost() = default;
    /// The bound advert service, or null.
    virtual IAdsService* Ads() = 0;
    virtual ServiceData& Data() = 0;
    virtual const ServicesConfig& Config() = 0;
    /// Real seconds of the last interstitial (or cool-down resetting rewarded advert); < 0: none.
    virtual float& LastFullAdsTime() = 0;
    /// Pushes `name` with value 1 and no parameters; the event's count after the push.
    virtual int PushCounted(const std::string& name) = 0;
    virtual void SaveData() = 0;
};

}  // namespace Korvo
