#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace app {

class GameSession;
struct LevelView;

/// The state JSON of the scenario runner (keys fixed, see docs/scenarios.md): Game,
/// PlayerSecret, ServiceData, level, buttons, ui, uiPaths, popups, ads, events.
nlohmann::json BuildState(const GameSession& session);

/// BuildState as the text a `dump FILE` line and `--dump FILE` write.
std::string StateText(const GameSession& session);
/// Writes StateText to `path`; false with `error` set when any of it cannot be written.
bool WriteStateFile(const std::string& path, const GameSession& session, std::string* error);

/// The `level` entry; null when no level is in play.
nlohmann::json LevelJson(const LevelView* level);

}  // namespace app
