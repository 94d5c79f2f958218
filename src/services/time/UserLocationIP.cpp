/*
 * Asks a geolocation service for the caller's country and maps the country code to a region. The
 * constructor parses the region table once into m_RegionDB. Every RequestInfo call starts its own
 * routine, and a good answer replaces m_Info, which the getters and the region lookup read.
 * Requests may overlap, and the last good answer to arrive wins.
 */
#include "services/time/UserLocationIP.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/platform/Json.h"
#include "engine/platform/WebRequest.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Application.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"

namespace Korvo {

std::string UserLocationIP::REQUEST_INFO_URL() {
    return engine::Settings::GetString(HOST_SETTING, DEFAULT_HOST) + REQUEST_PATH;
}

UserLocationIP::UserLocationIP(engine::MonoBehaviour* runner, IJsonService& json)
    : m_Coroutiner(runner), m_Jsoner(json), m_RegionDB(ParseRegions(COUNTRY_REGION_DB)) {}

UserLocationIP::~UserLocationIP() {
    // The routines write to m_Info through this object, so those still listed are stopped before
    // it goes.
    if (engine::MonoBehaviour* runner = m_Coroutiner.Get())
        for (engine::Coroutine request : m_Requests) runner->StopCoroutine(request);
}

UserLocationIP::RegionDB UserLocationIP::ParseRegions(const char* text) {
    // Ordered: the table order decides which region a code listed twice belongs to.
    RegionDB regions;
    // A plain nlohmann::json sorts its keys, which would put "europe" ahead of "gdpr" and change
    // the region of "de". Malformed text makes parse throw, out of the constructor.
    const nlohmann::ordered_json table = nlohmann::ordered_json::parse(text);
    for (const auto& [region, countries] : table.items()) {
        // The reference points into the vector and holds only until the next emplace_back, which
        // may move the entries.
        auto& codes = regions.emplace_back(region, std::map<std::string, std::string>{}).second;
        for (const auto& [code, name] : countries.items()) codes[code] = name.get<std::string>();
    }
    return regions;
}

void UserLocationIP::RequestInfo(std::function<void(bool)> callback) {
    engine::MonoBehaviour* runner = m_Coroutiner.Get();
    if (!runner) {
        engine::Log::Warning("Error get location info: no behaviour runs the request");
        if (callback) callback(false);
        return;
    }
    // Drops the handles of ended requests, so the list kept for the destructor does not grow with
    // every call.
    std::erase_if(m_Requests, [](engine::Coroutine c) { return !engine::RoutineScheduler::IsRunning(c); });
    m_Requests.push_back(runner->StartCoroutine(IE_RequestInfo(std::move(callback))));
}

engine::Routine UserLocationIP::IE_RequestInfo(std::function<void(bool)> callback) {
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(REQUEST_INFO_URL());
    // A named awaiter: GCC 12 destroys a capturing lambda temporary inside co_await twice.
    auto isDone = [request] { return request->isDone(); };
    auto answered = engine::WaitUntil(isDone);
    co_await answered;
    bool ok = false;
    if (!request->Succeeded()) {
        engine::Log::Warning("Error get location info: " + request->error);
    } else {
        engine::Log::Info(engine::Json::Shorten(request->body, 400));
        if (std::optional<CountryInfoIP> info =
                m_Jsoner.FromJson<CountryInfoIP>(request->body, "location info")) {
            m_Info = std::move(*info);
            m_IsHasInfo = true;
            ok = true;
        }
    }
    if (callback) callback(ok);
}

// The table's keys are lowercase, so a copy of the code is lowered first: "CH" becomes "ch" and is
// found in "gdpr" before "europe" is reached. The result is "" both for an empty code and for one
// the table lacks.
std::string UserLocationIP::GetRegion() {
    if (m_Info.countryCode.empty()) return "";
    std::string code = m_Info.countryCode;
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (const auto& [region, countries] : m_RegionDB)
        if (countries.count(code)) return region;
    return "";
}

bool UserLocationIP::IsRegionGDPR() {
    return engine::Application::isEditor() || GetRegion() == "gdpr";
}

}  // namespace Korvo
