/*
 * Reads the services configuration from a JSON file, orders its advert sources and writes it back
 * as text. Load reports a file that can't be opened, bad JSON and a FieldError as a failed Result,
 * so no half-filled config gets out.
 */
#include "services/controller/ServicesConfig.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/platform/Json.h"
#include "util/FieldError.h"
#include "util/JsonReader.h"

namespace Korvo {

engine::Result<ServicesConfig> ServicesConfig::Load(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) return engine::Result<ServicesConfig>::Failure(name + ": cannot be opened");
    std::stringstream text;
    text << in.rdbuf();
    engine::Result<nlohmann::json> value = engine::Json::Parse(text.str());
    if (!value)
        return engine::Result<ServicesConfig>::Failure(name + ": not JSON text (" + value.Error() + ")");
    try {
        JsonReader reader(name);
        ServicesConfig config;
        Fields().FromJson(config, *value, reader);
        return config;
    } catch (const FieldError& e) {
        return engine::Result<ServicesConfig>::Failure(e.what());
    }
}

std::vector<EcpmAdConfig>& ServicesConfig::GetEcpmAdsWaterfall() {
    if (m_IsWaterfallSorted && !EcpmAds.empty()) return EcpmAds;
    // Writing i + 1 < size() avoids the unsigned wrap of size() - 1 on an empty list. Values 1, 3,
    // 2 become 3, 1, 2 after the first pass and 3, 2, 1 after the second. Sources added after a
    // non-empty sort are not sorted in.
    for (std::size_t i = 0; i + 1 < EcpmAds.size(); ++i) {
        for (std::size_t j = i + 1; j < EcpmAds.size(); ++j) {
            if (EcpmAds[i].Ecpm < EcpmAds[j].Ecpm) std::swap(EcpmAds[i], EcpmAds[j]);
        }
    }
    m_IsWaterfallSorted = true;
    return EcpmAds;
}

std::string ServicesConfig::ToLogString() const {
    // Works on a copy, so the live config keeps its keys. An empty appID stays empty, which lets
    // the log show that none is set.
    ServicesConfig shown = *this;
    auto hide = [](AdsConfig& ads) {
        for (AdsPlatformConfig* platform : {&ads.android, &ads.ios})
            if (!platform->appID.empty()) platform->appID = "(set)";
    };
    hide(shown.ApplovinConfig);
    for (EcpmAdConfig& source : shown.EcpmAds) hide(source.Config);
    return shown.ToString();
}

std::string ServicesConfig::ToString() const {
    return Fields().ToJson(*this).dump();
}

}  // namespace Korvo
