/*
 * Refuses a stage whose end level lies before its start; equal bounds pass as a one-level stage.
 */
#include "game/config/DataProgressAge.h"

#include <string>

void InfoAge::Validate(Korvo::JsonReader& reader) const {
    if (levelEvolve >= levelBegin) return;
    Korvo::JsonReader::Scope scope(reader, "levelEvolve");
    reader.Fail("must not come before levelBegin " + std::to_string(levelBegin) + ", found " +
                std::to_string(levelEvolve));
}
