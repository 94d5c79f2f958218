#pragma once
#include <string>
#include <vector>

#include "game/config/LevelDatabase.h"

/// The level sets of the database, each with how the game plays it: the balls' depth held
/// (the fixed-depth variant plays the new-tube set) or a bonus set's shaped balls.
struct LevelSetInfo {
    const char* name;  ///< the set's file name without ".json": "new_tube"
    LevelDatabase::Param LevelDatabase::*param;
    bool fixedZ = false;
    int shapeSet = -1;  ///< index into size_ball.json's shape sets; -1 for the plain balls
    /// The flag of the game state under which the game plays the set ("" for the normal set;
    /// null when the set is never played as it is, only filtered).
    const char* gameFlag = "";
};

const std::vector<LevelSetInfo>& LevelSets();
/// Null when no set is called `name`.
const LevelSetInfo* FindLevelSet(const std::string& name);
