#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"

namespace app {

/// Reads the running game through its registries (Pool, Controllers): the level in play,
/// the spawn-button row, the records by their field tables and the pushed events.
namespace GameReadout {

/// The level the play area holds, or nothing. `number` is left 0 (the session knows it).
std::optional<LevelView> Level();
/// The instance id of the level in play, -1 without one (cheap: every frame).
int LevelSerial();
std::vector<SpawnButtonView> Buttons();
/// {"Game", "PlayerSecret", "ServiceData"}.
nlohmann::json Records();
/// "Game.undoCount" to a value; throws naming the record or field.
void SetField(const std::string& path, const nlohmann::json& value);
/// The profile's level (what the next level built will be).
int ProfileLevel();
nlohmann::json Events();
/// Every popup of the scene (hidden ones too) by its object's name: shown or not.
std::map<std::string, bool> Popups();
/// The developer menu's level generator (GameSession::Generator).
nlohmann::json Generator();

}  // namespace GameReadout
}  // namespace app
