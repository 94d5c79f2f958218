/*
 * Carries one geolocation answer as plain strings, with the JSON key for each one bound in
 * JsonFields.
 */
#pragma once
#include <string>

#include "engine/platform/Json.h"

namespace Korvo {

/// What the IP-geolocation service says about the caller.
struct CountryInfoIP {
    std::string ipAddress;
    std::string countryCode;
    std::string countryName;
    // The service's own wording; UserLocationIP::GetRegion works from countryCode and its table
    // instead of this.
    std::string region;

    static auto JsonFields() {
        return engine::Fields(engine::Field("ipAddress", &CountryInfoIP::ipAddress),
                              engine::Field("countryCode", &CountryInfoIP::countryCode),
                              engine::Field("countryName", &CountryInfoIP::countryName),
                              engine::Field("region", &CountryInfoIP::region));
    }
};

}  // namespace Korvo
