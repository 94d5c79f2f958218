/*
 * Keeps text settings by key for the current engine context and converts them when they are read.
 * The typed getters go through Get, which copies the value out under the lock, so parsing and
 * warnings run without it. A missing key gives the fallback quietly; text that does not convert as
 * a whole gives it with a warning in the log.
 */
#include "engine/time/Settings.h"

#include <charconv>
#include <mutex>

#include "engine/context/Context.h"
#include "engine/time/Log.h"

namespace engine {
namespace {

struct SettingsState {
    std::mutex mutex;
    std::map<std::string, std::string> values;
};

SettingsState& State() {
    return ContextState<SettingsState>();
}

void ReportBad(const std::string& key, const std::string& value, const char* kind) {
    Log::Warning("setting " + key + "=" + value + " is not " + kind + "; using the default");
}

}  // namespace

void Settings::Set(const std::string& key, const std::string& value) {
    std::lock_guard lock(State().mutex);
    State().values[key] = value;
}

void Settings::Erase(const std::string& key) {
    std::lock_guard lock(State().mutex);
    State().values.erase(key);
}

bool Settings::Has(const std::string& key) {
    return Get(key).has_value();
}

std::optional<std::string> Settings::Get(const std::string& key) {
    std::lock_guard lock(State().mutex);
    auto it = State().values.find(key);
    if (it == State().values.end()) return std::nullopt;
    return it->second;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
    auto v = Get(key);
    return v ? *v : fallback;
}

int Settings::GetInt(const std::string& key, int fallback) {
    auto v = Get(key);
    if (!v) return fallback;
    int out = 0;
    auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    // Both tests are needed: from_chars stops at the first character that does not fit, so "12px"
    // yields 12 without an error but leaves p short of the end. Empty text and values too large
    // for int set ec.
    if (ec != std::errc() || p != v->data() + v->size()) {
        ReportBad(key, *v, "an integer");
        return fallback;
    }
    return out;
}

double Settings::GetFloat(const std::string& key, double fallback) {
    auto v = Get(key);
    if (!v) return fallback;
    // stod throws when the text holds no number or one out of range; the empty handler lets both
    // cases reach the warning below.
    try {
        size_t used = 0;
        double out = std::stod(*v, &used);
        // stod accepts a leading part too: "1.5x" gives 1.5 with 3 of 4 characters used, and so
        // counts as bad.
        if (used == v->size()) return out;
    } catch (const std::exception&) {
    }
    ReportBad(key, *v, "a number");
    return fallback;
}

bool Settings::GetBool(const std::string& key, bool fallback) {
    auto v = Get(key);
    if (!v) return fallback;
    const std::string& s = *v;
    // Matches are exact and case-sensitive: "True" is in neither list, so it gives the fallback
    // with a warning.
    if (s == "true" || s == "1" || s == "yes" || s == "on") return true;
    if (s == "false" || s == "0" || s == "no" || s == "off") return false;
    ReportBad(key, s, "a boolean");
    return fallback;
}

bool Settings::ParseAssignment(const std::string& text) {
    auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    // Splits at the first '=', so "a=b=c" sets a to "b=c", and "a=" stores an empty value.
    Set(text.substr(0, eq), text.substr(eq + 1));
    return true;
}

std::map<std::string, std::string> Settings::All() {
    std::lock_guard lock(State().mutex);
    // The copy is made before the lock is released, so the caller gets a snapshot that later
    // changes do not touch.
    return State().values;
}

void Settings::Clear() {
    std::lock_guard lock(State().mutex);
    State().values.clear();
}

}  // namespace engine
