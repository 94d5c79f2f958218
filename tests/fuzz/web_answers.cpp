// Answers of the two web endpoints, as any server on the way may send them: the time
// server's decimal seconds and the country lookup's JSON object; and the URLs the hosts
// are configured with.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/HttpUrl.h"
#include "engine/time/Log.h"
#include "services/data/JsonDotNetModule.h"
#include "services/time/CountryInfoIP.h"
#include "services/time/TimeServerModule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);  // warnings are expected here
    (void)quiet;
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    if (auto seconds = Korvo::TimeServerModule::ParseServerSeconds(body)) {
        // An accepted answer is a number the game can show again: its own text reads the same.
        if (Korvo::TimeServerModule::ParseServerSeconds(std::to_string(*seconds)) != seconds) std::abort();
        (void)engine::DateTime::FromUnixSeconds(*seconds).ToLocalTime().ToString();
    }
    static Korvo::JsonDotNetModule json;
    (void)json.FromJson<Korvo::CountryInfoIP>(body, "location info");
    (void)engine::HttpUrl::Parse(body);
    return 0;
}
