/*
 * Checks one command-line setting and puts any objection into words. CheckConfigSetting looks the
 * key up in a constant table that pairs exact names with a Kind, and Problem judges the value's
 * text by that kind, using Number for the real-valued ones. Keys under "ads." that the table lacks
 * are tried on a temporary engine::AdBehaviour, which decides by itself what it takes. The result
 * is just the message or nullopt: no setting is stored here.
 */
#include "app/ConfigCheck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>

#include "engine/sdk/AdBehaviour.h"

namespace app {
namespace {

enum class Kind { Text, Bool, Seconds, Positive, Count, Hex16, Chance };

// A key matches only when it is equal in full, case included, so a setting missing from the table
// is reported as unknown unless it falls under "flags." or "ads.".
struct Known {
    const char* key;
    Kind kind;
};

// Every setting a reader of the game or the host looks up, with the form it takes.
constexpr Known KNOWN[] = {
    {"services.timeServerHost", Kind::Text},
    {"services.locationHost", Kind::Text},
    {"services.attAnalyticsHost", Kind::Text},
    {"services.facebookAppId", Kind::Text},
    {"services.facebookClientToken", Kind::Text},
    {"services.supportEmail", Kind::Text},
    {"services.eventHistoryLimit", Kind::Count},
    {"secure.passPhrase", Kind::Text},
    {"secure.passPhrase2", Kind::Text},
    {"secure.salt", Kind::Hex16},
    {"http.timeout", Kind::Positive},
    {"http.caFile", Kind::Text},
    {"url.opener", Kind::Text},
    {"ui.fontDir", Kind::Text},
    {"ui.spriteCache", Kind::Bool},
    {"gui.fontSize", Kind::Positive},
    {"net.reachable", Kind::Bool},
    {"advertisingId.tracking", Kind::Bool},
    {"facebook.fail", Kind::Bool},
    {"facebook.initDelay", Kind::Seconds},
    {"firebase.initDelay", Kind::Seconds},
    {"firebase.status", Kind::Text},
    {"app.platform", Kind::Text},
    {"app.authoring", Kind::Bool},
    {"autoplay.supportChance", Kind::Chance},
    {"devmenu.password", Kind::Text},
    {"devmenu.testController", Kind::Bool},
    {"rating.storeUrl", Kind::Text},
    {"audio.enabled", Kind::Bool},
    {"ads.sdkKey", Kind::Text},
    {"ads.showTimeout", Kind::Positive},
    {"consent.timeout", Kind::Seconds},
    {"services.privacyPolicyUrl", Kind::Text},
    {"app.screenDpi", Kind::Positive},
};

// from_chars stops at the first character it cannot use, so the end check refuses trailing text:
// "1.5s" stops at the "s" and gives nullopt. Leading spaces, a plus sign and empty text fail too.
// isfinite is needed because from_chars accepts "inf" and "nan".
std::optional<double> Number(const std::string& text) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Returns nullptr when the value fits, otherwise a phrase that must read well after "is not" in
// the caller's message. The phrases are literals, so the pointer stays valid after the call.
const char* Problem(Kind kind, const std::string& v) {
    switch (kind) {
        case Kind::Text:
            return nullptr;
        case Kind::Bool:
            // The comparison is case-sensitive: "on" passes and "On" does not.
            for (const char* word : {"true", "false", "1", "0", "yes", "no", "on", "off"})
                if (v == word) return nullptr;
            return "true or false";
        case Kind::Seconds:
            return Number(v) && *Number(v) >= 0 ? nullptr : "seconds (0 or more)";
        case Kind::Positive:
            return Number(v) && *Number(v) > 0 ? nullptr : "a number above 0";
        case Kind::Count: {
            // Parsing as int refuses fractions and overflow: "2.0" stops at the dot, and a number
            // too large for int sets ec.
            int n = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            return ec == std::errc{} && end == v.data() + v.size() && n >= 1 ? nullptr
                                                                             : "a whole number from 1";
        }
        case Kind::Chance:
            return Number(v) && *Number(v) >= 0 && *Number(v) <= 1 ? nullptr : "a number from 0 to 1";
        case Kind::Hex16:
            return v.size() == 16 && v.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos
                       ? nullptr
                       : "16 hexadecimal digits";
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> CheckConfigSetting(const std::string& key, const std::string& value) {
    constexpr std::string_view ADS = "ads.";
    // Must come before the lookup, since the table holds no "flags." key and the last line would
    // call each of them unknown.
    if (key.rfind("flags.", 0) == 0) return std::nullopt;
    const bool known =
        std::any_of(std::begin(KNOWN), std::end(KNOWN), [&](const Known& k) { return key == k.key; });
    // The table wins over the prefix: "ads.showTimeout" is listed and is checked as Positive
    // below, while an unlisted "ads.x" reaches the probe as "x".
    if (key.rfind(ADS, 0) == 0 && !known) {
        engine::AdBehaviour probe;
        if (auto error = probe.Set(std::string_view(key).substr(ADS.size()), value))
            return "--config " + *error;
        return std::nullopt;
    }
    // For "http.timeout" with value "0", Problem returns "a number above 0" and the message reads:
    // --config http.timeout: "0" is not a number above 0.
    for (const Known& k : KNOWN) {
        if (key != k.key) continue;
        if (const char* want = Problem(k.kind, value))
            return "--config " + key + ": \"" + value + "\" is not " + want;
        return std::nullopt;
    }
    return "--config: unknown setting \"" + key + "\"";
}

}  // namespace app
