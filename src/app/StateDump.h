#pragma once
#include <nlohmann/json.hpp>

namespace app {

class GameSession;
struct LevelView;

/// The state JSON of the scenario runner (keys fixed, see docs/scenarios.md): Game,
/// PlayerSecret, ServiceData, level, buttons, ui, uiPaths, popups, ads, events.
nlohmann::json BuildState(const GameSession& session);

/// The `level` entry; null when no level is in play.
nlohmann::json LevelJson(const LevelView* level);

}  // namespace app
