#include "game/config/LevelConvertDefault.h"

void LevelConvertDefault::Param::Validate(Korvo::JsonReader& reader) const {
    if (Old_Level < 1) {
        Korvo::JsonReader::Scope scope(reader, "Old_Level");
        reader.Fail("levels start at 1, found " + std::to_string(Old_Level));
    }
}

// An empty table is allowed (the remap is then unusable); a partial one would fail only when
// a player reaches the missing levels, so it is refused here.
void LevelConvertDefault::Validate(Korvo::JsonReader& reader) const {
    if (!listParams.empty() && listParams.size() < MIN_ENTRIES) {
        Korvo::JsonReader::Scope scope(reader, "listParams");
        reader.Fail("needs at least " + std::to_string(MIN_ENTRIES) + " entries, found " +
                    std::to_string(listParams.size()));
    }
}
