#pragma once
#include <optional>

#include "game/config/ConfigLoader.h"
#include "game/config/GameConfig.h"

/// Developer commands on the level database.
class LevelDatabaseTools {
  public:
    /// Runs the fixed-depth filter on `config`'s level database and, in the authoring
    /// environment only, saves the file that holds levelFixedZ (its own file, else the level
    /// database's, else the game configuration's). Errors come back as a ConfigError.
    static std::optional<ConfigError> FilterLevelGenerateFixZ(GameConfig& config, const ConfigLinks& links,
                                                              const ConfigLoader& loader);
};
