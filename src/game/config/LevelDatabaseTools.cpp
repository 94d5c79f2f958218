/*
 * Runs the level database's weight filter on a loaded configuration and turns its out-of-range
 * exception into a returned error, in which case nothing is saved. Outside the editor the filtered
 * list lives only in memory.
 */
#include "game/config/LevelDatabaseTools.h"

#include <stdexcept>

#include "engine/time/Application.h"
#include "engine/time/Log.h"

std::optional<ConfigError> LevelDatabaseTools::FilterLevelGenerateFixZ(GameConfig& config,
                                                                       const ConfigLinks& links,
                                                                       const ConfigLoader& loader) {
    LevelDatabase& db = config.levelDatabase;
    try {
        const size_t kept = db.FilterLevelGenerateFixZ();
        engine::Log::Info("FilterLevelGenerateFixZ kept " + std::to_string(kept) + " levels");
    } catch (const std::out_of_range& e) {
        return ConfigError("", "levelDatabase.levelFixedZ.listLevelGenerate", e.what());
    }
    if (!engine::Application::isEditor()) return std::nullopt;
    // Tested from the innermost record outwards, so the save goes to the closest linked file
    // holding the list.
    if (links.count(Korvo::RecordId::Of(db.levelFixedZ))) return loader.Save(db.levelFixedZ, links);
    if (links.count(Korvo::RecordId::Of(db))) return loader.Save(db, links);
    return loader.Save(config, links);
}
