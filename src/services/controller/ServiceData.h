#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "services/controller/AnalyticParams.h"
#include "services/time/TimeCheckType.h"
#include "util/RecordFields.h"

namespace Korvo {

/// Extra parameters for one event name, made at each push.
using CustomParamsFunc = std::function<AnalyticParams()>;
/// Event name -> its extra parameters; none until the first entry.
using CustomParamsTable = std::optional<std::map<std::string, CustomParamsFunc>>;

/// Functions are code, not data: the table is written as null and nothing is ever read
/// back into it, so a stored record never brings back parameters of an earlier launch.
template <>
struct FieldCodec<CustomParamsTable> {
    static constexpr FieldKind kind = FieldKind::Other;
    static nlohmann::json Write(const CustomParamsTable&, JsonWriter&) { return nullptr; }
    static void Read(CustomParamsTable&, const nlohmann::json&, JsonReader&) {}
};

/// The services' own persisted switches, shared through Pool.
struct ServiceData {
    bool isNoAds = false;                   ///< interstitials and the banner are off
    bool isNoAdsReward = false;             ///< rewarded adverts are skipped, their reward granted at once
    bool isInterFallbackForReward = false;  ///< an interstitial stands in for a missing rewarded advert
    TimeCheckType timeCheckType = TimeCheckType::AllOffline;
    CustomParamsTable dictCustomParams;

    /// Sets (or replaces) the extra parameters of `eventName`; a null function is ignored.
    void SetDictEventParam(const std::string& eventName, CustomParamsFunc funcParams);

    PX_RECORD_FIELDS(ServiceData, PX_FIELD(isNoAds) PX_FIELD(isNoAdsReward) PX_FIELD(isInterFallbackForReward)
                                      PX_FIELD(timeCheckType) PX_FIELD(dictCustomParams))
};

}  // namespace Korvo
