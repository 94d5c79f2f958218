#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace scene {

struct GameSceneOptions {
    std::filesystem::path assets;  ///< the assets folder (config/, templates/, scene/)
    int startLevel = 0;            ///< 0: the profile's level
};

/// The scene the game is played in, registered with the host as "Game".
constexpr const char* GAME_SCENE = "Game";

/// Reads the assets (the first malformed one gives the error: file, member, problem), plugs
/// the analytics into the services' start-up, registers the "Game" scene and loads it now:
/// the event bus with its controllers, the play area, the interface and the scene presses.
/// The bus wakes at once (profile loaded, flags set); its start steps, which build the
/// first level, run with the next frame. On failure nothing is loaded and the error says why.
std::optional<std::string> BuildGameScene(const GameSceneOptions& options);

}  // namespace scene
