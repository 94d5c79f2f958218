#pragma once
#include <vector>

#include "game/config/LevelConfig.h"
#include "game/config/LevelConvertDefault.h"
#include "util/RecordFields.h"

namespace Korvo {
class Game;
}

/// The level lists: seven sets chosen by the feature flags, and the difficulty table.
struct LevelDatabase {
    /// One set: the tutorial is played once from level 1, then the main list, then (with
    /// generated levels on) the generated list; past the end the last of them repeats.
    struct Param {
        std::vector<LevelConfig> listTutorial;
        std::vector<LevelConfig> listLevel;
        std::vector<LevelConfig> listLevelGenerate;

        PX_RECORD_FIELDS(Param, PX_FIELD(listTutorial) PX_FIELD(listLevel) PX_FIELD(listLevelGenerate))
    };

    Param levelNormal;
    Param levelFixedZ;  ///< never chosen by the lookup; the developer filter's input
    Param levelNewTube;
    Param levelDiagonalLine;
    Param levelBonusDonut;
    Param levelBonusAnimal;
    Param levelArtFixTube;
    LevelConvertDefault dataConvertLevel;

    /// The level configuration for the player's level number. Sets `game.isHaveShape` and
    /// `indexShape` (the profile's shape set) when a bonus mode decides; an empty list where
    /// the rule needs an entry fails with std::out_of_range.
    const LevelConfig& GetLevelConfig(int levelName, Korvo::Game& game, int& indexShape) const;
    /// The set the rule picks for `levelName` (after the remap), without the bonus shapes.
    const Param& ChooseLevelSet(int levelName, const Korvo::Game& game) const;
    /// Whether `levelName` is played from its set's tutorial list (the first-drop hint shows there).
    bool IsTutorialLevel(int levelName, const Korvo::Game& game) const;
    /// Keeps in levelFixedZ's generated list only the levels heavy enough for their tube;
    /// returns how many stayed. Fails (std::out_of_range) on an unknown ball or level
    /// template name or an empty generated list.
    size_t FilterLevelGenerateFixZ();

    PX_RECORD_FIELDS(LevelDatabase,
                     PX_FIELD(levelNormal) PX_FIELD(levelFixedZ) PX_FIELD(levelNewTube)
                         PX_FIELD(levelDiagonalLine) PX_FIELD(levelBonusDonut) PX_FIELD(levelBonusAnimal)
                             PX_FIELD(levelArtFixTube) PX_FIELD(dataConvertLevel))
    void Validate(Korvo::JsonReader& reader) const;

  private:
    /// The level name the difficulty remap plays for `levelName` (itself without the remap).
    int RemappedLevel(int levelName, const Korvo::Game& game) const;
};
