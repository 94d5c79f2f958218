/*
 * Checks attribution calls and appends the accepted ones to a JSON lines log; what it refuses
 * shows up only as a line in the host log. Start has to succeed before TrackEvent records
 * anything, and the two are tied together by the atomic m_started flag. Start also stores the log
 * level, which Chatter consults before writing its informational lines.
 */
#include "engine/sdk/AdjustSdk.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/time/Log.h"

namespace engine {
namespace {

constexpr std::size_t APP_TOKEN_LENGTH = 12;
constexpr std::size_t EVENT_TOKEN_LENGTH = 6;

// The length must match exactly: for length 6, "abc123" passes while "abc-12" and "abc1234" fail.
// The cast matters because std::isalnum is undefined for negative char values.
bool IsToken(const std::string& token, std::size_t length) {
    return token.size() == length && std::all_of(token.begin(), token.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c));
           });
}

// Tests the shape only, not a list of real codes: "USD" and "ABC" pass, "usd" and "US" do not.
bool IsCurrency(const std::string& code) {
    return code.size() == 3 && std::all_of(code.begin(), code.end(), [](char c) {
               return std::isupper(static_cast<unsigned char>(c));
           });
}

}  // namespace

const char* AdjustEnvironmentName(AdjustEnvironment environment) {
    return environment == AdjustEnvironment::Sandbox ? "sandbox" : "production";
}

const char* AdjustLogLevelName(AdjustLogLevel level) {
    switch (level) {
        case AdjustLogLevel::Verbose:
            return "verbose";
        case AdjustLogLevel::Debug:
            return "debug";
        case AdjustLogLevel::Info:
            return "info";
        case AdjustLogLevel::Warn:
            return "warn";
        case AdjustLogLevel::Error:
            return "error";
        case AdjustLogLevel::Assert:
            return "assert";
        case AdjustLogLevel::Suppress:
            return "suppress";
    }
    // Reached only by a value cast from outside the enumerators.
    return "?";
}

AdjustSdk::AdjustSdk() : m_log("adjust", "analytics-adjust.jsonl") {}

std::string AdjustSdk::SdkVersion() {
    return "plumbix-adjust-standin-1.0.0";
}

void AdjustSdk::Chatter(const std::string& text) const {
    // Relies on the declared order of the levels: Verbose (0), Debug (1) and Info (2) let the text
    // through, Warn (3) and above mute it.
    if (m_logLevel.load() <= AdjustLogLevel::Info) Log::Info("adjust: " + text);
}

void AdjustSdk::Start(const AdjustConfig& config) {
    if (m_started) {
        Log::Warning("adjust: already started; the second start is ignored");
        return;
    }
    if (!IsToken(config.appToken, APP_TOKEN_LENGTH)) {
        Log::Error("adjust: app token \"" + config.appToken +
                   "\" is malformed (12 letters or digits); not started");
        return;
    }
    // exchange sets the flag and returns its old value in one atomic step, so when two threads
    // both pass the check above, one of them still stops here. It comes after the token check so
    // that a malformed token leaves Start free to be tried again.
    if (m_started.exchange(true)) {
        Log::Warning("adjust: already started; the second start is ignored");
        return;
    }
    m_logLevel = config.logLevel;
    m_log.Write("start", {{"appToken", config.appToken},
                          {"environment", AdjustEnvironmentName(config.environment)},
                          {"logLevel", AdjustLogLevelName(config.logLevel)},
                          {"sendInBackground", config.sendInBackground},
                          {"eventBuffering", config.eventBuffering},
                          {"launchDeferredDeeplink", config.launchDeferredDeeplink},
                          {"sdkVersion", SdkVersion()}});
    Chatter(std::string("started in ") + AdjustEnvironmentName(config.environment));
}

void AdjustSdk::TrackEvent(const AdjustEvent& event) {
    if (!m_started) {
        Log::Error("adjust: event \"" + event.eventToken + "\" tracked before start; dropped");
        return;
    }
    if (!IsToken(event.eventToken, EVENT_TOKEN_LENGTH)) {
        Log::Error("adjust: event token \"" + event.eventToken +
                   "\" is malformed (6 letters or digits); dropped");
        return;
    }
    nlohmann::ordered_json fields{{"eventToken", event.eventToken}};
    if (event.revenue) {
        // The finite test is needed because NaN < 0.0 is false and would get through. An amount of
        // 0.0 is accepted; a currency given without revenue is neither checked nor recorded.
        if (!std::isfinite(*event.revenue) || *event.revenue < 0.0 || !IsCurrency(event.currency)) {
            Log::Error("adjust: event \"" + event.eventToken +
                       "\": revenue needs an amount of 0 or more and a "
                       "currency code such as USD (got \"" +
                       event.currency + "\"); dropped");
            return;
        }
        fields["revenue"] = *event.revenue;
        fields["currency"] = event.currency;
    }
    m_log.Write("trackEvent", fields);
    Chatter("tracked " + event.eventToken);
}

}  // namespace engine
