#pragma once
#include <functional>
#include <string>

namespace Korvo {

/// The caller's country from its IP address, and the region it lies in.
class IUserLocation {
  public:
    virtual ~IUserLocation() = default;
    /// `callback` gets false on any failure; earlier info is kept then.
    virtual void RequestInfo(std::function<void(bool)> callback) = 0;
    virtual std::string GetAddressInfo() = 0;
    virtual std::string GetCountryName() = 0;
    virtual std::string GetCountryCode() = 0;
    /// The first region of the table holding the country, or "".
    virtual std::string GetRegion() = 0;
    /// In the region where the European data-protection rules apply (always in the editor).
    virtual bool IsRegionGDPR() = 0;
    virtual bool IsHasInfo() = 0;
};

}  // namespace Korvo
