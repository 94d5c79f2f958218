#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameSession.h"

namespace app {

class GameHost;

struct SessionOptions {
    std::filesystem::path assets;
    int startLevel = 0;  ///< 0: the profile's level
};

/// Builds the game's scene on `host` and runs its first frame (start-up, the first level).
/// Null with `error` set when the assets or the scene fail.
std::unique_ptr<GameSession> StartSession(GameHost& host, const SessionOptions& options, std::string* error);

}  // namespace app
