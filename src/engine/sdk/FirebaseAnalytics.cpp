/*
 * Applies Firebase's naming and size limits to events and user properties and writes what passes
 * to a JSON lines log. CheckAndFixDependencies reads the configured status on the calling thread;
 * after a delay the worker raises m_available if the status allows it, then hands the status to
 * the callback. LogEvent and SetUserProperty both depend on that flag and drop calls made before
 * it is set. A bad event or property name loses the whole call, whereas a bad parameter name loses
 * just that parameter and an overlong string is shortened.
 */
#include "engine/sdk/FirebaseAnalytics.h"

#include <array>
#include <cctype>

#include "engine/time/Log.h"
#include "engine/time/Settings.h"

namespace engine {
namespace {

constexpr std::size_t MAX_EVENT_NAME = 40;
constexpr std::size_t MAX_PARAMETER_NAME = 40;
constexpr std::size_t MAX_PARAMETERS = 25;
constexpr std::size_t MAX_STRING_VALUE = 100;
constexpr std::size_t MAX_PROPERTY_NAME = 24;
constexpr std::size_t MAX_PROPERTY_VALUE = 36;
// The underscore is part of each prefix and case counts: "ga_level" is reserved, "game_level" and
// "GA_level" are not.
constexpr std::array<const char*, 3> RESERVED_PREFIXES = {"firebase_", "google_", "ga_"};

// StatusFromSettings searches this list, so a new enumerator has to be added here too; otherwise
// its name in the settings is treated as unknown and falls back to available.
constexpr std::array<FirebaseDependencyStatus, 8> ALL_STATUSES = {
    FirebaseDependencyStatus::Available,
    FirebaseDependencyStatus::UnavailableDisabled,
    FirebaseDependencyStatus::UnavailableInvalid,
    FirebaseDependencyStatus::UnavailableMissing,
    FirebaseDependencyStatus::UnavailablePermission,
    FirebaseDependencyStatus::UnavailableUpdateRequired,
    FirebaseDependencyStatus::UnavailableUpdating,
    FirebaseDependencyStatus::UnavailableOther,
};

// Firebase's rule for event, parameter and property names: a letter, then letters, digits
// and underscores, not too long, no reserved prefix.
bool IsValidName(const std::string& name, std::size_t maxLength) {
    if (name.empty() || name.size() > maxLength) return false;
    // The first character is held to a stricter test than the rest: "level_1" passes, "1_level"
    // and "_level" fail.
    if (!std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    for (const char* prefix : RESERVED_PREFIXES) {
        if (name.starts_with(prefix)) return false;
    }
    return true;
}

std::string Truncated(const std::string& text, std::size_t max, const std::string& what) {
    // Text exactly at the limit is returned unchanged. With a limit of 100, a text of size 103
    // loses its last 3 and a warning is logged.
    if (text.size() <= max) return text;
    Log::Warning("firebase: " + what + " is longer than " + std::to_string(max) + " characters; cut");
    return text.substr(0, max);
}

// Turns the setting back into an enumerator by comparing it with each status name, so the
// spellings are kept in one place. The match is exact: "Unavailable-Missing" is not recognised and
// gives Available, with a warning.
FirebaseDependencyStatus StatusFromSettings() {
    std::string text = Settings::GetString("firebase.status", "available");
    for (auto status : ALL_STATUSES) {
        if (text == FirebaseDependencyStatusName(status)) return status;
    }
    Log::Warning("setting firebase.status=" + text + " is not a dependency status; using available");
    return FirebaseDependencyStatus::Available;
}

}  // namespace

const char* FirebaseDependencyStatusName(FirebaseDependencyStatus status) {
    switch (status) {
        case FirebaseDependencyStatus::Available:
            return "available";
        case FirebaseDependencyStatus::UnavailableDisabled:
            return "unavailable-disabled";
        case FirebaseDependencyStatus::UnavailableInvalid:
            return "unavailable-invalid";
        case FirebaseDependencyStatus::UnavailableMissing:
            return "unavailable-missing";
        case FirebaseDependencyStatus::UnavailablePermission:
            return "unavailable-permission";
        case FirebaseDependencyStatus::UnavailableUpdateRequired:
            return "unavailable-update-required";
        case FirebaseDependencyStatus::UnavailableUpdating:
            return "unavailable-updating";
        case FirebaseDependencyStatus::UnavailableOther:
            return "unavailable-other";
    }
    return "?";
}

FirebaseAnalytics::FirebaseAnalytics()
    : m_log("firebase", "analytics-firebase.jsonl"), m_worker("firebase") {}

FirebaseAnalytics::~FirebaseAnalytics() {
    // Pending tasks capture this and touch m_available, so the worker is stopped before the
    // members are destroyed.
    m_worker.Shutdown();
}

void FirebaseAnalytics::CheckAndFixDependencies(std::function<void(FirebaseDependencyStatus)> onDone) {
    // Read once per call and captured by the task below, so the logged status and the one given to
    // the callback agree even if the setting changes during the delay.
    FirebaseDependencyStatus status = StatusFromSettings();
    m_log.Write("checkAndFixDependencies", {{"status", FirebaseDependencyStatusName(status)}});
    double delay = Settings::GetFloat("firebase.initDelay", 0.2);
    m_worker.Post(delay, [this, status, onDone = std::move(onDone)] {
        // Set before the callback runs, so onDone can log events at once. Another status leaves
        // the flag as it was; it does not take back an earlier success.
        if (status == FirebaseDependencyStatus::Available) m_available = true;
        if (onDone) onDone(status);
    });
}

void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!m_available) {
        Log::Error("firebase: event \"" + name + "\" logged before the dependencies are available; dropped");
        return;
    }
    if (!IsValidName(name, MAX_EVENT_NAME)) {
        Log::Error("firebase: \"" + name + "\" is not a valid event name (a letter, then up to " +
                   std::to_string(MAX_EVENT_NAME - 1) + " letters, digits or _); dropped");
        return;
    }
    // Starting from an empty object makes an event without parameters log {} rather than null.
    auto params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : parameters) {
        if (!IsValidName(p.name, MAX_PARAMETER_NAME)) {
            Log::Warning("firebase: event \"" + name + "\": parameter \"" + p.name +
                         "\" has an invalid name; left out");
            continue;
        }
        // A name already present may still pass when the object is full, because it replaces a
        // value instead of adding one. After 25 different names, a repeat of the first overwrites
        // its value, while a 26th name is left out.
        if (params.size() >= MAX_PARAMETERS && !params.contains(p.name)) {
            Log::Warning("firebase: event \"" + name + "\": more than 25 parameters; \"" + p.name +
                         "\" left out");
            continue;
        }
        // get_if gives null unless the variant holds a string, so integers and doubles go to
        // ToJson uncut.
        if (const auto* text = std::get_if<std::string>(&p.value)) {
            params[p.name] = Truncated(*text, MAX_STRING_VALUE, "parameter \"" + p.name + "\"");
        } else {
            params[p.name] = ToJson(p.value);
        }
    }
    m_log.Write("logEvent", {{"name", name}, {"parameters", params}});
}

void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (!m_available) {
        Log::Error("firebase: user property \"" + name +
                   "\" set before the dependencies are available; dropped");
        return;
    }
    if (!IsValidName(name, MAX_PROPERTY_NAME)) {
        Log::Error("firebase: \"" + name + "\" is not a valid user property name; dropped");
        return;
    }
    // Property names have a tighter limit than event names, 24 against 40. An overlong value is
    // cut to 36 and still recorded.
    m_log.Write(
        "setUserProperty",
        {{"name", name}, {"value", Truncated(value, MAX_PROPERTY_VALUE, "user property \"" + name + "\"")}});
}

}  // namespace engine
