#pragma once
#include <vector>

#include "util/RecordFields.h"

/// The level-difficulty table (filled from a spreadsheet): entry i gives the level played in
/// place of level i + 1.
struct LevelConvertDefault {
    struct Param {
        int Old_Level = 1;
        PX_RECORD_FIELDS(Param, PX_FIELD(Old_Level))
        void Validate(Korvo::JsonReader& reader) const;
    };

    /// Levels above 100 read entries 59..117.
    static constexpr size_t MIN_ENTRIES = 118;

    std::vector<Param> listParams;

    PX_RECORD_FIELDS(LevelConvertDefault, PX_FIELD(listParams))
    void Validate(Korvo::JsonReader& reader) const;
};
