/*
 * Turns text into advert settings through one table, FIELDS, that pairs a field name with a parser
 * and a description of valid values. Set looks a name up there and applies the text; FromSettings
 * walks the same table, so start-up settings and run-time steering accept the same values. The
 * parsers answer nullopt for bad text, and a field is written only after its text has parsed.
 * headless and seed are not in the table: FromSettings reads them separately and Set does not know
 * them.
 */
#include "engine/sdk/AdBehaviour.h"

#include <charconv>
#include <functional>

#include "engine/time/Log.h"
#include "engine/time/Settings.h"

namespace engine {
namespace {

// The whole text must be the number: "0.5" parses, while "0.5s" stops at the "s" and is refused.
// Empty text, a leading space or a leading "+" fail as well, since from_chars skips none of them.
std::optional<double> ParseDouble(std::string_view text) {
    double out = 0.0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return out;
}

// Same whole-text rule as ParseDouble, so "12.5" is refused at the point. A value too large for T
// is an error rather than wrapped, and with an unsigned T "-1" is refused.
template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    T out = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return out;
}

// Matching is exact and case-sensitive: "True" gives nullopt, not false, so the caller can report
// it.
std::optional<bool> ParseBool(std::string_view s) {
    if (s == "true" || s == "1" || s == "yes" || s == "on") return true;
    if (s == "false" || s == "0" || s == "no" || s == "off") return false;
    return std::nullopt;
}

std::optional<RewardOutcome> ParseReward(std::string_view s) {
    if (s == "watch") return RewardOutcome::Watch;
    if (s == "close") return RewardOutcome::Close;
    if (s == "fail") return RewardOutcome::Fail;
    return std::nullopt;
}

std::optional<ConsentDialogState> ParseConsent(std::string_view s) {
    if (s == "does-not-apply") return ConsentDialogState::DoesNotApply;
    if (s == "applies") return ConsentDialogState::Applies;
    if (s == "unknown") return ConsentDialogState::Unknown;
    return std::nullopt;
}

// A seconds value: a number, not negative.
bool SetSeconds(double& field, std::string_view value) {
    auto v = ParseDouble(value);
    if (!v || *v < 0.0) return false;
    field = *v;
    return true;
}

// `apply` answers false, with the field untouched, when the text is not valid. `expected` is
// worded to finish the sentence "... is not ..." in the error of Set.
struct Field {
    const char* name;
    const char* expected;
    std::function<bool(AdBehaviour&, std::string_view)> apply;
};

// Table order is also the order of the names listed in the error for an unknown field.
const Field FIELDS[] = {
    {"fill", "a number from 0 to 1",
     [](AdBehaviour& b, std::string_view v) {
         auto d = ParseDouble(v);
         if (!d || *d < 0.0 || *d > 1.0) return false;
         b.fill = *d;
         return true;
     }},
    {"latency", "seconds (0 or more)",
     [](AdBehaviour& b, std::string_view v) { return SetSeconds(b.latency, v); }},
    {"errorCode", "an integer",
     [](AdBehaviour& b, std::string_view v) {
         auto i = ParseInteger<int>(v);
         if (i) b.errorCode = *i;
         return i.has_value();
     }},
    {"reward", "watch, close or fail",
     [](AdBehaviour& b, std::string_view v) {
         auto r = ParseReward(v);
         if (r) b.reward = *r;
         return r.has_value();
     }},
    {"duration", "seconds (0 or more)",
     [](AdBehaviour& b, std::string_view v) { return SetSeconds(b.duration, v); }},
    {"consent", "does-not-apply, applies or unknown",
     [](AdBehaviour& b, std::string_view v) {
         auto c = ParseConsent(v);
         if (c) b.consent = *c;
         return c.has_value();
     }},
    {"initDelay", "seconds (0 or more)",
     [](AdBehaviour& b, std::string_view v) { return SetSeconds(b.initDelay, v); }},
    {"tablet", "true or false",
     [](AdBehaviour& b, std::string_view v) {
         auto t = ParseBool(v);
         if (t) b.tablet = *t;
         return t.has_value();
     }},
};

}  // namespace

// An empty answer means success. Set("fill", "2") finds the "fill" row, its range check refuses 2,
// and the answer is: ads fill: "2" is not a number from 0 to 1.
std::optional<std::string> AdBehaviour::Set(std::string_view field, std::string_view value) {
    for (const Field& f : FIELDS) {
        if (field != f.name) continue;
        if (f.apply(*this, value)) return std::nullopt;
        return "ads " + std::string(field) + ": \"" + std::string(value) + "\" is not " + f.expected;
    }
    std::string known;
    for (const Field& f : FIELDS) known += std::string(known.empty() ? "" : ", ") + f.name;
    return "ads: no field \"" + std::string(field) + "\" (known: " + known + ")";
}

AdBehaviour AdBehaviour::FromSettings() {
    AdBehaviour b;
    for (const Field& f : FIELDS) {
        // The row "fill" reads the key "ads.fill"; an absent key keeps the default from the member
        // initialiser.
        auto value = Settings::Get(std::string("ads.") + f.name);
        if (!value) continue;
        if (auto error = b.Set(f.name, *value)) Log::Warning("setting " + *error + "; using the default");
    }
    // A replay runs headless yet plays a window's adverts, which wait for the player's close.
    b.headless = Settings::GetBool(UNATTENDED_SETTING, Settings::GetBool("app.headless", false));
    // A seed that does not parse in full as an unsigned 64-bit number leaves b.seed at its initial
    // 0.
    if (auto seed = Settings::Get("app.seed")) {
        if (auto s = ParseInteger<std::uint64_t>(*seed)) {
            b.seed = *s;
        } else {
            Log::Warning("setting app.seed=" + *seed +
                         " is not a whole number; the advert stand-in uses seed 0");
        }
    }
    return b;
}

}  // namespace engine
