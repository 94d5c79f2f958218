/*
 * Records app events to a JSON lines log once a simulated, delayed initialisation has completed.
 * Initialize settles the outcome at once on the calling thread, then leaves it to a worker task to
 * raise m_initialized and run the callback. The event methods look at that flag first and drop the
 * call with an error while it is still false.
 */
#include "engine/sdk/FacebookSdk.h"

#include <cctype>

#include "engine/time/Log.h"
#include "engine/time/Settings.h"

namespace engine {
namespace {

constexpr std::size_t MAX_NAME = 40;
constexpr std::size_t MAX_PARAMETERS = 25;

// App event and parameter names: letters, digits, '_', '-' and spaces, not starting with
// '-' or a space.
bool IsValidName(const std::string& name) {
    // Spaces and '-' are refused only in first place: "level up" is valid, "-level" is not.
    if (name.empty() || name.size() > MAX_NAME || name[0] == '-' || name[0] == ' ') return false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != ' ') return false;
    }
    return true;
}

}  // namespace

FacebookSdk::FacebookSdk() : m_log("facebook", "analytics-facebook.jsonl"), m_worker("facebook") {}

FacebookSdk::~FacebookSdk() {
    // Posted tasks capture this, so the worker is stopped while the members they use still exist.
    m_worker.Shutdown();
}

void FacebookSdk::Initialize(const FacebookSettings& settings, std::function<void()> onComplete) {
    bool ok = true;
    std::string error;
    if (settings.appId.empty()) {
        ok = false;
        error = "no app id";
    } else if (Settings::GetBool("facebook.fail", false)) {
        ok = false;
        error = "initialisation failed (setting facebook.fail)";
    }
    // Written before the delay starts, so a record saying "initialized" appears before
    // IsInitialized() turns true.
    nlohmann::ordered_json fields{{"appId", settings.appId},
                                  {"clientTokenSet", !settings.clientToken.empty()},
                                  {"cookie", settings.cookie},
                                  {"logging", settings.logging},
                                  {"status", settings.status},
                                  {"xfbml", settings.xfbml},
                                  {"frictionlessRequests", settings.frictionlessRequests},
                                  {"result", ok ? "initialized" : error}};
    m_log.Write("initialize", fields);
    if (!ok) Log::Error("facebook: " + error);
    double delay = Settings::GetFloat("facebook.initDelay", 0.2);
    // The outcome is captured by value, so changing facebook.fail during the delay has no effect.
    // The flag is set before the callback runs, which lets the callback log events straight away.
    m_worker.Post(delay, [this, ok, onComplete = std::move(onComplete)] {
        if (ok) m_initialized = true;
        if (onComplete) onComplete();
    });
}

bool FacebookSdk::CheckInitialized(const std::string& what) const {
    if (m_initialized) return true;
    Log::Error("facebook: " + what + " before initialisation; dropped");
    return false;
}

void FacebookSdk::ActivateApp() {
    if (CheckInitialized("activateApp")) m_log.Write("activateApp");
}

void FacebookSdk::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                              const std::map<std::string, AnalyticsValue>& parameters) {
    if (!CheckInitialized("app event \"" + name + "\"")) return;
    if (!IsValidName(name)) {
        Log::Error("facebook: \"" + name + "\" is not a valid app event name; dropped");
        return;
    }
    auto params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        // Counts the parameters kept so far, so invalid names use up no places. The map iterates
        // in key order: of 27 valid names, the last two in that order are left out.
        if (!IsValidName(key) || params.size() >= MAX_PARAMETERS) {
            Log::Warning("facebook: app event \"" + name + "\": parameter \"" + key +
                         "\" left out (invalid name or over 25)");
            continue;
        }
        params[key] = ToJson(value);
    }
    nlohmann::ordered_json fields{{"name", name}};
    // A missing sum is written as null, which keeps the key in every event record.
    fields["valueToSum"] = valueToSum ? nlohmann::ordered_json(*valueToSum) : nlohmann::ordered_json(nullptr);
    fields["parameters"] = params;
    m_log.Write("logAppEvent", fields);
}

}  // namespace engine
