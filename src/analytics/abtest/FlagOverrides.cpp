/*
 * Copies settings whose key starts with the prefix into game-state fields, found by name through
 * Game::Fields(). Check and Apply share one path, ForEachOverride into ApplyOne, and differ in
 * their target. Check fills a scratch Game and collects the problems, while Apply changes the
 * caller's Game and logs them.
 */
#include "analytics/abtest/FlagOverrides.h"

#include <nlohmann/json.hpp>

#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "util/FieldError.h"

namespace Korvo {
namespace {

// Parsing runs with exceptions off and gives a discarded value for text that is not JSON: 3
// becomes a number, while Hard stays the string "Hard".
nlohmann::json ValueOf(const std::string& text) {
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    return value.is_discarded() ? nlohmann::json(text) : value;
}

/// Applies one override to `game`; the problem when it does not fit.
std::string ApplyOne(Game& game, const std::string& key, const std::string& text) {
    // The key must start with the prefix, as ForEachOverride ensures: this substr is outside the
    // try and throws on a shorter key.
    const std::string field = key.substr(std::string(FlagOverrides::PREFIX).size());
    try {
        Game::Fields().Set(game, field, ValueOf(text));
        return {};
    } catch (const std::exception& e) {
        return "setting " + key + "=" + text + ": " + e.what();
    }
}

template <class F>
void ForEachOverride(F&& each) {
    for (const auto& [key, value] : engine::Settings::All())
        if (key.starts_with(FlagOverrides::PREFIX)) each(key, value);
}

}  // namespace

std::vector<std::string> FlagOverrides::Check() {
    std::vector<std::string> problems;
    Game scratch;
    ForEachOverride([&](const std::string& key, const std::string& value) {
        if (std::string problem = ApplyOne(scratch, key, value); !problem.empty())
            problems.push_back(problem);
    });
    return problems;
}

void FlagOverrides::Apply(Game& game) {
    ForEachOverride([&](const std::string& key, const std::string& value) {
        Game trial = game;  // a value that does not fit leaves the field as the A/B step set it
        if (std::string problem = ApplyOne(trial, key, value); !problem.empty()) {
            engine::Log::Error(problem);
            return;
        }
        game = trial;
        engine::Log::Info("flag override: " + key.substr(std::string(PREFIX).size()) + " = " + value);
    });
}

}  // namespace Korvo
