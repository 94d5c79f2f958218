/*
 * Keeps one static table that ties each set's name to its member of LevelDatabase and to how it is
 * played, and looks entries up by name.
 */
#include "scene/LevelSets.h"

const std::vector<LevelSetInfo>& LevelSets() {
    static const std::vector<LevelSetInfo> SETS = {
        {"normal", &LevelDatabase::levelNormal},
        {"fixed_z", &LevelDatabase::levelFixedZ, true, -1, nullptr},
        {"new_tube", &LevelDatabase::levelNewTube, true, -1, "isHaveBallFallFixedZ"},
        {"diagonal_line", &LevelDatabase::levelDiagonalLine, false, -1, "isHaveLineDiagonal"},
        {"bonus_donut", &LevelDatabase::levelBonusDonut, false, 3, "isHaveRandomBonusLevelDonus"},
        {"bonus_animal", &LevelDatabase::levelBonusAnimal, false, 1, "isHaveRandomBonusLevelAnimals"},
        {"art_fix_tube", &LevelDatabase::levelArtFixTube, false, -1, "isHaveTubeArtFix"},
    };
    return SETS;
}

// The match is exact, case included; the pointer leads into the static table, so callers neither
// free it nor outlive it.
const LevelSetInfo* FindLevelSet(const std::string& name) {
    for (const LevelSetInfo& set : LevelSets()) {
        if (name == set.name) return &set;
    }
    return nullptr;
}
