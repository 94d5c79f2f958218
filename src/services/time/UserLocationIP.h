#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "services/data/IJsonService.h"
#include "services/time/CountryInfoIP.h"
#include "services/time/IUserLocation.h"

namespace Korvo {

/// Country lookup over an outside IP-geolocation service, run as a routine of its owner.
class UserLocationIP final : public IUserLocation {
  public:
    /// Region name -> lowercase country code -> country name, in table order.
    using RegionDB = std::vector<std::pair<std::string, std::map<std::string, std::string>>>;

    /// The setting holding the geolocation service's origin, and its built-in value.
    static constexpr const char* HOST_SETTING = "services.locationHost";
    static constexpr const char* DEFAULT_HOST = "http://geo.plumbix.net";
    static constexpr const char* REQUEST_PATH = "/json/";
    /// The host setting followed by REQUEST_PATH.
    static std::string REQUEST_INFO_URL();
    /// The region table as JSON text.
    static const char* const COUNTRY_REGION_DB;

    UserLocationIP(engine::MonoBehaviour* runner, IJsonService& json);
    ~UserLocationIP() override;
    UserLocationIP(const UserLocationIP&) = delete;
    UserLocationIP& operator=(const UserLocationIP&) = delete;

    void RequestInfo(std::function<void(bool)> callback) override;
    std::string GetAddressInfo() override { return m_Info.ipAddress; }
    std::string GetCountryName() override { return m_Info.countryName; }
    std::string GetCountryCode() override { return m_Info.countryCode; }
    std::string GetRegion() override;
    bool IsRegionGDPR() override;
    bool IsHasInfo() override { return m_IsHasInfo; }

    const RegionDB& Regions() const { return m_RegionDB; }

  private:
    engine::Routine IE_RequestInfo(std::function<void(bool)> callback);
    static RegionDB ParseRegions(const char* text);

    engine::Ref<engine::MonoBehaviour> m_Coroutiner;
    IJsonService& m_Jsoner;
    CountryInfoIP m_Info;
    bool m_IsHasInfo = false;
    RegionDB m_RegionDB;
    std::vector<engine::Coroutine> m_Requests;
};

}  // namespace Korvo
