#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Result.h"
#include "services/controller/ABTestConfig.h"
#include "services/controller/AdsConfig.h"
#include "util/RecordFields.h"

namespace Korvo {

/// An outside service's app id per platform.
struct PlatformConfig {
    std::string androidID;
    std::string iosID;

    PX_RECORD_FIELDS(PlatformConfig, PX_FIELD(androidID) PX_FIELD(iosID))
};

/// A remote switch; only its key is read here.
struct RemoteConfigData {
    std::string keyName;
    std::string remoteKeyAndroid;
    std::string remoteKeyIOS;
    std::string testValue;

    PX_RECORD_FIELDS(RemoteConfigData,
                     PX_FIELD(keyName) PX_FIELD(remoteKeyAndroid) PX_FIELD(remoteKeyIOS) PX_FIELD(testValue))
};

/// The optional remote switch: null, or its object.
template <>
struct FieldCodec<std::optional<RemoteConfigData>> {
    using Codec = FieldCodec<RemoteConfigData>;
    static constexpr FieldKind kind = FieldKind::Record;
    static nlohmann::json Write(const std::optional<RemoteConfigData>& v, JsonWriter& w) {
        return v ? Codec::Write(*v, w) : nlohmann::json(nullptr);
    }
    static void Read(std::optional<RemoteConfigData>& v, const nlohmann::json& j, JsonReader& r) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        RemoteConfigData record;
        Codec::Read(record, j, r);
        v = std::move(record);
    }
};

/// The services configuration asset.
class ServicesConfig {
  public:
    int bundleVersion = 0;  ///< the build's version code, handed to the A/B set-up
    std::vector<ABTestConfig> abTestConfigs;
    bool IsTestNoAnalytic = false;   ///< only the logging sink
    bool IsNoAds = false;            ///< never show interstitials, grant rewards without adverts
    bool IsEditorAdsLoaded = false;  ///< what the authoring environment's advert placeholder reports
    AdsConfig ApplovinConfig;
    std::vector<EcpmAdConfig> EcpmAds;
    PlatformConfig adjustConfig;
    std::optional<RemoteConfigData> remoteCustomEventFirebase;

    /// Reads the asset; every member must be present. The error names the file and member.
    static engine::Result<ServicesConfig> Load(const std::filesystem::path& file);
    /// The asset's JSON text.
    std::string ToString() const;
    /// The same for the log: every SDK key is left out (a key is never written to a log).
    std::string ToLogString() const;
    /// The alternative sources in priority order: the first call sorts `EcpmAds` in place by
    /// eCPM, highest first (an exchange sort: equal values keep their order of comparison);
    /// later calls answer the same array as it is.
    std::vector<EcpmAdConfig>& GetEcpmAdsWaterfall();

    PX_RECORD_FIELDS(ServicesConfig,
                     PX_FIELD(bundleVersion) PX_FIELD(abTestConfigs) PX_FIELD(IsTestNoAnalytic)
                         PX_FIELD(IsNoAds) PX_FIELD(IsEditorAdsLoaded) PX_FIELD(ApplovinConfig)
                             PX_FIELD(EcpmAds) PX_FIELD(adjustConfig) PX_FIELD(remoteCustomEventFirebase))

  private:
    bool m_IsWaterfallSorted = false;
};

}  // namespace Korvo
