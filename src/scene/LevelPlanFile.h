#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "game/config/LevelDatabase.h"
#include "scene/AmountProposer.h"

/// An authoring plan for one level set (assets/levels/plans/<set>.json): for each list the
/// levels to make, each a tube, a ball mix and how full it should be; the tool turns it into
/// the set's file of the configuration.
///   {"set": "normal", "shapeSet": -1, "fixedZ": false, "maxBalls": 80,
///    "listTutorial": [{"level": "Level 1", "mix": {"Ball L": 1}, "fill": 0.5, "maxBalls": 12}], ...}
/// An entry's "maxBalls" overrides the file's.
struct LevelPlanFile {
    std::string set;  ///< the configuration file written: levels/<set>.json
    int shapeSet = LevelFitCheck::NO_SHAPE_SET;
    bool fixedZ = false;
    float minRoom = 0.05f;
    int maxBalls = 80;  ///< for every level of the file
    std::vector<AmountPlan> tutorial, main, generated;

    /// Fails with a Korvo::FieldError naming the file and member.
    static LevelPlanFile Read(const std::filesystem::path& file);
};

/// Writes a level set in the configuration's format, one level to a line.
std::string LevelSetJson(const LevelDatabase::Param& set);
